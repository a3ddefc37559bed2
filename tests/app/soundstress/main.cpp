// The game's side of the sound's stress table: its main window with its
// sound, as the program makes them, played by one row of the table (see
// StressRows.h) while tests/app/sound_stress.sh works on it from outside.
// Exits 0 when the sound came through the row, 1 with a line saying what
// went wrong, 2 when it was asked for a row it does not know.
// Usage: kuvaro_sound_stress ROW [TIMES]
//   ROW: cues-until-input-ends, cues-on-input, cues-as-the-output-closes,
//        commands-as-the-output-closes, windows-closed-while-a-cue-sounds
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "StressRows.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kuvaro_sound_stress ROW [TIMES]\n");
        return 2;
    }
    const std::string row = argv[1];
    const int times = argc > 2 ? std::atoi(argv[2]) : 1;
    std::string trouble;
    try {
        if (row == "cues-until-input-ends") {
            trouble = kuvaro::CuesUntilTheInputEnds();
        } else if (row == "cues-on-input") {
            trouble = kuvaro::CuesOnInput();
        } else if (row == "cues-as-the-output-closes") {
            trouble = kuvaro::CuesAsTheOutputCloses(times);
        } else if (row == "commands-as-the-output-closes") {
            trouble = kuvaro::CommandsAsTheOutputCloses(times);
        } else if (row == "windows-closed-while-a-cue-sounds") {
            trouble = kuvaro::WindowsClosedWhileACueSounds(times);
        } else {
            std::fprintf(stderr, "no such row: %s\n", row.c_str());
            return 2;
        }
    } catch (const std::exception& failure) {
        trouble = failure.what();
    }
    if (!trouble.empty()) {
        std::fprintf(stderr, "FAIL (%s): %s\n", row.c_str(), trouble.c_str());
        return 1;
    }
    std::printf("PASS (%s)\n", row.c_str());
    return 0;
}
