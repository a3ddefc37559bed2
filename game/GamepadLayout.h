#pragma once

#include <array>
#include <cstdint>

#include "Keys.h"

namespace kuvaro {

// What a gamepad has to press: its buttons, in the order SDL's game
// controller numbers them (the bottom face button first, whatever its
// label), and the left stick pushed out of its dead zone in one of four
// directions.
enum class PadControl : uint8_t {
    A,  // bottom face button
    B,  // right face button
    X,  // left face button
    Y,  // top face button
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Misc1,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
};
constexpr int PadControlCount = static_cast<int>(PadControl::StickRight) + 1;
constexpr int PadButtonCount = static_cast<int>(PadControl::Touchpad) + 1;

// One control of the layout, the key it stands for and how the player finds
// it on the pad.
struct PadBinding {
    PadControl control;
    uint16_t key;
    const char* name;
};

// The gamepad's layout: every control that stands for a key of the game.
// Each press reaches the rules as that key, so each acts exactly as its key
// does. The direction pad and the left stick move the pile as the arrows do.
inline constexpr std::array<PadBinding, 14> PadLayout = {{
    {PadControl::DPadLeft, VK_LEFT, "D-pad left"},
    {PadControl::DPadUp, VK_UP, "D-pad up"},
    {PadControl::DPadRight, VK_RIGHT, "D-pad right"},
    {PadControl::DPadDown, VK_DOWN, "D-pad down"},
    {PadControl::StickLeft, VK_LEFT, "left stick left"},
    {PadControl::StickUp, VK_UP, "left stick up"},
    {PadControl::StickRight, VK_RIGHT, "left stick right"},
    {PadControl::StickDown, VK_DOWN, "left stick down"},
    {PadControl::A, VK_SPACE, "A (bottom)"},
    {PadControl::Start, VK_P, "Start"},
    {PadControl::Y, VK_G, "Y (top)"},
    {PadControl::X, VK_S, "X (left)"},
    {PadControl::B, VK_M, "B (right)"},
    {PadControl::Back, VK_H, "Back"},
}};

// In one of the game's dialogs the bottom face button presses the dialog's
// default button, as Enter does: OK in the end-of-game message and in the
// name dialog (the name shown is taken) and in the results table.
inline constexpr PadControl PadAnswersDialogs = PadControl::A;

// The key a control stands for. A button the layout leaves free stands for a
// key the game has no use for (0): like any such key it ends the demo and
// a pause, and does nothing else.
uint16_t KeyOfPadControl(PadControl control);

// The guide button belongs to the desktop (it opens the system's own menu on
// many setups), so the game leaves it alone.
constexpr bool PadControlReachesTheGame(PadControl control) {
    return control != PadControl::Guide;
}

// The four directions of the direction pad and of the stick.
bool IsPadDirection(PadControl control);

}  // namespace kuvaro
