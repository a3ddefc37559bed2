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

// The look at the command line before anything else, so that it needs no
// display: --help and --version are answered; Qt's own options (QtOptions.h)
// are left to Qt; anything else, an unknown option or any argument, is
// refused with status 2, since the game takes no other.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments);

// Whether the player asked to start with the sound off (--mute).
bool MuteAsked(const QStringList& arguments);

// The same as the program makes it: prints the answer, if any, and returns
// the exit status.
std::optional<int> AnswerBeforeStart(int argc, char** argv);

}  // namespace kuvaro
