// A gamepad's press, as the key it stands for.
#include "Game.h"

namespace kuvaro {

void Game::PadKeyDown(const PadKeyEvent& event) {
    if (event.kind == PadKeyEvent::Kind::Release) return;
    MainWindowKeyDown(event.key, false, event.kind == PadKeyEvent::Kind::Repeat);
}

}  // namespace kuvaro
