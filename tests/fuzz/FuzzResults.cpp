// Feeds any bytes to the results file as the game would meet them: load with a
// record pending, merge, save, then load what was saved and save it again. The
// reader must survive every input, and whatever the game saves must read back
// to the same table and the same bytes, bad lines included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "results/IntegerValue.h"
#include "results/ResultsBook.h"
#include "results/ResultsFileText.h"

namespace {

using kuvaro::FileSafeField;
using kuvaro::ResultsBook;
using kuvaro::ResultsRow;

// Memory if it can be had: every save flushes to the disk, and a disk-backed
// directory would spend most of the run waiting for it.
std::filesystem::path ScratchParent() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Kept in plain storage so that it outlives everything that runs at exit.
char fuzzDir[256];

void RemoveFuzzDir() {
    std::error_code ignored;
    std::filesystem::remove_all(fuzzDir, ignored);
}

std::string FuzzDir() {
    if (fuzzDir[0] == '\0') {
        const std::string pattern = ScratchParent() / "kuvaro-fuzz-XXXXXX";
        if (pattern.size() >= sizeof fuzzDir) std::abort();
        pattern.copy(fuzzDir, pattern.size());
        if (::mkdtemp(fuzzDir) == nullptr) std::abort();
        std::atexit(RemoveFuzzDir);
    }
    return std::string(fuzzDir) + "/";
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names as the name dialog may hand them over, including the empty one (nothing
// pending) and ones the file format cannot hold as they stand.
std::string PlayerNameFor(std::size_t size) {
    static const char* const kNames[] = {"Ann", "", "A,B", "two\r\nlines", "end\x1a", "\xff\xfe"};
    return kNames[size % std::size(kNames)];
}

void Check(bool condition) {
    if (!condition) std::abort();
}

bool HasBadBonus(const kuvaro::ResultsTable& table) {
    for (int row = 1; row <= 8; ++row) {
        if (!kuvaro::IntegerValue(FileSafeField(table[row].bonus))) return true;
    }
    return false;
}

bool SameRowAsSaved(const ResultsRow& reread, const ResultsRow& saved) {
    return reread.name == FileSafeField(saved.name) && reread.bonus == FileSafeField(saved.bonus) &&
           reread.seconds == FileSafeField(saved.seconds) &&
           reread.spare == FileSafeField(saved.spare);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string dir = FuzzDir();
    WriteFile(dir + "stat.txt", {reinterpret_cast<const char*>(data), size});

    ResultsBook book;
    book.ResultsDir = dir;
    const std::string playerName = PlayerNameFor(size);
    std::string pendingRecordName = playerName;
    const int32_t bonus = size > 0 ? data[0] : 0;
    book.ReadResultFile({playerName, pendingRecordName, bonus, static_cast<int32_t>(size)});

    Check(!book.Save());
    const std::string saved = ReadFile(dir + "stat.txt");
    Check(saved == kuvaro::ResultsFileText(book.Table));

    // A line with a bad bonus is kept and saved back as it stood, so reading
    // what was saved fails exactly when such a line is among rows 1..8, and
    // still reads every row.
    ResultsBook reread;
    reread.ResultsDir = dir;
    std::string noName;
    std::string nothingPending;
    const bool rereadFailed = reread.ReadResultFile({noName, nothingPending, 0, 0}).has_value();
    Check(rereadFailed == HasBadBonus(book.Table));
    for (int row = 1; row <= 8; ++row)
        Check(SameRowAsSaved(reread.Table[row], book.Table[row]));
    Check(!reread.Save());
    Check(ReadFile(dir + "stat.txt") == saved);
    return 0;
}
