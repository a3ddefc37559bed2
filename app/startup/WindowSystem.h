#pragma once

#include <QApplication>
#include <memory>

namespace kuvaro {

// Starts the application on the window system. When the game could not be
// seen there, it says why in one line on stderr and gives null, and the
// program ends with status 1: Qt could start none of the platforms asked for
// (no such plugin, no compositor, an X display that cannot be reached: where
// Qt itself would abort), the platform shows no windows to anyone (Qt's
// "offscreen" and "minimal", where the game would run unseen and its message
// boxes would wait for ever), or it has no OpenGL (a VNC server), which the
// game draws everything with. Where a player sits at the screen (X11,
// Wayland), the lack of OpenGL is also told in the game's error box.
std::unique_ptr<QApplication> StartOnWindowSystem(int& argc, char** argv);

// Whether the platform shows windows to a player.
bool PlatformShowsWindows();

}  // namespace kuvaro
