#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <vector>

namespace kuvaro {

// Watches for modal dialogs while a test runs the program's own nested
// loops, notes what each one was, and closes it as a player would.
class ModalCloser {
public:
    struct Seen {
        QString className;
        QString title;
        QString text;  // a message box's text, empty otherwise
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    ModalCloser();
    const std::vector<Seen>& seen() const { return seen_; }

private:
    void closeActiveModal();

    QTimer poll_;
    std::vector<Seen> seen_;
};

}  // namespace kuvaro
