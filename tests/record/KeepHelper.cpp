// Keeps one game into a results folder, as the game's keeping thread does:
// the program a test kills at each of its calls.
// Usage: history_keep_helper RESULTS_DIR REPLAY_FILE LATEST
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "HistoryFolder.h"
#include "results/HistoryStore.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    std::ifstream in(argv[2], std::ios::binary);
    const std::vector<uint8_t> replay{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
    // The mark in the trace where the keeping begins: the calls before it
    // are the program's start.
    ::getppid();
    const kuvaro::KeptGame kept =
        kuvaro::KeepGame(std::string(argv[1]) + "/", kuvaro::SomeGame(1'800'000'000, 77), replay,
                         std::stoul(argv[3]));
    return kept.fine() ? 0 : 1;
}
