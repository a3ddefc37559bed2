#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <string>

class QPushButton;
class QWindow;

namespace kuvaro {

class TFormR;

// The About dialog FormA: the game's name, its aim and the way to the table
// of results. Shown modally with exec(); OK or the title bar's close button
// ends the run. "Best Res." shows the results dialog beside it, not modal;
// that dialog stays open after this one closes.
class TFormA : public QDialog {
    Q_OBJECT
public:
    // resultsForm may be null (Best Res. then does nothing), mainWindow too
    // (the dialog is then not placed). The picture "ProgramIcon.bmp" is read
    // from pictureDir, by default the program's own directory.
    TFormA(TFormR* resultsForm, QWindow* mainWindow, const QString& pictureDir = QString(),
           QWidget* parent = nullptr);
    // The same with the picture folder's name as bytes, as the file system
    // holds it (it need not be valid text).
    TFormA(TFormR* resultsForm, QWindow* mainWindow, const std::string& pictureDir,
           QWidget* parent = nullptr);

    // The start-up makes this dialog before the results dialog.
    void SetResultsForm(TFormR* resultsForm);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakeTexts();
    void MakeProgramIcon(const std::string& pictureDir);
    void MakeButtons();
    void FormShow();
    void cancel_();
    void help();
    void BestResult();

    QPointer<TFormR> resultsForm_;
    QPointer<QWindow> mainWindow_;
    QPushButton* Button1 = nullptr;
};

}  // namespace kuvaro
