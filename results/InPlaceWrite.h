#pragma once

#include <string_view>

#include "results/FileCalls.h"
#include "results/FileDescriptor.h"

namespace kuvaro {

// Writes text over the file open in fd (for reading and writing) and closes it:
// the save where no new file can be made beside the file (a folder the player
// may not write). The old table is never lost: the room is reserved before any
// byte changes, a failure at any step leaves the file byte for byte as it was,
// and a kill between any two of its system calls leaves the old table or the
// new one, never an empty or cut file. Gives 0 or the error number of the step
// that failed.
int WriteInPlace(FileDescriptor fd, std::string_view text, FileCalls& calls = SystemFileCalls());

}  // namespace kuvaro
