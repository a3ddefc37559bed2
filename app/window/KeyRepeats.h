#pragma once

#include <cstdint>
#include <optional>

namespace kuvaro {

// Tells a key held down, repeating, from the same key pressed again and
// again very fast. On X11 the toolkit takes a release and a press of one key
// with the same timestamp for a repeat, and presses sent by a program with no
// delay between them come just so. A keyboard repeats a held key only after
// its repeat delay (X's own is 660 ms, desktops let players go down to about
// 200 ms), so a "repeat" that follows the key's last real press sooner than
// that is a press of its own.
class KeyRepeats {
public:
    static constexpr uint64_t ShortestRepeatDelayMs = 100;

    // Whether the press is the repeat of a key held down. Timestamps are the
    // window system's milliseconds.
    bool heldRepeat(int key, bool reportedRepeat, uint64_t timestampMs);

private:
    int key_ = 0;
    std::optional<uint64_t> pressedAt_;
};

}  // namespace kuvaro
