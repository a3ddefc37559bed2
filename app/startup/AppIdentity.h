#pragma once

namespace kuvaro {

// The name the desktop knows the game by (its desktop entry, AppStream id and
// icon) and the game's version; both come from the build.
inline constexpr const char* KuvaroAppId = KUVARO_APP_ID;
inline constexpr const char* KuvaroVersion = KUVARO_VERSION;

// Tells Qt the desktop entry's name, so that the window is matched to the
// entry (and its icon) on Wayland and X11, and gives the window the themed
// icon when one is installed.
void IntroduceToTheDesktop();

}  // namespace kuvaro
