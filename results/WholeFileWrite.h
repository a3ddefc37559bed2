#pragma once

#include <string>
#include <string_view>

namespace kuvaro {

// Replaces the file at path with text, whole or not at all. The text goes to a
// new file of a unique name beside the file, is flushed to the disk and then
// renamed over it; on failure the old file is untouched and the new one removed.
// A symbolic link at path is followed: the file it leads to is replaced, beside
// itself, and the link stays. A file that is there but may not be written
// (read-only) is refused, and so is anything that is no regular file.
//
// Where no new file can be made (a folder the player may not write) but the
// file itself may be read and written, the text is written into the file in
// place (see WriteInPlace): a failure leaves the old file byte for byte, and a
// kill between any two of its system calls the old table or the new one.
//
// Temporary files that saves killed before their rename left beside the file
// are removed first, once they are a few minutes old (see RemoveStaleLeftovers).
//
// Returns 0 or the error number of the step that failed.
int WriteWholeFile(const std::string& path, std::string_view text);

// Creates the file at path holding text, only if nothing stands there yet: it
// is created exclusively and never through a link, so an existing file (or a
// link, or another copy's file made a moment before) is never touched.
// Returns 0 or the error number (EEXIST when something stands there).
int CreateNewFile(const std::string& path, std::string_view text);

}  // namespace kuvaro
