#pragma once

#include <QString>

#include "CommandLine.h"

namespace kuvaro {

// kuvaro --check-replay FILE: plays the replay through the rules without a
// window. Status 0 and the bonus and seconds it reproduces on standard
// output, or status 1 and one line on standard error that says why it
// cannot: the file cannot be read, is no replay, is cut short, too large, of
// a newer version or other rules, damaged or edited, or does not reproduce
// the score it claims. Reads the file and nothing else.
CommandLineAnswer CheckReplayAnswer(const QString& programName, const QString& file);

}  // namespace kuvaro
