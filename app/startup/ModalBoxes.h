#pragma once

#include <string>

namespace kuvaro {

// The report of an error that ends the program: the same line on stderr for
// whoever started it from a terminal, and the program's error box where the
// platform shows windows.
void reportFatalError(const std::string& error);

}  // namespace kuvaro
