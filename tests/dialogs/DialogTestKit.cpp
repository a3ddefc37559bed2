/*
 * Gives the dialog tests a temporary results folder, simulated input, a way to act inside a modal
 * dialog and a reader for the native title. Waiting goes through QTest::qWaitFor, which keeps
 * processing events, so windows can activate and repaint meanwhile. The functions that return text
 * answer a failed lookup with a marker such as "<no file>", which then shows up in the failed
 * comparison.
 */
#include "DialogTestKit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kuvaro::test {

ResultsFolder::ResultsFolder(const QByteArray& statFile) {
    write("Stat.txt", statFile);
}

// A failed ASSERT returns from this function alone, so the calling test goes on; the bytes reach
// the disk when the QFile is destroyed.
void ResultsFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile out(file(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

QByteArray ResultsFolder::read(const QString& name) const {
    QFile in(file(name));
    if (!in.open(QIODevice::ReadOnly)) return QByteArray("<no file>");
    return in.readAll();
}

QByteArray EightLines(const QByteArray& firstLines) {
    // The given lines must end in CRLF, or the first padding row would join the last of them. One
    // line gets seven rows added, none gets eight, and eight or more come back unchanged.
    QByteArray bytes = firstLines;
    while (bytes.count("\r\n") < 8)
        bytes += ",,,,\r\n";
    return bytes;
}

bool WaitUntilActive(QWidget& window) {
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

bool Activate(QWidget& window) {
    if (!window.isVisible()) window.show();
    window.raise();
    window.activateWindow();
    return WaitUntilActive(window);
}

void Type(QWidget* widget, const QString& text) {
    for (QChar character : text) {
        // Qt's letter keys have the codes of the capitals, so 'a' becomes Key_A; the text sent
        // along keeps the real character, which is what a line edit inserts.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
    }
}

int RunModal(QDialog& dialog, const std::function<void()>& whileOpen) {
    // The timer has to be queued before exec(), which blocks: it fires once the dialog's own event
    // loop is running.
    QTimer::singleShot(0, &dialog, [&dialog, whileOpen] {
        EXPECT_TRUE(WaitUntilActive(dialog));
        whileOpen();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog was still open";
            dialog.reject();
        }
    });
    return dialog.exec();
}

void Press(QWidget& dialog, const QString& buttonName) {
    auto* button = dialog.findChild<QPushButton*>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

QString LabelText(const QWidget& dialog, const QString& labelName) {
    const auto* label = dialog.findChild<QLabel*>(labelName);
    return label ? label->text() : QStringLiteral("<no %1>").arg(labelName);
}

QString WindowManagerTitle(const QWidget& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0) return QStringLiteral("<unread>");
    // _NET_WM_NAME(UTF8_STRING) = "the title"
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    // With _NET_WM_NAME(UTF8_STRING) = "Ann" the match is at 25 and the line is 33 long, so
    // mid(29, 3) gives Ann. The 5 covers the four matched characters and the closing quote.
    const qsizetype opening = line.indexOf(QLatin1String(" = \""));
    if (opening < 0 || !line.endsWith(QLatin1Char('"'))) return QStringLiteral("<none>");
    return line.mid(opening + 4, line.size() - opening - 5);
}

QString WaitForWindowManagerTitle(const QWidget& window, const QString& expected) {
    QString title;
    // A title that never comes is told by the value returned.
    static_cast<void>(QTest::qWaitFor([&] {
        // The title reaches the X server some time after Qt sets it, so the property is read
        // afresh on each try.
        title = WindowManagerTitle(window);
        return title == expected;
    }));
    return title;
}

OtherWindow::OtherWindow() {
    setWindowTitle(QStringLiteral("other"));
    setGeometry(600, 600, 200, 100);
}

}  // namespace kuvaro::test
