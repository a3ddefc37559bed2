// The real program keeps the game played in its window: keys pressed on the
// window reach the record, and the game left when the program ends is in the
// history, unfinished, with a replay file that plays it again.
#include <QFile>
#include <QTest>

#include "ProgramFixture.h"
#include "game/record/Replay.h"
#include "game/record/ReplayFile.h"
#include "results/HistoryStore.h"

namespace kuvaro {
namespace {

class KeptGameWindowTest : public ProgramFixture {};

TEST_F(KeptGameWindowTest, TheGameLeftAtTheEndIsKeptAndPlaysBack) {
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&window(), i % 2 ? Qt::Key_Left : Qt::Key_Right);
        QTest::keyClick(&window(), Qt::Key_Space);
    }
    QTest::qWait(600);  // the figure's steps tick in the window's loop
    const int32_t shifts = state().MoveCount;

    program_->keepGamesAtTheEnd(std::chrono::seconds(10));

    const std::string dir = QFile::encodeName(runtime_.path()).toStdString() + "/";
    const HistoryFileReading read = ReadHistoryFile(dir);
    ASSERT_EQ(read.error, 0);
    ASSERT_EQ(read.reading.history.size(), 1u);
    const HistoryEntry& game = read.reading.history.front();
    EXPECT_EQ(game.End, HistoryEnd::Unfinished);
    EXPECT_EQ(game.Shifts, shifts);
    const ReplayFileReading replay = ReadReplayFile(dir + "replays/" + game.Replay);
    ASSERT_TRUE(replay.reading.record) << ReplayRefusalText(replay.reading.refusal);
    const ReplayCheck check = CheckRecord(*replay.reading.record);
    ASSERT_FALSE(check.failure) << check.failure->reason;
    EXPECT_EQ(check.reproduced->Bonus, game.Bonus);
    EXPECT_EQ(check.reproduced->Seconds, game.Seconds);
    EXPECT_EQ(check.reproduced->Shifts, shifts);
    // The results file stays as it was: nothing of the history goes into it.
    QFile results(runtime_.resultsFilePath());
    ASSERT_TRUE(results.open(QIODevice::ReadOnly));
    EXPECT_FALSE(results.readAll().contains("kuvaro-replay"));
}

}  // namespace
}  // namespace kuvaro
