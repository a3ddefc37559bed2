#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "results/ResultsBook.h"

namespace kuvaro {

// Cuts a line at its commas into name, bonus, seconds and spare. Missing pieces
// are empty; whatever follows the fourth comma is dropped.
ResultsRow SplitResultsLine(std::string_view line);

// Splits the line into row. A bonus field without an integer value leaves row
// untouched and returns the error text.
std::optional<std::string> StringOnPar(std::string_view line, ResultsRow& row);

}  // namespace kuvaro
