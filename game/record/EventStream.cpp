/*
 * Packs game events into bytes and unpacks them again. A write puts down a header byte and then,
 * where the kind needs them, a key, a time or a name. Writes append, except that draw() may take
 * back the draw just written and fold two into one byte. next() undoes this, giving a folded pair
 * as two events over two calls, and checks ranges as it goes. Once it has failed it stays failed.
 */
#include "EventStream.h"

#include <utility>

#include "GameRecord.h"

namespace kuvaro {

void EventWriter::tick(GameTimer timer, int64_t afterUnits) {
    header(TickOf(timer), 0);
    time(afterUnits);
}

void EventWriter::key(uint16_t key, bool control, bool autoRepeat, int64_t afterUnits) {
    header(EventKind::Key, static_cast<uint8_t>((control ? 1 : 0) | (autoRepeat ? 2 : 0)));
    ByteWriter(out_).unsignedNumber(key);
    time(afterUnits);
}

void EventWriter::menu(MenuCommand command, int64_t afterUnits) {
    header(EventKind::Menu, static_cast<uint8_t>(command));
    time(afterUnits);
}

void EventWriter::inactive(int64_t afterUnits) {
    header(EventKind::Inactive, 0);
    time(afterUnits);
}

void EventWriter::draw(int32_t value) {
    const bool small = value >= 0 && value < DrawPairBase;
    // The lone draw is cut off again and both values go into one byte: 4 then 7 replaces 0x46 by
    // 128 + 47 = 175. pairable_ goes false so that a third draw starts afresh instead of replacing
    // the pair.
    if (small && pairable_) {
        out_.resize(pairStart_);
        out_.push_back(static_cast<uint8_t>(DrawPairs + pairFirst_ * DrawPairBase + value));
        pairable_ = false;
        return;
    }
    // Taken before the header goes out: a lone 9 needs two bytes, 0xF6 and 18, and pairing has to
    // remove both.
    const std::size_t start = out_.size();
    if (value >= 0 && value < DrawInHeader) {
        header(EventKind::Draw, static_cast<uint8_t>(value));
    } else {
        header(EventKind::Draw, DrawEscape);
        ByteWriter(out_).signedNumber(value);
    }
    // header() has just cleared pairable_, so it can be set only now. An event of another kind
    // clears it again, which keeps the draws on either side apart.
    pairable_ = small;
    pairStart_ = start;
    pairFirst_ = value;
}

void EventWriter::fullScreen(bool answer) {
    header(EventKind::FullScreen, answer ? 1 : 0);
}

void EventWriter::dialogClosed(GameDialog dialog, int64_t afterUnits) {
    header(EventKind::DialogClosed, static_cast<uint8_t>(dialog));
    time(afterUnits);
}

void EventWriter::nameDialogClosed(bool named, std::string_view name, int64_t afterUnits) {
    dialogClosed(GameDialog::Name, afterUnits);
    out_.push_back(named ? 1 : 0);
    // Cut at the same length as in GameTally::nameAnswered, so a long name replays to the same
    // outcome.
    if (named) ByteWriter(out_).text(name.substr(0, LongestRecordedName));
}

bool EventReader::next(RecordedEvent& event) {
    if (failed_) return false;
    if (pairedDraw_ >= 0) {
        event = RecordedEvent{};
        event.kind = EventKind::Draw;
        event.value = std::exchange(pairedDraw_, -1);
        return true;
    }
    if (bytes_.atEnd()) return false;
    const uint8_t head = bytes_.byte();
    // No other header falls in 128..227: its high bits stay below 8, and an escaped draw is 246.
    // From 175 comes 47, so 4 now and 7 on the next call.
    if (head >= DrawPairs && head < DrawPairs + DrawPairBase * DrawPairBase) {
        const int32_t pair = head - DrawPairs;
        event = RecordedEvent{};
        event.kind = EventKind::Draw;
        event.value = pair / DrawPairBase;
        pairedDraw_ = pair % DrawPairBase;
        return true;
    }
    const uint8_t kind = head & 0x0F;
    const uint8_t high = head >> 4;
    if (kind >= EventKindCount) return fail();
    event = RecordedEvent{};
    event.kind = static_cast<EventKind>(kind);
    switch (event.kind) {
        case EventKind::Timer1Tick:
        case EventKind::TimerSecTick:
        case EventKind::TimerDemoSecTick:
        case EventKind::Inactive:
            if (high != 0) return fail();
            break;
        case EventKind::Key: {
            if (high > 3) return fail();
            event.control = (high & 1) != 0;
            event.autoRepeat = (high & 2) != 0;
            const uint64_t key = bytes_.unsignedNumber();
            if (key > 0xFFFF) return fail();
            event.key = static_cast<uint16_t>(key);
            break;
        }
        case EventKind::Menu:
            if (high > static_cast<uint8_t>(MenuCommand::Demo)) return fail();
            event.command = static_cast<MenuCommand>(high);
            break;
        case EventKind::Draw:
            if (high >= DrawInHeader && high != DrawEscape) return fail();
            event.value = high < DrawInHeader ? high : bytes_.numberWithin(DrawInHeader, INT32_MAX);
            break;
        case EventKind::FullScreen:
            if (high > 1) return fail();
            event.value = high;
            break;
        case EventKind::DialogClosed:
            if (high >= GameDialogCount) return fail();
            event.dialog = static_cast<GameDialog>(high);
            break;
    }
    if (event.isInput() || event.kind == EventKind::DialogClosed) {
        const uint64_t after = bytes_.unsignedNumber();
        // Keeps the later multiplication by RecordTimeUnitMs far from overflow.
        if (after > INT32_MAX) return fail();
        event.afterUnits = static_cast<int64_t>(after);
    }
    if (event.kind == EventKind::DialogClosed && event.dialog == GameDialog::Name) {
        const uint8_t named = bytes_.byte();
        if (named > 1) return fail();
        event.named = named == 1;
        if (event.named) {
            event.name = bytes_.text(LongestRecordedName);
            if (event.name.empty()) return fail();
        }
    }
    // An event cut short may show only here, as ByteReader gives 0 past its end and 0 can pass the
    // checks above.
    if (bytes_.failed()) return fail();
    return true;
}

}  // namespace kuvaro
