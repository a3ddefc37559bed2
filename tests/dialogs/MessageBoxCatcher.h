#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

namespace kuvaro::test {

// Stands in for the player in front of message boxes: while it lives, every
// message box that opens is noted and closed with OK a moment later.
class MessageBoxCatcher : public QObject {
    Q_OBJECT
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };

    MessageBoxCatcher();

    const QList<Box>& boxes() const { return boxes_; }

private:
    void CloseOpenBoxes();

    QTimer timer_;
    QList<Box> boxes_;
};

}  // namespace kuvaro::test
