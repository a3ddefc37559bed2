/*
 * Builds the game's About dialog in code, with fixed places for its texts, picture and three
 * buttons. The constructor sizes the dialog first, then makes the children, and fits their texts
 * once all of them exist. Every maker takes its scale from the same main window, so places and
 * fonts agree. Each time the program shows the dialog, it is placed beside the main window again
 * and the focus returns to OK.
 */
#include "app/dialogs/About.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include "results/dialogs/DensityScale.h"
#include "results/dialogs/DialogLook.h"
#include "results/dialogs/ResultsDialog.h"
#include "view/PictureFile.h"
#include "view/Scene.h"

namespace kuvaro {

// An empty pictureDir becomes the program's own directory, so a QCoreApplication must exist by
// then. The name goes on as bytes in the file system's encoding.
TFormA::TFormA(TFormR* resultsForm, QWindow* mainWindow, const QString& pictureDir, QWidget* parent)
    : TFormA(resultsForm, mainWindow,
             QFile::encodeName(pictureDir.isEmpty() ? QCoreApplication::applicationDirPath()
                                                    : pictureDir)
                 .toStdString(),
             parent) {}

TFormA::TFormA(TFormR* resultsForm, QWindow* mainWindow, const std::string& pictureDir,
               QWidget* parent)
    : QDialog(parent), resultsForm_(resultsForm), mainWindow_(mainWindow) {
    const DensityScale scale = DensityScale::ForWindow(mainWindow_);
    MakeFixedDialog(*this, scale.size(538, 260));
    setFont(SansSerifFont(scale(17), true));
    MakeTexts();
    MakeProgramIcon(pictureDir);
    MakeButtons();
    FitTexts(*this);
    KeepAboveMainWindow(*this, mainWindow_);
}

// The pointer is read only at a click on Best Res., so the form may be set or replaced after the
// buttons are connected.
void TFormA::SetResultsForm(TFormR* resultsForm) {
    resultsForm_ = resultsForm;
}

void TFormA::MakeTexts() {
    const DensityScale scale = DensityScale::ForWindow(mainWindow_);
    MakeLabel(this, QStringLiteral("Label4"), QCoreApplication::translate("About", "Kuvaro Game"),
              {scale(240), scale(0)}, ArialFont(scale(23), true));

    auto* aim = new QLabel(QCoreApplication::translate("About",
                                                       "The aim of the game: To fill up the "
                                                       "perimeter around the marker with the "
                                                       "flying figures."),
                           this);
    aim->setObjectName(QStringLiteral("Label3"));
    aim->setFont(ArialFont(scale(17), true));
    aim->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    aim->setWordWrap(true);
    // The width is fixed; the height grows to hold every wrapped line.
    const int width = scale(351);
    // The height depends on the font and word wrap set above, so it is asked for last.
    aim->setGeometry(scale(120), scale(32), width, qMax(scale(38), aim->heightForWidth(width)));
}

void TFormA::MakeProgramIcon(const std::string& pictureDir) {
    const DensityScale scale = DensityScale::ForWindow(mainWindow_);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    // A missing or unreadable picture leaves the place empty.
    QPixmap picture;
    // "/a" and "/a/" both give "/a/ProgramIcon.bmp"; an empty name gives a path relative to the
    // working directory.
    const std::string separator = pictureDir.empty() || pictureDir.back() == '/' ? "" : "/";
    const std::string path = pictureDir + separator + "ProgramIcon.bmp";
    try {
        picture.loadFromData(ReadPictureFile(path, path), "BMP");
    } catch (const PictureError&) {
    }
    icon->setPixmap(picture);
    // The place is scaled but the picture keeps its own size; 88 by 46 stands in when none was
    // loaded.
    const QSize size = picture.isNull() ? QSize(88, 46) : picture.size();
    icon->setGeometry(QRect(QPoint(scale(18), scale(15)), size));
}

void TFormA::MakeButtons() {
    const DensityScale scale = DensityScale::ForWindow(mainWindow_);
    const QFont font = ArialFont(scale(13), true);
    auto* help =
        MakeButton(this, QStringLiteral("Button3"), QCoreApplication::translate("About", "Help"),
                   scale.rect(64, 184, 81, 25));
    auto* bestResult =
        MakeButton(this, QStringLiteral("Button5"),
                   QCoreApplication::translate("About", "Best Res."), scale.rect(160, 184, 89, 25));
    Button1 = MakeButton(this, QStringLiteral("Button1"),
                         QCoreApplication::translate("About", "OK"), scale.rect(368, 184, 89, 25));
    for (QPushButton* button : {help, bestResult, Button1})
        button->setFont(font);
    Button1->setDefault(true);
    // Tab goes from OK to Help to Best Res., not in the order the buttons were made.
    setTabOrder(Button1, help);
    setTabOrder(help, bestResult);
    connect(Button1, &QPushButton::clicked, this, &TFormA::cancel_);
    connect(help, &QPushButton::clicked, this, &TFormA::help);
    connect(bestResult, &QPushButton::clicked, this, &TFormA::BestResult);
}

void TFormA::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, as when a minimised window is restored; the
    // dialog then stays where the player moved it.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TFormA::FormShow() {
    PlaceBesideMainWindow(*this, mainWindow_);
    SetEmptyCaption(*this);
    Button1->setFocus();
}

void TFormA::cancel_() {
    // exec() returns Accepted for OK, while Escape or the title bar's close button rejects.
    accept();
}

// Help has never had anything behind it.
void TFormA::help() {}

void TFormA::BestResult() {
    // The QPointer turns null if the results form is destroyed, so this covers that case too.
    if (resultsForm_) resultsForm_->ShowBeside(this);
}

}  // namespace kuvaro
