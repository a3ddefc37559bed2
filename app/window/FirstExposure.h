#pragma once

#include <functional>

class QWindow;

namespace kuvaro {

// Runs action once, when the window is first exposed (shown on the screen),
// before that exposure is drawn. By then the window manager has put the
// window in its frame, and the frame's real size is known.
void RunWhenFirstExposed(QWindow& window, std::function<void()> action);

}  // namespace kuvaro
