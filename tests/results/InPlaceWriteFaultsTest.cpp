// Fault injection at every system call of the in-place save, through its seam.
// For each call, by its place in the order the save makes them, the failures
// it meets for real: a save that fails leaves the old file byte for byte and
// reports the error of the step that failed; one that gets over the fault
// writes the new table. Between any two calls the file reads as the old rows
// or as the new ones, as a kill there would leave it.
// KUVARO_FAULT_TABLE=1 prints every case with what the file held after it.
#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <map>
#include <vector>

#include "NewTable.h"
#include "ResultsDirFixture.h"
#include "results/FileErrorText.h"
#include "results/InPlaceWrite.h"
#include "results/ResultsLines.h"

namespace kuvaro {
namespace {

using Lines = std::vector<std::string>;

enum class Call { Flock, Pread, Fallocate, Pwrite, Ftruncate, Fsync, Close };

const char* NameOf(Call call) {
    static constexpr const char* kNames[] = {"flock",     "pread", "fallocate", "pwrite",
                                             "ftruncate", "fsync", "close"};
    return kNames[static_cast<int>(call)];
}

// What one call meets in place of its normal run.
struct Injected {
    enum Kind { Fails, Interrupted, StopsShort } kind;
    int error = 0;  // the error of Fails
};

Injected Fail(int error) {
    return {Injected::Fails, error};
}
constexpr Injected kInterrupted{Injected::Interrupted};
constexpr Injected kStopsShort{Injected::StopsShort};  // reads or writes half its bytes

Lines LinesIn(const std::string& path) {
    return ReadResultsFile(path, 9).lines;
}

// The system's calls, but for the faults injected at chosen places in the
// order of calls. Before each call it reads the file as the game would.
class ScriptedCalls : public FileCalls {
public:
    ScriptedCalls(std::string path, bool canReserve, std::vector<Lines> wholeTables)
        : path_(std::move(path)), canReserve_(canReserve), wholeTables_(std::move(wholeTables)) {}

    std::vector<Call> made;                  // every call, in order
    std::map<std::size_t, Injected> faults;  // by the place in made
    std::vector<std::size_t> neitherTable;   // places before which the file read as neither

    int Flock(int fd, int operation) override {
        return Make(Call::Flock, [&](bool) { return FileCalls::Flock(fd, operation); });
    }
    ssize_t Pread(int fd, void* buffer, std::size_t count, off_t offset) override {
        return Make(Call::Pread, [&](bool half) {
            return FileCalls::Pread(fd, buffer, Part(count, half), offset);
        });
    }
    int Fallocate(int fd, int mode, off_t offset, off_t length) override {
        return Make(Call::Fallocate, [&](bool) {
            if (canReserve_) return FileCalls::Fallocate(fd, mode, offset, length);
            errno = EOPNOTSUPP;
            return -1;
        });
    }
    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override {
        const ssize_t written = Make(Call::Pwrite, [&](bool half) {
            return FileCalls::Pwrite(fd, buffer, Part(count, half), offset);
        });
        // A whole write finishes the table cut short, or puts the old one back.
        if (written == static_cast<ssize_t>(count)) cutShort_ = false;
        return written;
    }
    int Ftruncate(int fd, off_t length) override {
        return Make(Call::Ftruncate, [&](bool) { return FileCalls::Ftruncate(fd, length); });
    }
    int Fsync(int fd) override {
        return Make(Call::Fsync, [&](bool) { return FileCalls::Fsync(fd); });
    }
    int Close(int fd) override {
        return Make(Call::Close, [&](bool) { return FileCalls::Close(fd); });
    }

    // A kill now: the file must read as one whole table.
    void CheckBoundary() {
        const Lines now = LinesIn(path_);
        if (std::find(wholeTables_.begin(), wholeTables_.end(), now) == wholeTables_.end())
            neitherTable.push_back(made.size());
    }

private:
    static std::size_t Part(std::size_t count, bool half) { return half ? (count + 1) / 2 : count; }

    template <typename Real>
    auto Make(Call call, Real real) -> decltype(real(false)) {
        // After a write cut short the file is part new, part old until a later
        // write finishes or undoes it: a kill there is not kept from cutting it.
        if (!cutShort_) CheckBoundary();
        const auto fault = faults.find(made.size());
        made.push_back(call);
        if (fault == faults.end()) return real(false);
        switch (fault->second.kind) {
            case Injected::Fails:
                errno = fault->second.error;
                return decltype(real(false)){-1};
            case Injected::Interrupted:
                errno = EINTR;
                return decltype(real(false)){-1};
            case Injected::StopsShort:
                cutShort_ = cutShort_ || call == Call::Pwrite;
                return real(true);
        }
        return real(false);
    }

