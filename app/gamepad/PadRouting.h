#pragma once

class QWidget;
class QWindow;

namespace kuvaro {

// Where a gamepad's press goes now, as a key would: to the game's dialog
// that has the keyboard (a modal one first), to the game window while it has
// it, or nowhere while another program is in front.
struct PadTarget {
    enum class Kind { Nowhere, Game, Dialog };
    Kind kind = Kind::Nowhere;
    QWidget* dialog = nullptr;
};

PadTarget PadTargetNow(const QWindow& gameWindow);

// Presses the dialog's default button, as Enter does: the button that has
// the focus or else the one marked default. Whether there was one.
bool PressDefaultButton(QWidget& dialog);

}  // namespace kuvaro
