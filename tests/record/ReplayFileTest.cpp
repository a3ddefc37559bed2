// Replay files as the game writes them, and damaged and hostile ones: each
// is refused with its reason, or plays back to the score it claims, never
// both.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RandomPlay.h"
#include "game/record/EventStream.h"
#include "game/record/RecordBytes.h"
#include "game/record/Replay.h"
#include "game/record/ReplayFile.h"

namespace kuvaro {
namespace {

using Bytes = std::vector<uint8_t>;

// A game that ended by itself, with a name given, from random play.
const GameRecord& NamedGameOver() {
    // Made once, at the first call, and then shared by the tests. It is const, so whoever wants to
    // change it takes a copy, as FileOf does.
    static const GameRecord record = [] {
        // Seed 16 is the first whose short script ends a game by itself
        // after a ring, with a name given; the search goes on should the
        // rules ever change.
        for (uint32_t seed = 16;; ++seed) {
            // The outer loop has no last seed: it ends only when a fitting game is found. The
            // games belong to this loop's own vector, so the record can be moved out of it.
            for (FilmedGame& game : PlayAtRandom(seed, 150)) {
                if (game.record.Outcome.End == GameEnd::GameOver &&
                    !game.record.Outcome.Name.empty())
                    return std::move(game.record);
            }
        }
    }();
    return record;
}

// The checksum made anew, as a hand that edits a file and knows the format
// would make it.
Bytes Resealed(Bytes bytes) {
    // The checksum is the last four bytes and covers all that come before them. The file must have
    // at least four bytes, or the subtraction would wrap round.
    const uint32_t crc = Crc32(bytes.data(), bytes.size() - 4);
    // Lowest byte first: a checksum of 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] =
            static_cast<uint8_t>(crc >> (8 * i));
    return bytes;
}

// The edit is made on a copy of the record and the file written from it afterwards, so its
// checksum fits. Such a file gets past the checksum and tests what is behind it: the reader's
// checks of the contents, or the playing back.
Bytes FileOf(const std::function<void(GameRecord&)>& edit) {
    GameRecord record = NamedGameOver();
    edit(record);
    return ReplayFileBytes(record);
}

// Changes one byte of a well-made file. With reseal the checksum is made to fit again, so that the
// changed field itself has to be noticed; the offset must then lie before the last four bytes,
// which resealing overwrites.
Bytes Patched(std::size_t offset, uint8_t value, bool reseal) {
    Bytes bytes = ReplayFileBytes(NamedGameOver());
    bytes[offset] = value;
    return reseal ? Resealed(bytes) : bytes;
}

// The events with one more appended.
void Append(GameRecord& record, const std::function<void(EventWriter&)>& write) {
    // The writer puts its event behind those already in the record.
    EventWriter writer(record.Events);
    write(writer);
}

struct ReplayCase {
    const char* label;
    // A function and not the bytes themselves, because the table is built before any test runs:
    // this way the search for a game in NamedGameOver waits until a case needs it.
    std::function<Bytes()> bytes;
    ReplayRefusal refusal;  // None: read, and then...
    // Has no meaning for a file that is refused; those rows say false.
    bool playsBack;         // ...whether it gives the score it claims
};

void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << c.label;
}

class ReplayFileCases : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayFileCases, AreReadOrRefusedWithTheirReason) {
    const ReplayCase& c = GetParam();
    const Bytes bytes = c.bytes();
    const ReplayReading reading = ReadReplayBytes(bytes.data(), bytes.size());
    // The reason is compared exactly, so a damaged file refused for another cause fails the case
    // as well.
    EXPECT_EQ(reading.refusal, c.refusal);
    // A record is there exactly when nothing was refused, never beside a refusal.
    EXPECT_EQ(reading.record.has_value(), c.refusal == ReplayRefusal::None);
    // Refused files are done here; only what could be read is played through the rules.
    if (!reading.record) return;
    const ReplayCheck check = CheckRecord(*reading.record);
    // The reason for a failed playback is printed with the case, as the label alone would not tell
    // where it went wrong.
    EXPECT_EQ(!check.failure, c.playsBack) << (check.failure ? check.failure->reason : "");
}

// Before the body come the eight bytes of the magic, the format at 8, the rules at 10 and the
// body's length at 12 to 15. The checksum follows the body.
constexpr std::size_t BodyStart = 16;

