/*
 * Gives dialogs laid out by hand their fonts, frame, place and controls, and adjusts the layout
 * where a text is too long. The functions share no state; each works on the widget it is given.
 * Order matters to the caller: the dialog's font is set before its labels are made, since they
 * take their size from it at once, and FitTexts comes after all controls have their texts, fonts
 * and places.
 */
#include "results/dialogs/DialogLook.h"

#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace kuvaro {

namespace {

constexpr QPoint kOffsetFromMainWindow(70, 70);

// The families are tried in order; the style hint guides the choice when none of them is
// installed.
QFont PixelFont(const QStringList& families, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// CustomizeWindowHint drops the default title bar hints, so just the ones named here count. Called
// before the dialog is shown, as setWindowFlags hides a visible window.
void MakeDialog(QDialog& dialog, Qt::WindowType type, QSize clientSize) {
    dialog.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(clientSize);
}

}  // namespace

QFont SansSerifFont(int pixelSize, bool bold) {
    return PixelFont({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"},
                     pixelSize, bold);
}

QFont ArialFont(int pixelSize, bool bold) {
    return PixelFont({"Arial", "Liberation Sans"}, pixelSize, bold);
}

void MakeFixedDialog(QDialog& dialog, QSize clientSize) {
    MakeDialog(dialog, Qt::Dialog, clientSize);
}

void MakeToolDialog(QDialog& dialog, QSize clientSize) {
    MakeDialog(dialog, Qt::Tool, clientSize);
}

void SetEmptyCaption(QWidget& dialog) {
    dialog.setWindowTitle(QString());
    // The native window is made now if need be: made later, it would take
    // the empty title and show the program's name.
    dialog.winId();
    // A later setWindowTitle replaces this space, as the name dialog does when it is shown.
    dialog.windowHandle()->setTitle(QStringLiteral(" "));
}

void PlaceBesideMainWindow(QWidget& dialog, const QWindow* mainWindow) {
    if (!mainWindow) return;
    // QWidget::move places a window by its outer frame, as framePosition does.
    dialog.move(mainWindow->framePosition() + kOffsetFromMainWindow);
}

void ResizeWithinScreen(QWidget& dialog, QSize asked, const QWindow* mainWindow) {
    const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    // Room for the window's frame and the desktop's panels.
    const QSize room = screen ? screen->availableGeometry().size() - QSize(80, 100) : QSize();
    // Each side is limited alone: with 1024 by 768 available, 1000 by 600 becomes 944 by 600.
    dialog.resize(asked.boundedTo(room));
}

void KeepAboveMainWindow(QWidget& dialog, QWindow* mainWindow) {
    if (!mainWindow) return;
    dialog.winId();  // the native window that carries the transient parent
    dialog.windowHandle()->setTransientParent(mainWindow);
}

QFrame* MakePanel(QWidget* parent, const QString& name, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(position);
    label->adjustSize();
    return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position,
                  const QFont& font) {
    QLabel* label = MakeLabel(parent, name, text, position);
    label->setFont(font);
    // Sized again, as the first size was measured in the parent's font.
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

int ButtonTextWidth(const QPushButton& button) {
    const QFontMetrics metrics(button.font());
    return metrics.horizontalAdvance(button.text()) + 2 * metrics.averageCharWidth();
}

namespace {

constexpr int kEdgeMargin = 4;

void FitButton(QPushButton& button, const QRect& room) {
    const int missing = ButtonTextWidth(button) - button.width();
    if (missing <= 0) return;
    // Both sides grow alike, so the middle stays: 4 missing pixels add 2 a side, 5 add 3 a side,
    // one more than needed.
    QRect wider = button.geometry().adjusted(-(missing + 1) / 2, 0, missing / 2 + missing % 2, 0);
    // Kept inside the dialog: pushed back from an edge it would pass.
    if (wider.left() < room.left()) wider.moveLeft(room.left());
    // Checked last, so a button wider than the room ends at its right edge and passes the left
    // one.
    if (wider.right() > room.right()) wider.moveRight(room.right());
    button.setGeometry(wider);
}

void FitLabel(QLabel& label, const QRect& room) {
    if (label.wordWrap() || label.text().isEmpty()) return;
    if (label.geometry().right() <= room.right()) return;
    // QRect's right() is the last pixel inside, hence the 1: in a dialog 353 wide the room ends at
    // 348, and a label at 8 gets 341.
    const int width = room.right() - label.x() + 1;
    // Wrapping goes on first, so that heightForWidth counts the wrapped lines.
    label.setWordWrap(true);
    label.resize(width, label.heightForWidth(width));
}

}  // namespace

void FitTexts(QWidget& dialog) {
    const QRect room = dialog.rect().adjusted(kEdgeMargin, kEdgeMargin, -kEdgeMargin, -kEdgeMargin);
    // Direct children only: a control inside a panel has its place relative to that panel, which
    // cannot be compared with room.
    for (QPushButton* button : dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        FitButton(*button, room);
    for (QLabel* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        FitLabel(*label, room);
}

}  // namespace kuvaro
