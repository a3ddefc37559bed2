// Saves the test table into a results directory and prints the error text, or
// "saved". The save tests start it as another user (tests run as root, which
// no permission stops), with a limit on file sizes for a save cut short, with
// long names for a table that needs more room, under strace to stop it at a
// chosen system call, or saving again and again beside another copy.
//   results_save_helper <results dir ending in "/"> [--limit=<largest file size in bytes>]
//                       [--name=<name of every row>] [--rounds=<saves one after another>]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/resource.h>

#include "NewTable.h"

namespace {

struct Options {
    const char* dir = nullptr;
    rlim_t fileSizeLimit = 0;
    std::string rowName = "New";
    long rounds = 1;
};

bool Parse(int argc, char** argv, Options& options) {
    if (argc < 2) return false;
    options.dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto valueOf = [&](std::string_view option) {
            return argument.substr(0, option.size()) == option ? argv[i] + option.size() : nullptr;
        };
        if (const char* limit = valueOf("--limit=")) {
            options.fileSizeLimit = std::strtoull(limit, nullptr, 10);
        } else if (const char* name = valueOf("--name=")) {
            options.rowName = name;
        } else if (const char* rounds = valueOf("--rounds=")) {
            options.rounds = std::strtol(rounds, nullptr, 10);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s RESULTS_DIR [--limit=BYTES] [--name=NAME] [--rounds=N]\n",
                     argv[0]);
        return 2;
    }
    if (options.fileSizeLimit != 0) {
        // A write beyond the limit then fails with EFBIG instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit sizes{options.fileSizeLimit, options.fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &sizes) != 0) return 2;
    }
    kuvaro::ResultsBook book;
    book.ResultsDir = options.dir;
    book.Table = kuvaro::NewTable(options.rowName);
    // The first error ends the rounds: it is what the test wants to see.
    std::optional<std::string> error;
    for (long round = 0; round < options.rounds && !error; ++round)
        error = book.Save();
    std::printf("%s\n", error ? error->c_str() : "saved");
    return 0;
}
