#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class QWindow;

namespace kuvaro {

// The dialogs' own typeface ("MS Sans Serif") and Arial, each with metric
// stand-ins for systems that lack them. Heights are in pixels.
QFont SansSerifFont(int pixelSize, bool bold);
QFont ArialFont(int pixelSize, bool bold);

// A dialog border with a title bar and a close button only, not resizable,
// around a client area of the given size.
void MakeFixedDialog(QDialog& dialog, QSize clientSize);
// The same with the small title bar of a tool window.
void MakeToolDialog(QDialog& dialog, QSize clientSize);

// Sets the dialog's caption empty, with a title bar that is really empty: for
// an empty title Qt hands the window system the program's name (the title bar
// would read "kuvaro" on X11), so the native window's title is a lone space,
// which shows nothing. windowTitle() stays empty.
void SetEmptyCaption(QWidget& dialog);

// Every dialog opens with its outer top-left corner 70 pixels right of and
// below the main window's, whatever its earlier place. No main window (as in
// the tests) leaves the dialog where it is.
void PlaceBesideMainWindow(QWidget& dialog, const QWindow* mainWindow);

// Gives the dialog the size asked for where the main window's screen (the
// primary screen without one) has room, and less where it has not.
void ResizeWithinScreen(QWidget& dialog, QSize asked, const QWindow* mainWindow);

// Keeps the dialog above the main window (a plain QWindow, so no widget
// parent). No main window leaves the dialog on its own.
void KeepAboveMainWindow(QWidget& dialog, QWindow* mainWindow);

// Controls placed by hand, named after their layout names.
QFrame* MakePanel(QWidget* parent, const QString& name, QRect geometry);
// A label sizes itself to its text, in its parent's font or the one given.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position,
                  const QFont& font);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect geometry);

// Keeps the texts of a dialog laid out by hand whole in any language: a
// button too narrow for its text grows about its middle, and a label that
// would run past the dialog's right edge wraps its words and grows downward.
// Only the dialog's own labels and buttons are fitted; the English texts fit
// as they are placed, so in English nothing moves.
void FitTexts(QWidget& dialog);
// The room a button's text needs: the text and a margin on each side.
int ButtonTextWidth(const QPushButton& button);

}  // namespace kuvaro
