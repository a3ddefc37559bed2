#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "MenuBallView.h"

namespace kuvaro {

struct MenuBallLook {
    QString word;
    MenuBallPose pose;
    QColor body;
    QColor ink;
    QColor outline;
};

// The picture of a menu ball: its word is printed on the part of the sphere that faces the
// player in the starting view, laid out as it will be seen there, so that after the display
// list's turn it reads upright and unmirrored.
QImage paintMenuBall(const MenuBallLook& look);

}  // namespace kuvaro
