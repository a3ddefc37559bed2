#include "app/window/KeyCodes.h"

#include <Qt>
#include <utility>

#include "game/Keys.h"

namespace kuvaro {

namespace {

constexpr std::pair<int, uint16_t> namedKeys[] = {
    {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},       {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},      {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},       {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},    {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},       {Qt::Key_Home, 36},        {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

// The volume keys and the comma of Ctrl+,. '+' and '=' share a key on many
// keyboards; the keypad's '+' and '-' are the same keys to the game.
constexpr std::pair<int, uint16_t> punctuationKeys[] = {
    {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},
};

bool isLetterOrDigit(int qtKey) {
    return (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
}

}  // namespace

uint16_t virtualKeyCode(int qtKey) {
    for (const auto& [key, code] : namedKeys) {
        if (key == qtKey) return code;
    }
    for (const auto& [key, code] : punctuationKeys) {
        if (key == qtKey) return code;
    }
    // Qt numbers letters and digits by their ASCII codes, as the desktop does.
    if (isLetterOrDigit(qtKey)) return static_cast<uint16_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return static_cast<uint16_t>(112 + (qtKey - Qt::Key_F1));
    }
    return 0;
}

}  // namespace kuvaro
