#pragma once

#include <string>

namespace kuvaro {

// The report of an error that ends the program: the program's error box,
// and the same line on stderr for whoever started it from a terminal.
void reportFatalError(const std::string& error);

}  // namespace kuvaro
