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

// The first look, before any window system is needed: --help and --version
// are answered here, so that they work without a display. Anything else,
// Qt's own options included, waits for the second look.
std::optional<CommandLineAnswer> AnswerInformationRequest(const QStringList& arguments);

// The second look, at what is left once QApplication has taken Qt's own
// options (-platform, -style...): the game takes no other option and no
// argument, so anything left is refused with status 2.
std::optional<CommandLineAnswer> RefuseLeftoverArguments(const QStringList& arguments);

// Whether the player asked to start with the sound off (--mute).
bool MuteAsked(const QStringList& arguments);

// Both looks as the program makes them: prints the answer, if any, and
// returns the exit status.
std::optional<int> AnswerBeforeStart(int argc, char** argv);
std::optional<int> RefuseAfterStart();

}  // namespace kuvaro
