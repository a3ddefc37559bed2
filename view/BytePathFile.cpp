/*
 * Opens files and cleans paths given as raw bytes, going through a POSIX descriptor instead of
 * Qt's text names.
 */
#include "view/BytePathFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace kuvaro {

bool OpenByBytes(QFile& file, const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    // On success the QFile owns the descriptor and closes it; on failure it is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::string AbsoluteCleanPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    std::string clean = absolute.lexically_normal().string();
    // "/a/b/" becomes "/a/b", while the root "/" stays.
    if (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    return clean;
}

}  // namespace kuvaro
