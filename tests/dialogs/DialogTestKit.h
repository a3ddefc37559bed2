#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

class QDialog;

// Failures show texts as text rather than as arrays of characters.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace kuvaro::test {

// A results directory of its own for each test, removed afterwards.
class ResultsFolder {
public:
    ResultsFolder() = default;
    // Starts with "Stat.txt" holding the given bytes.
    explicit ResultsFolder(const QByteArray& statFile);

    std::string path() const { return dir_.path().toStdString() + "/"; }
    QString directory() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// The file's rows in the form the save writes them, padded to eight lines.
QByteArray EightLines(const QByteArray& firstLines);

// Waits until the window is the application's active window. (A window
// shown over a transient parent counts as active while that parent is.)
bool WaitUntilActive(QWidget& window);
// Shows the window if need be, activates it and waits for that.
bool Activate(QWidget& window);

// Types the text into the widget key by key, any characters.
void Type(QWidget* widget, const QString& text);

// Runs dialog.exec() and, while it waits, whileOpen(). A dialog that is still
// open afterwards is rejected so the test goes on. Returns exec()'s result.
int RunModal(QDialog& dialog, const std::function<void()>& whileOpen);

// Presses a button of the dialog with the mouse, as the player does.
void Press(QWidget& dialog, const QString& buttonName);

QString LabelText(const QWidget& dialog, const QString& labelName);

// The title that the window manager reads from the window's native window:
// its _NET_WM_NAME property, as the X server holds it (read with xprop).
// "<none>" when the property is not set, "<unread>" when xprop fails.
QString WindowManagerTitle(const QWidget& window);
// Waits until that title is the one expected, and gives it.
QString WaitForWindowManagerTitle(const QWidget& window, const QString& expected);

// Another window to take the activation from the dialogs under test.
class OtherWindow : public QWidget {
public:
    OtherWindow();
};

}  // namespace kuvaro::test
