#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kuvaro {

// What the command line asks for: to go on and play, or to stop at once with
// a text printed and an exit status.
struct CommandLineAnswer {
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
};

// How the player asked this run of the game to go.
struct RunOptions {
    bool mute = false;  // --mute: the sound off for this run
};

// One reading of the command line: an answer to print and end with, or, when
// there is none, the options the game runs with.
struct CommandLineReading {
    std::optional<CommandLineAnswer> answer;
    RunOptions options;
};

// The look at the command line before anything else, so that it needs no
// display: --help and --version are answered; Qt's own options (QtOptions.h)
// are left to Qt; anything else, an unknown option or any argument, is
// refused with status 2, since the game takes no other.
CommandLineReading ReadCommandLine(const QStringList& arguments);

// The same as the program makes it: prints the answer, if any, and returns
// the exit status; otherwise sets options.
std::optional<int> AnswerBeforeStart(int argc, char** argv, RunOptions& options);

}  // namespace kuvaro
