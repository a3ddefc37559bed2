#include "results/InPlaceWrite.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>

#include "results/ResultsLines.h"

namespace kuvaro {

namespace {

constexpr std::size_t kReadChunk = std::size_t{64} << 10;

// Makes the call again for as long as a signal interrupts it.
template <typename Call>
auto Retried(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// One rewrite of a file in place, keeping the old bytes to put them back.
//
// A kill is safe at every boundary between system calls: up to the one write
// of the new table the file reads as the old table, from then on as the new.
// Within that one call the kernel copies the bytes page by page, so a kill
// inside it could still cut a table longer than a page; a real table is a few
// hundred bytes. A write the kernel cuts short (a file size limit, or a disk
// full despite the reservation, as on a copy-on-write file system) leaves the
// file part new until the next write finishes the table or puts the old back.
class InPlaceRewrite {
public:
    InPlaceRewrite(int fd, FileCalls& calls) : fd_(fd), calls_(calls) {}

    int ReadOld();
    int ReserveRoomFor(std::string_view text);
    int Replace(std::string_view text);

private:
    off_t OldLength() const { return static_cast<off_t>(old_.size()); }
    int WriteAt(std::string_view bytes, off_t offset);
    int Shorten(off_t length);
    int Flush();
    int ReserveByPadding(off_t length);
    void RestoreOld();

    int fd_;
    FileCalls& calls_;
    std::string old_;
    off_t size_ = 0;  // the file's length, as this rewrite has left it
};

int InPlaceRewrite::ReadOld() {
    for (;;) {
        const std::size_t had = old_.size();
        old_.resize(had + kReadChunk);
        const ssize_t got = Retried([&] {
            return calls_.Pread(fd_, old_.data() + had, kReadChunk, static_cast<off_t>(had));
        });
        const int error = errno;
        old_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0) return error;
        if (got == 0) break;
    }
    size_ = OldLength();
    return 0;
}

// The room is taken before any byte changes, so that a full disk shows while
// the file still holds the old table: the longer of the two tables, and a byte
// for the byte 26 that may follow the old table when it is put back. The room
// past the end of the file is reserved without changing its length; where the
// file system cannot do that, padding of byte 26 after the old bytes takes it.
int InPlaceRewrite::ReserveRoomFor(std::string_view text) {
    const auto length = static_cast<off_t>(std::max(old_.size(), text.size()) + 1);
    if (Retried([&] { return calls_.Fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, length); }) == 0) {
        return 0;
    }
    if (errno != EOPNOTSUPP) return errno;
    return ReserveByPadding(length);
}

int InPlaceRewrite::ReserveByPadding(off_t length) {
    if (length <= size_) return 0;
    const int error =
        WriteAt(std::string(static_cast<std::size_t>(length - size_), kEndOfFile), size_);
    // Back to the old length: the file is again byte for byte the old one.
    if (error != 0) Shorten(OldLength());
    return error;
}

// The new table goes over the old in one write, followed by byte 26 where it
// is shorter than the file, so that what is left of the old table is never
// read as further rows. Then the file is cut to the new length and flushed.
// A failure on the way puts the old bytes back.
int InPlaceRewrite::Replace(std::string_view text) {
    const auto newLength = static_cast<off_t>(text.size());
    std::string flip(text);
    if (newLength < size_) flip += kEndOfFile;
    int error = WriteAt(flip, 0);
    if (error == 0 && size_ > newLength) error = Shorten(newLength);
    if (error == 0) error = Flush();
    if (error != 0) RestoreOld();
    return error;
}

// In the same order as the rewrite, so that a kill on the way back also leaves
// one whole table. Best effort: the error that led here is the one reported.
void InPlaceRewrite::RestoreOld() {
    std::string back = old_;
    if (size_ > OldLength()) back += kEndOfFile;
    if (WriteAt(back, 0) != 0) return;
    if (size_ > OldLength() && Shorten(OldLength()) != 0) return;
    Flush();
}

// Writes all of bytes; a write that stops short goes on where it stopped.
int InPlaceRewrite::WriteAt(std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written =
            Retried([&] { return calls_.Pwrite(fd_, bytes.data(), bytes.size(), offset); });
        if (written < 0) return errno;
        // A write that takes nothing would be made again for ever.
        if (written == 0) return EIO;
        offset += written;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        size_ = std::max(size_, offset);
    }
    return 0;
}

int InPlaceRewrite::Shorten(off_t length) {
    if (Retried([&] { return calls_.Ftruncate(fd_, length); }) != 0) return errno;
    size_ = length;
    return 0;
}

int InPlaceRewrite::Flush() {
    return Retried([&] { return calls_.Fsync(fd_); }) == 0 ? 0 : errno;
}

}  // namespace

int WriteInPlace(FileDescriptor fd, std::string_view text, FileCalls& calls) {
    // Two copies of the game saving at once take turns; otherwise one could
    // cut the file to its own length just after the other wrote a longer
    // table. Where the file system has no locks, the save goes on without.
    Retried([&] { return calls.Flock(fd.get(), LOCK_EX); });
    InPlaceRewrite rewrite(fd.get(), calls);
    int error = rewrite.ReadOld();
    if (error == 0) error = rewrite.ReserveRoomFor(text);
    if (error == 0) error = rewrite.Replace(text);
    // The table is flushed by now. Linux frees the descriptor even when close
    // reports an error, so nothing could be put back after one.
    calls.Close(fd.release());
    return error;
}

}  // namespace kuvaro
