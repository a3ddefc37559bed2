#include "results/FileErrorText.h"

#include <cerrno>

namespace kuvaro {

std::string FileErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return "File not found";
        // A directory or a read-only mount where the file should be is refused
        // access like a protected file.
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return "File access denied";
        case ENOSPC:
        case EDQUOT:
            return "Disk full";
        default:
            return "I/O error " + std::to_string(errorNumber);
    }
}

}  // namespace kuvaro
