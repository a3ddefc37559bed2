/*
 * Turns pick values or a key press into a menu command by searching a small constant table; the
 * first matching row wins, and no match gives None.
 */
#include "MenuCommands.h"

#include <array>

#include "Keys.h"

namespace kuvaro {

namespace {

struct CommandRectangle {
    MenuCommand command;
    int32_t left, right, bottom, top;  // pick values, inclusive
};

// In the order the press handler tests them.
constexpr std::array<CommandRectangle, 4> CommandRectangles = {{
    {MenuCommand::NewGame, -4, -1, 10, 12},
    {MenuCommand::Exit, 12, 15, -6, -3},
    {MenuCommand::About, -3, -1, -6, -4},
    {MenuCommand::Demo, 12, 15, 10, 12},
}};

struct Shortcut {
    uint16_t key;
    bool needsControl;
    MenuCommand command;
};

constexpr std::array<Shortcut, 3> Shortcuts = {{
    {VK_N, true, MenuCommand::NewGame},
    {VK_F1, false, MenuCommand::About},
    {VK_Q, true, MenuCommand::Exit},
}};

}  // namespace

MenuCommand menuCommandAt(int32_t pickX, int32_t pickY) {
    for (const CommandRectangle& r : CommandRectangles) {
        // The starting pick (-1, -1) fits About's columns -3 to -1 but lies above its top of -4,
        // so it selects nothing.
        if (pickX >= r.left && pickX <= r.right && pickY >= r.bottom && pickY <= r.top)
            return r.command;
    }
    return MenuCommand::None;
}

MenuCommand shortcutCommand(uint16_t key, bool control) {
    for (const Shortcut& shortcut : Shortcuts) {
        // Control is demanded only where the row asks for it: Q alone gives None, while F1 matches
        // either way.
        if (shortcut.key == key && (control || !shortcut.needsControl)) return shortcut.command;
    }
    return MenuCommand::None;
}

}  // namespace kuvaro
