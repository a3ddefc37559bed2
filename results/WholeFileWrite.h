#pragma once

#include <string>
#include <string_view>

namespace kuvaro {

// Replaces the file at path with text, whole or not at all: the text goes to
// temporaryPath (same directory), is flushed to the disk and then renamed over
// path. Returns 0, or the error number of the step that failed; on failure the
// old file is untouched and the temporary file is removed.
int WriteWholeFile(const std::string& path, const std::string& temporaryPath,
                   std::string_view text);

}  // namespace kuvaro
