/*
 * Loads a file into memory with plain system calls and works out from BMP headers how long such a
 * file should be. Loading checks the path, opens it, checks the open descriptor again and then
 * reads to the end; every failure leaves by an exception from RefusePicture. The length
 * calculation touches only bytes already in memory, and answers 0 instead of throwing.
 */
#include "view/PictureFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "view/PictureReading.h"
#include "view/Scene.h"

namespace kuvaro {

namespace {

// The largest usable picture, 32 bits a pixel, and room for its headers.
constexpr qint64 kLargestPictureFile =
    qint64{LargestPictureSide} * LargestPictureSide * 4 + (qint64{1} << 20);

// Owns the descriptor, so it is closed even when a check or a read throws. A negative one, from a
// failed open, is left alone.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Run on the path and again on the descriptor, since the path may name something else by the time
// it is opened. The size limit comes to 65 MiB.
void RequireRegularFile(const struct stat& status, const std::string& fullPath) {
    if (!S_ISREG(status.st_mode))
        RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a regular file"));
    if (status.st_size > kLargestPictureFile)
        RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture"));
}

// Gathers however many bytes each read gives until one gives 0, the end of the file. The limit is
// tested after each append, so at most one buffer of 65,536 bytes goes beyond it.
QByteArray ReadAll(int fd, const std::string& fullPath) {
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture"));
        if (got == 0) return bytes;
        bytes.append(buffer, got);
        // The file may have grown since it was looked at.
        if (bytes.size() > kLargestPictureFile)
            RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture"));
    }
}

// Starts at the highest byte, so 36 00 00 00 gives 54. The caller must have checked that four
// bytes exist at this offset. The cast keeps bytes above 127 from being sign-extended.
uint32_t Little32(const QByteArray& bytes, qsizetype at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint16_t Little16(const QByteArray& bytes, qsizetype at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                 (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// BI_RGB, BI_BITFIELDS and BI_ALPHABITFIELDS: rows of a fixed length.
bool UncompressedRows(uint32_t compression) {
    return compression == 0 || compression == 3 || compression == 6;
}

// BI_RLE8 and BI_RLE4.
bool RunLengthCoded(uint32_t compression) {
    return compression == 1 || compression == 2;
}

}  // namespace

void RefusePicture(const std::string& fullPath, const char* reason) {
    throw PictureError(fullPath, QCoreApplication::translate("Picture", reason).toStdString());
}

QByteArray ReadPictureFile(const std::string& fileName, const std::string& fullPath) {
    // Looked at before it is opened, so that a pipe is never opened at all.
    struct stat status {};
    if (::stat(fileName.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "file not found"));
        RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture"));
    }
    RequireRegularFile(status, fullPath);
    // Should a pipe have taken the file's place since the check, O_NONBLOCK keeps the open from
    // waiting for a writer.
    const OpenFile file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0) {
        if (errno == ENOENT)
            RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "file not found"));
        RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture"));
    }
    // Whatever was opened must still be a regular file.
    if (::fstat(file.fd(), &status) != 0)
        RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture"));
    RequireRegularFile(status, fullPath);
    return ReadAll(file.fd(), fullPath);
}

// Works on the text alone, without resolving links: "/a/b/../c/" becomes "/a/c". The root keeps
// its slash, and the path comes back unchanged if it cannot be made absolute.
std::string AbsoluteCleanPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    std::string clean = absolute.lexically_normal().string();
    if (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    return clean;
}

qint64 PromisedBmpLength(const QByteArray& bytes) {
    constexpr qsizetype kFileHeader = 14;
    // The 18 bytes cover the file header and the info header's size field, both read next.
    if (bytes.size() < kFileHeader + 4 || !bytes.startsWith("BM")) return 0;
    const qint64 pixelsAt = Little32(bytes, 10);
    const uint32_t infoSize = Little32(bytes, kFileHeader);
    int64_t width = 0;
    int64_t height = 0;
    int bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    if (infoSize == 12 && bytes.size() >= kFileHeader + 12) {
        // The old OS/2 header: sizes of 16 bits, never compressed.
        width = Little16(bytes, 18);
        height = Little16(bytes, 20);
        bitsPerPixel = Little16(bytes, 24);
    } else if (infoSize >= 40 && bytes.size() >= kFileHeader + 40) {
        width = static_cast<int32_t>(Little32(bytes, 18));
        // A negative height marks rows stored top first. Widening before abs keeps the lowest
        // 32-bit value from overflowing.
        height = std::abs(static_cast<int64_t>(static_cast<int32_t>(Little32(bytes, 22))));
        bitsPerPixel = Little16(bytes, 28);
        compression = Little32(bytes, 30);
        imageSize = Little32(bytes, 34);
    } else {
        return 0;
    }
    // These bounds also keep the row arithmetic below well within 64 bits.
    if (width <= 0 || width > LargestPictureSide || height > LargestPictureSide) return 0;
    if (UncompressedRows(compression)) {
        // Rows are padded to whole groups of 32 bits: 5 pixels of 24 bits make 120 bits, rounded
        // up to 128, so 16 bytes.
        const int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        return pixelsAt + rowBytes * height;
    }
    // Run-length rows vary in length, so only the header's own image size can tell; when that is
    // 0, the answer is too.
    if (RunLengthCoded(compression) && imageSize > 0) return pixelsAt + imageSize;
    return 0;
}

}  // namespace kuvaro
