#pragma once

#include <cstdint>
#include <string>

#include "game/GameRecorder.h"
#include "game/MenuCommands.h"
#include "game/Platform.h"

namespace kuvaro {

// The events of a record, in the order the rules met them. Each begins with
// one byte: its kind in the low four bits, a small value in the high four
// (below 8, but for the escape of a draw).
// Inputs and closed dialogs then give the time since the event timed before
// (the first: since the record began) in units of RecordTimeUnitMs, as an
// unsigned varint; answers come at the moment of the input they belong to
// and carry no time.
//
//   kind  high bits            then
//   0-2   0                    time          a tick of Timer1, TimerSec, TimerDemoSec
//   3     bit 0 Control,       key, time     a key reaching the main window's handler
//         bit 1 auto-repeat
//   4     the command          time          a menu command (0 none ... 4 demo)
//   5     0                    time          the program no longer active
//   6     the value, or 15     [value]       a random draw (a value above 7 follows
//                                            as a signed varint)
//   7     0 or 1               -             whether the window fills the screen
//   8     the dialog           time, [name]  a modal dialog closed; the name
//                                            dialog adds a byte 1 and the name
//                                            given, or a byte 0
//
// A byte of 128 + 10 a + b (up to 227) is two random draws in a row, a and
// b, both below 10: the block moved after many shifts is looked for with
// draws of 0..9 in pairs, dozens of them at a time.
enum class EventKind : uint8_t {
    Timer1Tick = 0,
    TimerSecTick = 1,
    TimerDemoSecTick = 2,
    Key = 3,
    Menu = 4,
    Inactive = 5,
    Draw = 6,
    FullScreen = 7,
    DialogClosed = 8,
};
constexpr uint8_t EventKindCount = 9;
// Half a frame of a 60 Hz screen, fine enough to pace a replay as it was
// played, and coarse enough that a step of the figure (250 ms) takes one
// byte.
constexpr int64_t RecordTimeUnitMs = 8;
constexpr uint8_t DrawInHeader = 8;  // values below it stand in the header
constexpr uint8_t DrawEscape = 15;
constexpr uint8_t DrawPairs = 0x80;
constexpr int32_t DrawPairBase = 10;

// One event as read back.
struct RecordedEvent {
    EventKind kind = EventKind::Timer1Tick;
    int64_t afterUnits = 0;  // of RecordTimeUnitMs
    uint16_t key = 0;
    bool control = false;
    bool autoRepeat = false;
    MenuCommand command = MenuCommand::None;
    int32_t value = 0;  // a draw's value, a full-screen answer
    GameDialog dialog = GameDialog::Message;
    bool named = false;
    std::string name;

    bool isInput() const { return kind <= EventKind::Inactive; }
};

constexpr EventKind TickOf(GameTimer timer) {
    switch (timer) {
        case GameTimer::TimerSec:
            return EventKind::TimerSecTick;
        case GameTimer::TimerDemoSec:
            return EventKind::TimerDemoSecTick;
        default:
            return EventKind::Timer1Tick;
    }
}

constexpr GameTimer TimerOf(EventKind tick) {
    switch (tick) {
        case EventKind::TimerSecTick:
            return GameTimer::TimerSec;
        case EventKind::TimerDemoSecTick:
            return GameTimer::TimerDemoSec;
        default:
            return GameTimer::Timer1;
    }
}

}  // namespace kuvaro
