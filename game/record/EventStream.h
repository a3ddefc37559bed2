#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "RecordBytes.h"
#include "RecordEvents.h"

namespace kuvaro {

// Writes events into a record's bytes (see RecordEvents.h). Appends to a
// buffer whose room the owner reserved, so that an event allocates nothing
// until the room of a long game is used up.
class EventWriter {
public:
    explicit EventWriter(std::vector<uint8_t>& out) : out_(out) {}

    void tick(GameTimer timer, int64_t afterUnits);
    void key(uint16_t key, bool control, bool autoRepeat, int64_t afterUnits);
    void menu(MenuCommand command, int64_t afterUnits);
    void inactive(int64_t afterUnits);
    void draw(int32_t value);
    void fullScreen(bool answer);
    void dialogClosed(GameDialog dialog, int64_t afterUnits);
    void nameDialogClosed(bool named, std::string_view name, int64_t afterUnits);
    // The bytes were emptied for a record of its own.
    void restart() { pairable_ = false; }

private:
    void header(EventKind kind, uint8_t high) {
        out_.push_back(static_cast<uint8_t>(static_cast<uint8_t>(kind) | (high << 4)));
        pairable_ = false;
    }
    void time(int64_t afterUnits) {
        ByteWriter(out_).unsignedNumber(afterUnits < 0 ? 0 : afterUnits);
    }

    std::vector<uint8_t>& out_;
    // Whether the last event written is a draw alone that the next draw may
    // join, where it begins and its value.
    bool pairable_ = false;
    std::size_t pairStart_ = 0;
    int32_t pairFirst_ = 0;
};

// Reads them back, one at a time. Anything that is no event as the writer
// writes it (an unknown kind, a value out of range, an event cut short)
// fails the reader: next() gives false and failed() tells.
class EventReader {
public:
    EventReader(const uint8_t* data, std::size_t size) : bytes_(data, size) {}

    bool atEnd() const { return bytes_.atEnd() && pairedDraw_ < 0; }
    bool failed() const { return failed_; }
    std::size_t position() const { return bytes_.position(); }
    bool next(RecordedEvent& event);

private:
    bool fail() {
        failed_ = true;
        return false;
    }

    ByteReader bytes_;
    bool failed_ = false;
    // The second draw of a pair, still to be given.
    int32_t pairedDraw_ = -1;
};

}  // namespace kuvaro
