#include "MenuCommands.h"

#include <array>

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

}  // namespace

MenuCommand menuCommandAt(int32_t pickX, int32_t pickY) {
    for (const CommandRectangle& r : CommandRectangles) {
        if (pickX >= r.left && pickX <= r.right && pickY >= r.bottom && pickY <= r.top)
            return r.command;
    }
    return MenuCommand::None;
}

}  // namespace kuvaro
