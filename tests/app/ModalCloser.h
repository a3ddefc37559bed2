#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace kuvaro {

// Stands in for the player in front of modal dialogs while a test runs the
// program's own nested loops: notes what each dialog was and then plays it,
// by default closing it as the title bar would.
class ModalCloser {
public:
    struct Seen {
        QString className;
        QString title;
        QString text;  // a message box's text, empty otherwise
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };
    // Acts on the dialog as the player would; it must end the modal run.
    using Play = std::function<void(QDialog&)>;

    explicit ModalCloser(Play play = {});
    const std::vector<Seen>& seen() const { return seen_; }

    // Clicks the dialog's child button of that object name with the mouse.
    static void clickButton(QDialog& dialog, const char* objectName);

private:
    void playActiveModal();

    Play play_;
    QTimer poll_;
    std::vector<Seen> seen_;
    QSet<QDialog*> playing_;
};

}  // namespace kuvaro