// The rows come in two parts. The first spoil the bytes of the file: cut, lengthened, or changed
// in the header, body or checksum. The later ones have a checksum that fits and lie in their
// contents. Of those, a value the format does not allow, such as a step of two cells or an unknown
// event, is refused on reading, while a possible but untrue claim, such as 100 more bonus, is read
// and fails only when played.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplayFileCases,
    ::testing::Values(
        ReplayCase{"AsWritten", [] { return ReplayFileBytes(NamedGameOver()); },
                   ReplayRefusal::None, true},
        ReplayCase{"Empty", [] { return Bytes{}; }, ReplayRefusal::NotAReplay, false},
        ReplayCase{"Text", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; },
                   ReplayRefusal::NotAReplay, false},
        ReplayCase{"MagicOnly", [] { return Bytes{'K', 'U', 'V', 'A', 'R', 'O', 'r', 'p'}; },
                   ReplayRefusal::Truncated, false},
        ReplayCase{"CutInTheMagic",
                   [] {
                       // The start of the magic counts as a file cut short, unlike an empty file
                       // or other text, which is no replay.
                       return Bytes{'K', 'U', 'V'};
                   },
                   ReplayRefusal::Truncated, false},
        ReplayCase{"CutBeforeTheChecksum",
                   [] {
                       Bytes bytes = ReplayFileBytes(NamedGameOver());
                       // Only the last byte of the checksum is missing, and the answer must be
                       // that the file is cut short, not that it is damaged.
                       bytes.resize(bytes.size() - 1);
                       return bytes;
                   },
                   ReplayRefusal::Truncated, false},
        ReplayCase{"BodyLongerThanAnyFile",
                   [] {
                       Bytes bytes = ReplayFileBytes(NamedGameOver());
                       // The body's length now claims 4294967295 bytes, far more than follow. The
                       // checksum is not made anew, yet the expected reason is the missing bytes,
                       // so the length has to be judged first.
                       for (std::size_t i = 12; i < 16; ++i)
                           bytes[i] = 0xFF;
                       return bytes;
                   },
                   ReplayRefusal::Truncated, false},
        ReplayCase{"TooLarge",
                   [] {
                       Bytes bytes = ReplayFileBytes(NamedGameOver());
                       // Filled up with noughts to one byte past the bound. The beginning is still
                       // a proper replay, so the size must be what refuses it, before the extra
                       // bytes count as damage.
                       bytes.resize(LargestReplayFile + 1);
                       return bytes;
                   },
                   ReplayRefusal::TooLarge, false},
        ReplayCase{"BytesAfterTheEnd",
                   [] {
                       Bytes bytes = ReplayFileBytes(NamedGameOver());
                       // The replay itself is whole; a single byte behind the checksum is enough
                       // to refuse it.
                       bytes.push_back(0);
                       return bytes;
                   },
                   ReplayRefusal::Damaged, false},
        ReplayCase{"NewerFormat", [] { return Patched(8, 2, true); }, ReplayRefusal::NewerFormat,
                   false},
        ReplayCase{"FormatNought", [] { return Patched(8, 0, true); }, ReplayRefusal::Damaged,
                   false},
        ReplayCase{"OtherRules", [] { return Patched(10, 2, true); }, ReplayRefusal::OtherRules,
                   false},
        ReplayCase{"AByteOfTheBodyChanged",
                   [] {
                       Bytes bytes = ReplayFileBytes(NamedGameOver());
                       // An exclusive or changes the byte whatever its value, where setting a
                       // fixed value might leave it as it was. The checksum stays the old one.
                       bytes[bytes.size() / 2] ^= 0x10;
                       return bytes;
                   },
                   ReplayRefusal::Damaged, false},
        ReplayCase{"ChecksumChanged",
                   [] {
                       Bytes bytes = ReplayFileBytes(NamedGameOver());
                       // Here the contents are right and the checksum is wrong, the reverse of the
                       // case above.
                       bytes.back() ^= 1;
                       return bytes;
                   },
                   ReplayRefusal::Damaged, false},
        // Resealed: edited by a hand that knows the format.
        ReplayCase{"OutcomeOfAnUnknownKind", [] { return Patched(BodyStart + 5, 7, true); },
                   ReplayRefusal::Damaged, false},
        ReplayCase{"ClaimsAHigherBonus",
                   [] { return FileOf([](GameRecord& r) { r.Outcome.Bonus += 100; }); },
                   ReplayRefusal::None, false},
        ReplayCase{"ClaimsOtherSeconds",
                   [] { return FileOf([](GameRecord& r) { r.Outcome.Seconds -= 1; }); },
                   ReplayRefusal::None, false},
        ReplayCase{"ClaimsAnotherName",
                   [] { return FileOf([](GameRecord& r) { r.Outcome.Name = "Someone else"; }); },
                   ReplayRefusal::None, false},
        ReplayCase{"ClaimsMoreRings",
                   [] { return FileOf([](GameRecord& r) { ++r.Outcome.RingsCut; }); },
                   ReplayRefusal::None, false},
        ReplayCase{"StartsWithABonus",
                   [] { return FileOf([](GameRecord& r) { r.Start.State.Bonus += 50; }); },
                   ReplayRefusal::None, false},
        ReplayCase{"FigureFliesTwoCellsAStep",
                   [] { return FileOf([](GameRecord& r) { r.Start.State.FigureDX = 2; }); },
                   ReplayRefusal::Damaged, false},
        ReplayCase{"EventOfAnUnknownKind",
                   [] { return FileOf([](GameRecord& r) { r.Events.push_back(0x0E); }); },
                   ReplayRefusal::Damaged, false},
        ReplayCase{"EventCutShort",
                   [] { return FileOf([](GameRecord& r) { r.Events.push_back(0x03); }); },
                   ReplayRefusal::Damaged, false},
        ReplayCase{"EventsAfterTheGameEnded",
                   [] {
                       return FileOf([](GameRecord& r) {
                           // The event is well formed, so the file is read. It comes after the
                           // last event of a game that is already over, so playing it back must
                           // fail.
                           Append(r, [](EventWriter& w) { w.key(37, false, false, 1); });
                       });
                   },
                   ReplayRefusal::None, false},
        ReplayCase{
            "AnAnswerNobodyAskedFor",
            [] { return FileOf([](GameRecord& r) { r.Events.insert(r.Events.begin(), 0x06); }); },
            ReplayRefusal::None, false},
        ReplayCase{"ATickOfAStoppedTimer",
                   [] {
                       return FileOf([](GameRecord& r) {
                           // The writer only adds at the end, so the event is written into a
                           // buffer of its own and then put before the others.
                           Bytes first;
                           EventWriter(first).tick(GameTimer::TimerDemoSec, 0);
                           // At the very start the demo's timer is not running, so the rules have
                           // no such tick to give and the playback fails.
                           r.Events.insert(r.Events.begin(), first.begin(), first.end());
                       });
                   },
                   ReplayRefusal::None, false},
        ReplayCase{"ADialogThatNeverOpened",
                   [] {
                       return FileOf([](GameRecord& r) {
                           Bytes first;
                           // Tells of the About dialog closing as the first event, with nothing
                           // before it that could have opened the dialog.
                           EventWriter(first).dialogClosed(GameDialog::About, 0);
                           r.Events.insert(r.Events.begin(), first.begin(), first.end());
                       });
                   },
                   ReplayRefusal::None, false},
        ReplayCase{"NoEventsAtAll", [] { return FileOf([](GameRecord& r) { r.Events.clear(); }); },
                   ReplayRefusal::None, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Every length the file may be cut to is refused, and none plays.
TEST(ReplayFile, EveryCutIsRefused) {
    const Bytes whole = ReplayFileBytes(NamedGameOver());
    // Stops one short of the whole file, which would be read. Only the length passed on gets
    // smaller; the bytes stay in place.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const ReplayReading reading = ReadReplayBytes(whole.data(), size);
        ASSERT_FALSE(reading.record) << "cut to " << size;
        // With no bytes at all there is nothing to know a replay by; from the first byte on, the
        // answer is that the file is cut short.
        ASSERT_EQ(reading.refusal, size == 0 ? ReplayRefusal::NotAReplay : ReplayRefusal::Truncated)
            << "cut to " << size;
    }
}

// A flipped bit anywhere is caught by the checksum.
TEST(ReplayFile, EveryFlippedByteIsRefused) {
    const Bytes whole = ReplayFileBytes(NamedGameOver());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A fresh copy each time, so that just one byte differs from the good file.
        Bytes bytes = whole;
        bytes[i] ^= 0x01;
        // Only the lowest bit of each byte is flipped, and any reason for refusal will do: a byte
        // of the header may be caught by another check than the checksum.
        ASSERT_FALSE(ReadReplayBytes(bytes.data(), bytes.size()).record) << "byte " << i;
    }
}

TEST(ReplayFile, IsSmall) {
    // A few kilobytes a game: the record of a game over of random play.
    const GameRecord& record = NamedGameOver();
    const Bytes bytes = ReplayFileBytes(record);
    // All but the events, that is the header, the starting state, the outcome and the checksum,
    // has to fit in less than 200 bytes. A field added to the starting state counts against this.
    EXPECT_LT(bytes.size(), 200 + record.Events.size());
}

}  // namespace
}  // namespace kuvaro
