#pragma once

#include <string>

namespace kuvaro {

// The text reported for a failed file operation, from the system's error number:
// "File not found", "File access denied", "Disk full" or "I/O error <number>".
std::string FileErrorText(int errorNumber);

}  // namespace kuvaro
