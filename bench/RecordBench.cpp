/*
 * Times the live recorder by itself and within the rules, then measures the size of replays and
 * the time to read a history. The timed recorder runs share one scheme: start a fresh record, time
 * many calls as one block, and take the median over the rounds. The parts run one after another,
 * each with a game or folder of its own, and fill separate fields of the result. Only the size
 * measurement turns finished records into bytes; the timed runs drop them.
 */
#include "RecordBench.h"

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "BenchClock.h"
#include "FakePlatform.h"
#include "game/Game.h"
#include "game/Keys.h"
#include "game/record/LiveRecorder.h"
#include "game/record/ReplayFile.h"
#include "results/GameHistory.h"
#include "results/HistoryStats.h"
#include "results/HistoryStore.h"

namespace kuvaro {

namespace {

constexpr int RecordRounds = 15;
constexpr int RecordEventsPerRound = 20000;
constexpr int RecordHistoryGames = 1000;
constexpr int64_t RecordMinutesOfPlay = 30;

// A game on the virtual clock, its sound off (the fake keeps every cue).
struct RecordBenchGame {
    // Both members exist before this body runs, platform first, because game is constructed from
    // it.
    RecordBenchGame() {
        platform.attach(game);
        PlayerChoices quiet;
        quiet.SoundOn = false;
        game.SetChoices(quiet);
        platform.startTimer(GameTimer::Timer1);
        platform.startTimer(GameTimer::TimerSec);
        game.StartFirstGame();
    }
    FakePlatform platform;
    Game game{platform};
};

// The returned recorder holds a reference to the platform, which must therefore outlive it; the
// callers declare the game and its platform first.
LiveRecorder DroppingRecorder(const FakePlatform& platform) {
    return LiveRecorder([&platform] { return platform.now(); }, [] { return int64_t{0}; },
                        [](GameRecord&&) {});
}

// Nanoseconds a call of what, median of the rounds.
template <typename Call>
double RecordNanosecondsEach(Call what, const std::function<void()>& betweenRounds) {
    std::vector<double> rounds;
    for (int round = 0; round < RecordRounds; ++round) {
        // Runs before the clock starts, so that renewing the record is not charged to the calls.
        betweenRounds();
        const BenchClock::time_point start = BenchClock::now();
        for (int i = 0; i < RecordEventsPerRound; ++i)
            what(i);
        // Milliseconds times 1e6 are nanoseconds: a round of 3 ms over 20,000 calls is 150 ns
        // each. Timing the whole block keeps the clock's own cost from weighing on every call.
        rounds.push_back(millisecondsBetween(start, BenchClock::now()) * 1e6 /
                         RecordEventsPerRound);
    }
    return median(rounds);
}

void MeasureRecorderAlone(RecordFigures& figures) {
    RecordBenchGame bench;
    LiveRecorder recorder = DroppingRecorder(bench.platform);
    // Each round records a game of its own, so that the room reserved for
    // one is never outgrown.
    const auto freshRecord = [&] {
        recorder.gameClosed(bench.game, GameEnd::NewGame);
        recorder.gameBegins();
        recorder.tick(bench.game, GameTimer::Timer1);
    };
    // Calls the recorder directly, without the rules, so only the recording is timed.
    figures.keyRecordNs = RecordNanosecondsEach(
        [&](int i) { recorder.keyDown(bench.game, i % 2 ? VK_LEFT : VK_RIGHT, false, false); },
        freshRecord);
    figures.tickRecordNs = RecordNanosecondsEach(
        [&](int) { recorder.tick(bench.game, GameTimer::Timer1); }, freshRecord);
}

void MeasureThroughTheRules(RecordFigures& figures, bool recording) {
    RecordBenchGame bench;
    LiveRecorder recorder = DroppingRecorder(bench.platform);
    // With recording off the recorder still exists and is still renewed between rounds, but the
    // game does not know it. The two runs thus differ only in what the game's own calls do.
    if (recording) bench.game.setRecorder(&recorder);
    const auto freshRecord = [&] {
        recorder.gameClosed(bench.game, GameEnd::NewGame);
        recorder.gameBegins();
        recorder.tick(bench.game, GameTimer::Timer1);
    };
    // Right and left in turn: the pile goes back and forth, the figure
    // steps with each shift and the game goes on for ever.
    const double key = RecordNanosecondsEach(
        [&](int i) { bench.game.MainWindowKeyDown(i % 2 ? VK_LEFT : VK_RIGHT, false, false); },
        freshRecord);
    // Uses the same game after the keys, so the ticks start from the state that 300,000 key
    // presses left.
    const double tick =
        RecordNanosecondsEach([&](int) { bench.game.TimerSecTimer(); }, freshRecord);
    (recording ? figures.keyWithNs : figures.keyWithoutNs) = key;
    (recording ? figures.tickWithNs : figures.tickWithoutNs) = tick;
}

// About two keys a second, arrows and Space, for half an hour on the
// virtual clock; the games end by themselves and start anew.
void MeasureBytesPerMinute(RecordFigures& figures) {
    RecordBenchGame bench;
    std::size_t bytes = 0;
    LiveRecorder recorder([&] { return bench.platform.now(); }, [] { return int64_t{0}; },
                          [&](GameRecord&& record) {
                              bytes += ReplayFileBytes(record).size();
                              ++figures.games;
                          });
    bench.game.setRecorder(&recorder);
    // The fixed seed repeats the same keys and pauses on each run with the same standard library.
    std::mt19937 random(7);
    static constexpr uint16_t Keys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_SPACE};
    while (bench.platform.now() < RecordMinutesOfPlay * 60'000) {
        // Pauses of 100 to 900 ms average 500 ms, hence two keys a second.
        bench.platform.advance(std::uniform_int_distribution<int>(100, 900)(random));
        bench.game.MainWindowKeyDown(Keys[std::uniform_int_distribution<int>(0, 4)(random)], false,
                                     false);
    }
    // Must come before the sums below, since a record handed over here still adds to bytes and
    // games.
    recorder.closeUnfinished(bench.game);
    // The last pause may carry the clock past the half hour, so the time really played is the
    // divisor, not the constant.
    figures.minutesPlayed = static_cast<double>(bench.platform.now()) / 60'000.0;
    figures.bytesPerMinute = static_cast<double>(bytes) / figures.minutesPlayed;
}

// Each entry follows from its index alone, so the text is the same on every run. Entry 20 has
// Bonus 740 % 400 = 340, Seconds 60 + 260 = 320, RingsCut 37, Shifts 640 and Figures 106; as 20 is
// a multiple of 10 it is also named, "Player 6".
GameHistory AThousandGames() {
    GameHistory history;
    for (int i = 0; i < RecordHistoryGames; ++i) {
        HistoryEntry entry;
        entry.Date = 1'700'000'000 + i * 600;
        entry.Bonus = (i * 37) % 400;
        entry.Seconds = 60 + (i * 13) % 900;
        entry.RingsCut = entry.Bonus / 9;
        entry.Shifts = entry.Seconds * 2;
        entry.Figures = entry.Seconds / 3;
        entry.Replay = ReplayFileName(entry, ReplayFileSuffix);
        if (i % 10 == 0) {
            entry.Name = "Player " + std::to_string(i % 7);
            entry.NameBonus = entry.Bonus;
            entry.NameSeconds = entry.Seconds + 3;
        }
        history.push_back(entry);
    }
    return history;
}

void MeasureHistoryRead(RecordFigures& figures) {
    const QTemporaryDir folder;
    const std::string dir = QFile::encodeName(folder.path()).toStdString() + "/";
    const std::string text = HistoryText(AThousandGames());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first read.
    std::ofstream(HistoryFilePath(dir), std::ios::binary) << text;
    figures.historyBytes = text.size();
    std::vector<double> reads;
    for (int round = 0; round < RecordRounds; ++round) {
        const BenchClock::time_point start = BenchClock::now();
        const HistoryFileReading read = ReadHistoryFile(dir);
        const HistoryTotals totals = TotalsOf(read.reading.history);
        reads.push_back(millisecondsBetween(start, BenchClock::now()));
        // A wrong count of games replaces the round's time with -1, which reaches the median once
        // at least 8 of the 15 rounds fail.
        if (totals.Games != RecordHistoryGames) reads.back() = -1;
    }
    figures.historyReadMs = median(reads);
}

}  // namespace

RecordFigures measureRecording() {
    RecordFigures figures;
    MeasureRecorderAlone(figures);
    MeasureThroughTheRules(figures, false);
    MeasureThroughTheRules(figures, true);
    MeasureBytesPerMinute(figures);
    MeasureHistoryRead(figures);
    return figures;
}

}  // namespace kuvaro