    std::string path_;
    bool canReserve_;
    std::vector<Lines> wholeTables_;
    bool cutShort_ = false;
};

// A fault: what the call at its place meets, and what the calls after it meet.
struct Fault {
    const char* what;
    std::vector<Injected> steps;
    const char* error;  // the error text reported; nullptr: the save gets over it
};

std::vector<Fault> RealFaultsOf(Call call) {
    switch (call) {
        case Call::Flock:
            return {{"ENOLCK", {Fail(ENOLCK)}, nullptr}, {"EINTR", {kInterrupted}, nullptr}};
        case Call::Pread:
            return {{"EIO", {Fail(EIO)}, "I/O error 5"},
                    {"EINTR", {kInterrupted}, nullptr},
                    {"short read", {kStopsShort}, nullptr}};
        case Call::Fallocate:
            return {{"ENOSPC", {Fail(ENOSPC)}, "Disk full"},
                    {"EDQUOT", {Fail(EDQUOT)}, "Disk full"},
                    {"EIO", {Fail(EIO)}, "I/O error 5"},
                    {"EINTR", {kInterrupted}, nullptr},
                    {"EOPNOTSUPP", {Fail(EOPNOTSUPP)}, nullptr}};
        case Call::Pwrite:
            return {{"ENOSPC", {Fail(ENOSPC)}, "Disk full"},
                    {"EIO", {Fail(EIO)}, "I/O error 5"},
                    {"EFBIG", {Fail(EFBIG)}, "I/O error 27"},
                    {"EINTR", {kInterrupted}, nullptr},
                    {"short write", {kStopsShort}, nullptr},
                    {"EINTR, then a short write", {kInterrupted, kStopsShort}, nullptr},
                    {"short write, then ENOSPC", {kStopsShort, Fail(ENOSPC)}, "Disk full"}};
        case Call::Ftruncate:
            return {{"EIO", {Fail(EIO)}, "I/O error 5"}, {"EINTR", {kInterrupted}, nullptr}};
        case Call::Fsync:
            return {{"EIO", {Fail(EIO)}, "I/O error 5"}, {"ENOSPC", {Fail(ENOSPC)}, "Disk full"}};
        case Call::Close:
            // After the flush the table is on the disk; the descriptor is gone.
            return {{"EIO", {Fail(EIO)}, nullptr}};
    }
    return {};
}

struct Shape {
    const char* label;
    std::string oldText;
    std::string newText;
    bool canReserve;  // the file system reserves room (fallocate) or the save pads
};

void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.label;
}

// Eight long rows: what is left of them after the new table would be read as
// further rows if it were not cut off.
const std::string kLongOldTable = NewTableText(std::string(40, 'o'));
const std::string kShortOldTable = "Old,5,6,,\r\n,,,,\r\n";

class InPlaceFaultTest : public ResultsDirFixture, public ::testing::WithParamInterface<Shape> {
protected:
    struct Run {
        int error;
        std::string after;
        ScriptedCalls calls;
    };

    Run Save(const std::map<std::size_t, Injected>& faults) {
        const Shape& shape = GetParam();
        const std::string path = dir + "stat.txt";
        WriteFile("stat.txt", shape.oldText);
        ScriptedCalls calls(path, shape.canReserve, {LinesIn(path), LinesOf(shape.newText)});
        calls.faults = faults;
        const int error = WriteInPlace(FileDescriptor(::open(path.c_str(), O_RDWR | O_CLOEXEC)),
                                       shape.newText, calls);
        calls.CheckBoundary();
        return {error, ReadFile("stat.txt"), calls};
    }

    // The lines of text as the game's reader finds them.
    Lines LinesOf(const std::string& text) {
        WriteFile("scratch", text);
        Lines lines = LinesIn(dir + "scratch");
        std::filesystem::remove(dir + "scratch");
        return lines;
    }
};

const char* Held(const std::string& after, const Shape& shape) {
    if (after == shape.oldText) return "old, byte for byte";
    if (after == shape.newText) return "new, byte for byte";
    return "NEITHER";
}

TEST_P(InPlaceFaultTest, EveryCallMeetsItsFailures) {
    const Shape& shape = GetParam();
    const Run clean = Save({});
    ASSERT_EQ(clean.error, 0);
    ASSERT_EQ(clean.after, shape.newText);
    EXPECT_TRUE(clean.calls.neitherTable.empty());
    const bool print = std::getenv("KUVARO_FAULT_TABLE") != nullptr;

    for (std::size_t place = 0; place < clean.calls.made.size(); ++place) {
        const Call call = clean.calls.made[place];
        for (const Fault& fault : RealFaultsOf(call)) {
            SCOPED_TRACE(std::string(NameOf(call)) + " #" + std::to_string(place + 1) + ": " +
                         fault.what);
            std::map<std::size_t, Injected> faults;
            for (std::size_t step = 0; step < fault.steps.size(); ++step)
                faults.emplace(place + step, fault.steps[step]);

            const Run run = Save(faults);

            const std::string reported = run.error == 0 ? "saved" : FileErrorText(run.error);
            EXPECT_EQ(reported, fault.error ? fault.error : "saved");
            EXPECT_EQ(run.after, fault.error ? shape.oldText : shape.newText);
            EXPECT_TRUE(run.calls.neitherTable.empty())
                << "the file read as neither table before call #" << run.calls.neitherTable[0] + 1;
            if (print) {
                std::cout << shape.label << " | " << place + 1 << " " << NameOf(call) << " | "
                          << fault.what << " | " << reported << " | " << Held(run.after, shape)
                          << '\n';
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, InPlaceFaultTest,
    ::testing::Values(Shape{"NewTableShorter", kLongOldTable, NewTableText(), true},
                      Shape{"NewTableLonger", kShortOldTable, NewTableText(), true},
                      Shape{"OldFileEmpty", "", NewTableText(), true},
                      Shape{"NewTableShorterNoFallocate", kLongOldTable, NewTableText(), false},
                      Shape{"NewTableLongerNoFallocate", kShortOldTable, NewTableText(), false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kuvaro
