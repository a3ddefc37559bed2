// kuvaro --check-replay FILE: the bonus and seconds a replay reproduces, or
// one line saying why it cannot; the file is only read.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/startup/CommandLine.h"
#include "game/record/LiveRecorder.h"
#include "game/record/ReplayFile.h"

namespace kuvaro {
namespace {

// A game left to itself until the pile stops a new figure at once, its
// record as the live game makes it.
GameRecord AGameThatEndedByItself() {
    // The harness, the record and the recorder share this scope because the recorder's callbacks
    // capture the first two by reference.
    GameHarness harness;
    std::optional<GameRecord> kept;
    // The recorder reads the harness's simulated clock, and its other source is a constant zero,
    // so neither depends on the time of the run.
    LiveRecorder recorder([&] { return harness.platform.now(); }, [] { return int64_t{0}; },
                          [&](GameRecord&& record) {
                              // An advance runs through its whole minute before the loop looks at
                              // kept again, so a further record could arrive in between. Only the
                              // first one is taken.
                              if (!kept) kept = std::move(record);
                          });
    harness.startProgram();
    harness.game.setRecorder(&recorder);
    // At most thirty steps are played, and the loop stops after the step in which a record came.
    // The bound keeps a game that never ends from hanging the test.
    for (int minute = 0; minute < 30 && !kept; ++minute)
        harness.platform.advance(60'000);
    EXPECT_TRUE(kept);
    // EXPECT_TRUE reports a failure but does not return, so an empty optional must not be
    // dereferenced here.
    return kept ? *kept : GameRecord{};
}

class ReplayCheckTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = folder_.filePath(QString::fromStdString(name)).toStdString();
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the path is handed to a check.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static std::vector<uint8_t> read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Stream buffer iterators take the bytes as they are, without skipping white space. A file
        // that cannot be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static CommandLineAnswer check(const std::string& path) {
        // Goes in through the command line's own parser, with the program name first as in argv.
        // An answer means that the arguments were dealt with there and no game is to be started.
        const std::optional<CommandLineAnswer> answer =
            ReadCommandLine({"kuvaro", "--check-replay", QString::fromStdString(path)}).answer;
        EXPECT_TRUE(answer);
        return answer ? *answer : CommandLineAnswer{};
    }

    QTemporaryDir folder_;
};

TEST_F(ReplayCheckTest, PrintsTheBonusAndSecondsItReproduces) {
    const GameRecord record = AGameThatEndedByItself();
    const std::string path = write("game.kuvaro-replay", ReplayFileBytes(record));
    const CommandLineAnswer answer = check(path);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.standardOutput, QStringLiteral("bonus %1, seconds %2\n")
                                         .arg(record.Outcome.Bonus)
                                         .arg(record.Outcome.Seconds));
    EXPECT_TRUE(answer.standardError.isEmpty());
}

TEST_F(ReplayCheckTest, RefusesWithOneLineAndChangesNothing) {
    GameRecord edited = AGameThatEndedByItself();
    // The raised bonus is written out as part of a complete replay, so only playing the moves
    // again can show that the claim does not hold.
    edited.Outcome.Bonus += 10;
    std::vector<uint8_t> cut = ReplayFileBytes(edited);
    // The half file is cut from the record with the raised bonus, yet the expected reason is the
    // cut: the missing bytes are reported, not the score.
    cut.resize(cut.size() / 2);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;
    } cases[] = {
        {"edited.kuvaro-replay", ReplayFileBytes(edited),
         "the replay does not reproduce the score it claims"},
        {"cut.kuvaro-replay", cut, "the replay is cut short"},
        {"notes.txt", {'h', 'i', '\n'}, "not a Kuvaro replay"},
    };
    for (const auto& c : cases) {
        const std::string path = write(c.name, c.bytes);
        const CommandLineAnswer answer = check(path);
        EXPECT_EQ(answer.exitStatus, 1) << c.name;
        EXPECT_TRUE(answer.standardOutput.isEmpty()) << c.name;
        EXPECT_EQ(answer.standardError,
                  QStringLiteral("kuvaro: %1: %2\n").arg(QString::fromStdString(path), c.why));
        EXPECT_EQ(read(path), c.bytes) << c.name;
    }
    // Each case wrote one file under its own name, so a count of three shows that the checks left
    // no extra file beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path().toStdString()),
                            std::filesystem::directory_iterator()),
              3);
}

TEST_F(ReplayCheckTest, AFileThatCannotBeReadIsSaidSo) {
    const CommandLineAnswer answer = check(folder_.filePath("missing").toStdString());
    EXPECT_EQ(answer.exitStatus, 1);
    // Only the end of the message is compared, which is the system's text for a missing file.
    EXPECT_TRUE(answer.standardError.endsWith(QStringLiteral(": No such file or directory\n")));
}

}  // namespace
}  // namespace kuvaro
