#include "results/dialogs/ResultsDialog.h"

#include <QCoreApplication>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QWindow>

#include "results/ResultsFileLookup.h"
#include "results/dialogs/DialogLook.h"
#include "results/dialogs/ErrorReport.h"
#include "results/dialogs/ResultsPanel.h"

namespace kuvaro {

namespace {

// Unlike the other windows, this dialog keeps its layout pixels on any screen.
constexpr QSize kClientSize(316, 319);

}  // namespace

TFormR::TFormR(GameState& game, std::string resultsDir, QWindow* mainWindow, QWidget* parent)
    : QDialog(parent), game_(game), mainWindow_(mainWindow) {
    book_.ResultsDir = std::move(resultsDir);
    book_.Label_La = [this] { Label_La(); };
    MakeControls();
    FitTexts(*this);
    KeepAboveMainWindow(*this, mainWindow_);
    FormCreate();
}

void TFormR::MakeControls() {
    MakeFixedDialog(*this, kClientSize);
    setFont(SansSerifFont(13, false));
    MakeLabel(this, QStringLiteral("Label10"),
              QCoreApplication::translate("ResultsDialog", "The Results"), {104, 8},
              SansSerifFont(17, true));
    Panel2 = new ResultsPanel(this);
    Button1 = MakeButton(this, QStringLiteral("Button1"),
                         QCoreApplication::translate("ResultsDialog", "OK"), {8, 288, 89, 25});
    Button2 = MakeButton(this, QStringLiteral("Button2"),
                         QCoreApplication::translate("ResultsDialog", "Clear"), {240, 288, 75, 25});
    Button1->setDefault(true);
    setTabOrder(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TFormR::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormR::Button2Click);
}

void TFormR::ShowBeside(QWidget* owner) {
    // A modal owner blocks every window but its own transients. Once the
    // owner goes, this dialog stays open above the main window again.
    if (owner && owner->window() != owner_) {
        owner_ = owner->window();
        owner_->installEventFilter(this);
        StandAbove(owner_->windowHandle());
    }
    show();
    raise();
    activateWindow();
}

bool TFormR::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) WindowActivated();
    if (event->type() == QEvent::WindowDeactivate && !reporting_) activationFromReport_ = false;
    return QDialog::event(event);
}

void TFormR::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !reshowing_) FormShow();
    QDialog::showEvent(event);
}

bool TFormR::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_ && event->type() == QEvent::Hide) ReturnAboveMainWindow();
    return QDialog::eventFilter(watched, event);
}

void TFormR::hideEvent(QHideEvent* event) {
    // The owner of a non-modal showing holds no claim on later showings.
    if (!event->spontaneous() && !reshowing_) ReturnAboveMainWindow();
    QDialog::hideEvent(event);
}

void TFormR::ReturnAboveMainWindow() {
    if (owner_) owner_->removeEventFilter(this);
    owner_ = nullptr;
    if (windowHandle()) StandAbove(mainWindow_);
}

void TFormR::StandAbove(QWindow* window) {
    winId();
    if (windowHandle()->transientParent() == window) return;
    windowHandle()->setTransientParent(window);
    // The window system learns a transient parent only as the window is shown
    // (Wayland's toplevel takes its parent when it is made), so a dialog on
    // screen is shown anew; the showing is no new one of the game's.
    if (!isVisible()) return;
    const QScopedValueRollback reshowing(reshowing_, true);
    hide();
    show();
}

void TFormR::FormCreate() {
    SetEmptyCaption(*this);
    Report(ReadResultFile());
}

void TFormR::FormShow() {
    PlaceBesideMainWindow(*this, mainWindow_);
    setWindowTitle(QCoreApplication::translate("ResultsDialog", "Show result form"));
    Button1->setFocus();
}

void TFormR::FormActivate() {
    // A failed load leaves the cells showing what they showed.
    if (const auto error = ReadResultFile()) {
        Report(error);
        return;
    }
    Label_La();
}

std::optional<std::string> TFormR::ReadResultFile() {
    return book_.ReadResultFile(PendingRecord{game_.PlayerName, game_.PendingRecordName,
                                              game_.PendingRecordBonus,
                                              game_.PendingRecordSeconds});
}

void TFormR::Button1Click() {
    if (const auto error = book_.Save()) {
        Report(error);
        return;
    }
    accept();
}

void TFormR::Button2Click() {
    book_.Clear();
    Label_La();
}

void TFormR::Label_La() {
    Panel2->ShowRows(book_.Table);
}

void TFormR::WindowActivated() {
    if (reporting_ || std::exchange(activationFromReport_, false)) return;
    FormActivate();
}

void TFormR::Report(const std::optional<std::string>& error) {
    if (!error) return;
    const bool wasActive = QApplication::activeWindow() == this;
    reporting_ = true;
    ReportFileError(this, *error, ResultsFileFullPath(book_.ResultsDir));
    reporting_ = false;
    // The window system may or may not give the activation back when the box
    // goes; asking for it makes exactly one activation come, which is skipped.
    if (wasActive && isVisible() && QApplication::activeWindow() != this) {
        activationFromReport_ = true;
        activateWindow();
    }
}

}  // namespace kuvaro
