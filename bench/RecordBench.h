#pragma once

#include <cstddef>

namespace kuvaro {

struct RecordFigures {
    // What recording costs the window's thread: one key or tick as the
    // recorder takes it (median of rounds of many), and a whole key or tick
    // through the rules with the recorder on and off.
    double keyRecordNs = 0;
    double tickRecordNs = 0;
    double keyWithNs = 0;
    double keyWithoutNs = 0;
    double tickWithNs = 0;
    double tickWithoutNs = 0;
    // A replay file's bytes for each minute of play, over games played on
    // the virtual clock at about two keys a second.
    double bytesPerMinute = 0;
    double minutesPlayed = 0;
    int games = 0;
    // The history of 1,000 games (a tenth of them named) read from the disk
    // and added up, median of the reads.
    double historyReadMs = 0;
    std::size_t historyBytes = 0;
};

// Plays the rules on the tests' virtual clock, with the live recorder on
// and off; writes a history of 1,000 games in a folder of its own.
RecordFigures measureRecording();

}  // namespace kuvaro
