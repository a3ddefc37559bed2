#pragma once

#include <string>
#include <string_view>

namespace kuvaro {

// The directory of the program file, with its trailing "/", where the results
// file lives. A path without any "/" gives "" (the current directory).
std::string ResultsDirFromProgramPath(std::string_view programPath);

}  // namespace kuvaro
