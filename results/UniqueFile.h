#pragma once

#include <string>
#include <string_view>

#include "results/FileDescriptor.h"

namespace kuvaro {

// Creates a new, empty file beside path (in the same directory, so that it can
// be renamed over path) under a name that nothing else has: path, ".tmp-" and
// random letters. It is created exclusively and never through a link, so
// whatever already stands there, a link, a directory or another copy's file,
// is never touched. It is locked (flock) until its descriptor is closed, which
// tells a later save cleaning up leftovers that it is still being written.
// Gives the open descriptor and the name, or an invalid descriptor and the
// error number.
FileDescriptor CreateUniqueFileBeside(const std::string& path, std::string& createdPath,
                                      int& error);

// Whether name is one that CreateUniqueFileBeside gives beside a file named
// baseName: baseName, ".tmp-" and ten letters a to z or digits.
bool IsUniqueNameFor(std::string_view baseName, std::string_view name);

}  // namespace kuvaro
