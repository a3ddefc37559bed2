#pragma once

#include <QApplication>
#include <memory>

namespace kuvaro {

// Starts the application on the window system. When the game's windows could
// not be seen, it says why in one line on stderr and gives null, and the
// program ends with status 1: no display is set or the display cannot be
// reached (where Qt itself would abort), or the platform shows no windows to
// anyone (Qt's "offscreen" and "minimal", where the game would run unseen
// and its message boxes would wait for ever).
std::unique_ptr<QApplication> StartOnWindowSystem(int& argc, char** argv);

// Whether the platform shows windows to a player.
bool PlatformShowsWindows();

}  // namespace kuvaro
