// A game being kept is killed at each of its calls that may change the disk
// or its open files, in turn: the
// old history or the new one stands, readable, every replay file it names is
// there and whole, and no replay file is ever cut short. The next game is
// kept as usual.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "HistoryFolder.h"
#include "RandomPlay.h"
#include "game/record/ReplayFile.h"
#include "results/HistoryStore.h"

namespace kuvaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* Strace = "/usr/bin/strace";
constexpr const char* CallsTraced = "%file,%desc,getppid";
constexpr int Latest = 3;

struct Call {
    std::string name;
    int occurrence;  // of that call since the program started, from 1
};

int RunProgram(const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stderr);
        // The leak checker of a sanitizer build cannot run under a tracer.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

bool Killed(int status) {
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
           (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
}

// Calls that only look: a kill at one leaves the disk as a kill at the call
// after it does, so they are passed over (the trust rules' walk makes dozens).
bool OnlyLooks(const std::string& call) {
    return call == "newfstatat" || call == "fstat" || call == "lstat" || call == "stat" ||
           call == "statx" || call == "getdents64" || call == "read" || call == "pread64" ||
           call == "lseek" || call == "fcntl" || call == "readlink" || call == "readlinkat";
}

// The calls the helper makes once its keeping has begun, from a trace.
std::vector<Call> CallsAfterTheMark(const std::string& log) {
    std::ifstream in(log);
    std::map<std::string, int> seen;
    std::vector<Call> calls;
    bool marked = false;
    for (std::string line; std::getline(in, line);) {
        const std::size_t open = line.find('(');
        if (open == std::string::npos || line.starts_with("---") || line.starts_with("+++"))
            continue;
        std::string name = line.substr(0, open);
        if (const std::size_t space = name.rfind(' '); space != std::string::npos)
            name = name.substr(space + 1);
        const int occurrence = ++seen[name];
        if (name == "getppid") {
            marked = true;
            continue;
        }
        if (marked && !OnlyLooks(name)) calls.push_back({name, occurrence});
    }
    return calls;
}

class HistoryKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::access(Strace, X_OK) != 0) GTEST_SKIP() << "no strace";
#ifdef __SANITIZE_ADDRESS__
        // What a kill leaves on the disk is the same in every build; the
        // sanitizers' start-up in each of dozens of runs is not worth it.
        GTEST_SKIP() << "run by the main build";
#endif
        const std::vector<uint8_t> bytes = ReplayFileBytes(PlayAtRandom(3, 300).front().record);
        replay_ = bytes;
        replayFile_ = work_.dir() + "game.kuvaro-replay";
        work_.write("game.kuvaro-replay", std::string(bytes.begin(), bytes.end()));
        // Three games already, so that the new one also takes the oldest
        // away with its replay.
        for (int i = 0; i < Latest; ++i)
            KeepGame(prepared_.dir(), SomeGame(1'700'000'000 + i * 100, i), bytes, Latest);
        oldHistory_ = prepared_.read("history.txt");
    }

    // A fresh copy of the prepared folder.
    std::string FreshCopy(int n) const {
        const std::string copy = work_.dir() + "copy" + std::to_string(n);
        fs::copy(prepared_.dir(), copy, fs::copy_options::recursive);
        return copy;
    }

    std::vector<std::string> Keep(const std::string& dir) const {
        return {KUVARO_KEEP_HELPER, dir, replayFile_, std::to_string(Latest)};
    }

    // The history and the replay files as a kill may leave them.
    void ExpectWholeOldOrNew(const std::string& dir, const std::string& label) const {
        std::ifstream in(dir + "/history.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const HistoryReading reading = ParseHistory(text.str());
        EXPECT_EQ(reading.trouble, HistoryTrouble::None) << label;
        EXPECT_EQ(reading.linesPassedOver, 0u) << label;
        const bool old = text.str() == oldHistory_;
        const bool isNew = reading.history.size() == static_cast<std::size_t>(Latest) &&
                           reading.history.back().Bonus == 77;
        EXPECT_TRUE(old || isNew) << label << ": " << text.str();
        for (const HistoryEntry& entry : reading.history) {
            const ReplayFileReading replay = ReadReplayFile(dir + "/replays/" + entry.Replay);
            EXPECT_EQ(replay.error, 0) << label << ": " << entry.Replay;
        }
        for (const fs::directory_entry& file : fs::directory_iterator(dir + "/replays")) {
            const std::string name = file.path().filename().string();
            if (!name.ends_with(".kuvaro-replay")) continue;
            const ReplayFileReading replay = ReadReplayFile(file.path().string());
            EXPECT_EQ(replay.reading.refusal, ReplayRefusal::None) << label << ": " << name;
        }
    }

    HistoryFolder work_;
    HistoryFolder prepared_;
    std::string replayFile_;
    std::vector<uint8_t> replay_;
    std::string oldHistory_;
};

TEST_F(HistoryKillTest, LeavesTheOldHistoryOrTheNewAtEveryCall) {
    const std::string dry = FreshCopy(0);
    const std::string log = work_.dir() + "trace.log";
    std::vector<std::string> traced = {
        Strace, "-f", "-qq", "-o", log, "-e", std::string("trace=") + CallsTraced};
    for (const std::string& argument : Keep(dry))
        traced.push_back(argument);
    const int dryStatus = RunProgram(traced);
    ASSERT_TRUE(WIFEXITED(dryStatus) && WEXITSTATUS(dryStatus) == 0) << "strace cannot trace here";
    const std::vector<Call> calls = CallsAfterTheMark(log);
    ASSERT_GT(calls.size(), 10u);

    int n = 1;
    for (const Call& call : calls) {
        const std::string label = call.name + " #" + std::to_string(call.occurrence);
        const std::string dir = FreshCopy(n++);
        std::vector<std::string> killing = {
            Strace,
            "-f",
            "-qq",
            "-o",
            "/dev/null",
            "-e",
            "trace=" + call.name,
            "-e",
            "inject=" + call.name + ":signal=SIGKILL:when=" + std::to_string(call.occurrence)};
        for (const std::string& argument : Keep(dir))
            killing.push_back(argument);
        ASSERT_TRUE(Killed(RunProgram(killing))) << "never reached " << label;
        ExpectWholeOldOrNew(dir, label);
        // And the next game is kept after it.
        const KeptGame next = KeepGame(dir + "/", SomeGame(1'800'000'100, 78), replay_, Latest);
        EXPECT_TRUE(next.fine()) << "after " << label << ": " << next.error << " at " << next.where;
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace kuvaro
