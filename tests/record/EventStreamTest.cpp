// The events' bytes: every event reads back as written, draws in pairs
// included, and recording a key or a tick allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "FakePlatform.h"
#include "game/Game.h"
#include "game/Keys.h"
#include "game/record/EventStream.h"
#include "game/record/LiveRecorder.h"

namespace {
// Writes events into a byte vector and reads them back in order, then measures whether live
// recording touches the heap. The replaced global operator new and delete serve the whole program,
// so this counter is compared before and after a stretch of play instead of being reset. It is
// atomic because any thread may allocate.
std::atomic<long> allocations{0};
}  // namespace

// Every allocation of the test program is counted.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The sized form is replaced as well, so that both ways of deleting give memory from malloc back
// to free.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace kuvaro {
namespace {

TEST(EventStream, ReadsBackEveryEventAsWritten) {
    std::vector<uint8_t> bytes;
    EventWriter writer(bytes);
    const std::vector<int32_t> draws = {3, 9, 9, 8, 2, 15, 1000, 0, 7, 5, 9};
    writer.key(VK_LEFT, false, true, 31);
    for (const int32_t draw : draws)
        writer.draw(draw);
    writer.tick(GameTimer::TimerDemoSec, 162);
    // A single draw between two other events has no partner, yet must read back before the event
    // that follows it.
    writer.draw(4);
    writer.fullScreen(true);
    writer.draw(6);
    writer.menu(MenuCommand::Demo, 0);
    writer.nameDialogClosed(true, "Ann", 100000);
    writer.nameDialogClosed(false, "", 1);
    writer.inactive(2);

    EventReader reader(bytes.data(), bytes.size());
    RecordedEvent event;
    ASSERT_TRUE(reader.next(event));
    EXPECT_EQ(event.kind, EventKind::Key);
    EXPECT_EQ(event.key, VK_LEFT);
    EXPECT_FALSE(event.control);
    EXPECT_TRUE(event.autoRepeat);
    EXPECT_EQ(event.afterUnits, 31);
    for (const int32_t draw : draws) {
        ASSERT_TRUE(reader.next(event));
        EXPECT_EQ(event.kind, EventKind::Draw);
        EXPECT_EQ(event.value, draw);
    }
    ASSERT_TRUE(reader.next(event));
    EXPECT_EQ(event.kind, EventKind::TimerDemoSecTick);
    EXPECT_EQ(event.afterUnits, 162);
    ASSERT_TRUE(reader.next(event));
    EXPECT_EQ(event.value, 4);
    ASSERT_TRUE(reader.next(event));
    EXPECT_EQ(event.kind, EventKind::FullScreen);
    EXPECT_EQ(event.value, 1);
    ASSERT_TRUE(reader.next(event));
    EXPECT_EQ(event.value, 6);
    ASSERT_TRUE(reader.next(event));
    EXPECT_EQ(event.command, MenuCommand::Demo);
    ASSERT_TRUE(reader.next(event));
    EXPECT_EQ(event.dialog, GameDialog::Name);
    EXPECT_TRUE(event.named);
    EXPECT_EQ(event.name, "Ann");
    EXPECT_EQ(event.afterUnits, 100000);
    ASSERT_TRUE(reader.next(event));
    EXPECT_FALSE(event.named);
    ASSERT_TRUE(reader.next(event));
    EXPECT_EQ(event.kind, EventKind::Inactive);
    // The end of the bytes makes next return false; failed() staying false tells that end from
    // damaged data.
    EXPECT_FALSE(reader.next(event));
    EXPECT_FALSE(reader.failed());
    // Pairs of draws below 10 take a byte; 3 and 15 stand alone.
    EXPECT_LT(bytes.size(), 40u);
}

TEST(EventStream, RecordingAKeyOrATickAllocatesNothing) {
    FakePlatform platform;
    Game game(platform);
    platform.attach(game);
    PlayerChoices quiet;
    quiet.SoundOn = false;  // the fake keeps every cue in a list
    game.SetChoices(quiet);
    platform.startTimer(GameTimer::Timer1);
    platform.startTimer(GameTimer::TimerSec);
    game.StartFirstGame();
    LiveRecorder recorder([&] { return platform.now(); }, [] { return int64_t{0}; },
                          [](GameRecord&&) {});
    game.setRecorder(&recorder);
    // The first input begins the record: its snapshot and room are made then.
    game.TimerSecTimer();
    ASSERT_TRUE(recorder.recording());

    // Taken after the warm-up above, so the cost of starting the record is left out.
    const long before = allocations;
    for (int i = 0; i < 500; ++i) {
        game.MainWindowKeyDown(i % 2 ? VK_LEFT : VK_RIGHT, false, false);
        game.TimerSecTimer();
        game.MainWindowKeyDown(VK_SPACE, false, i % 3 == 0);
    }
    // Read before the checks below, which could allocate on their own account.
    const long made = allocations - before;

    EXPECT_EQ(made, 0);
    EXPECT_TRUE(recorder.recording());
    // The loop makes 1500 inputs, so this asks for more than two bytes per input and shows that
    // the zero does not come from recording nothing.
    EXPECT_GT(recorder.eventBytes(), 3000u);
}

}  // namespace
}  // namespace kuvaro
