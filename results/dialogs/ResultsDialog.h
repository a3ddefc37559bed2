#pragma once

#include <optional>
#include <string>

#include <QDialog>
#include <QPointer>

#include "game/GameState.h"
#include "results/ResultsBook.h"

class QPushButton;
class QWindow;

namespace kuvaro {

class ResultsPanel;

// The results dialog FormR: rows 1..8 of the results table, OK to save them
// and close, Clear to empty them. It loads the results file when it is made
// and again every time it becomes the active window, merging the record of
// a finished game that the name dialog left pending.
//
// Shown modally with exec() at the end of a game, or beside the About dialog
// with ShowBeside(). It cannot be made modal while it is on screen: close()
// it first.
class TFormR : public QDialog {
    Q_OBJECT
public:
    // resultsDir ends with "/". mainWindow places the dialog and may be null.
    TFormR(GameState& game, std::string resultsDir, QWindow* mainWindow, QWidget* parent = nullptr);

    // Shows the dialog without making it modal, brings it to the front and
    // activates it (which reloads the table). It stays usable while owner,
    // itself a modal dialog, waits for the player.
    void ShowBeside(QWidget* owner);

    // The table as last loaded, merged or cleared.
    const ResultsTable& table() const { return book_.Table; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void MakeControls();
    void FormCreate();
    void FormShow();
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Label_La();
    std::optional<std::string> ReadResultFile();  // load and merge a pending record

    // Reports a failed load or save. The box's own closing gives the activation
    // back to this dialog; that return is no new visit and loads nothing.
    void Report(const std::optional<std::string>& error);
    void WindowActivated();
    void ReturnAboveMainWindow();
    // Makes window the transient parent, on the window system too.
    void StandAbove(QWindow* window);

    GameState& game_;
    QPointer<QWindow> mainWindow_;
    QPointer<QWidget> owner_;  // the modal dialog this one was shown beside
    ResultsBook book_;
    ResultsPanel* Panel2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    bool reporting_ = false;
    bool activationFromReport_ = false;
    bool reshowing_ = false;  // hidden and shown again for a new transient parent
};

}  // namespace kuvaro
