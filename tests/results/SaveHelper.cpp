// Saves the test table into a results directory and prints the error text, or
// "saved". The save tests start it as another user (tests run as root, which
// no permission stops) and, for a save cut short, with a limit on file sizes.
//   results_save_helper <results dir ending in "/"> [<largest file size in bytes>]
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

#include "NewTable.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s RESULTS_DIR [FILE_SIZE_LIMIT]\n", argv[0]);
        return 2;
    }
    if (argc > 2) {
        // A write beyond the limit then fails with EFBIG instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = std::strtoull(argv[2], nullptr, 10);
        const rlimit sizes{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &sizes) != 0) return 2;
    }
    kuvaro::ResultsBook book;
    book.ResultsDir = argv[1];
    book.Table = kuvaro::NewTable();
    const auto error = book.Save();
    std::printf("%s\n", error ? error->c_str() : "saved");
    return 0;
}
