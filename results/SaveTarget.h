#pragma once

#include <string>

#include <sys/types.h>

#include "results/FileDescriptor.h"

namespace kuvaro {

// The file a save writes. When the results file is a symbolic link, the save
// writes the file the link leads to, so that the link stays as the player set
// it up; the path here is never a link.
struct SaveTarget {
    std::string path;
    FileDescriptor existing;  // the file already there, open for writing; invalid when none
    bool readable = false;    // open for reading too, as a write in place needs
    mode_t mode = 0;          // that file's permissions
};

// Finds the target of a save of path and opens the file already there for
// writing, which proves that it may be written, and for reading where it may
// be read. Gives 0 or an error number:
// EISDIR for a directory, EACCES for a pipe, a device or anything else that is
// no regular file, or the error of the open (EACCES for a read-only file).
int OpenSaveTarget(const std::string& path, SaveTarget& target);

}  // namespace kuvaro
