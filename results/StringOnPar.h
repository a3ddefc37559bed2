#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "results/ResultsBook.h"

namespace kuvaro {

// Cuts a line at its commas into name, bonus, seconds and spare. Missing pieces
// are empty; whatever follows the fourth comma is dropped.
ResultsRow SplitResultsLine(std::string_view line);

// Splits the line into row and checks its bonus field: a bonus without an
// integer value gives the error text. The row is stored either way, so that a
// line the player can mend by hand is saved back as it stood, not lost.
std::optional<std::string> StringOnPar(std::string_view line, ResultsRow& row);

}  // namespace kuvaro
