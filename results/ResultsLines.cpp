#include "results/ResultsLines.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include <unistd.h>

namespace kuvaro {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// Where the first CR, LF or byte 26 stands in bytes, or bytes.size(). Each
// byte is looked for with memchr, which is many times faster than a test of
// every byte: a file of one endless line is scanned at the speed of memory.
// At most nine lines are read, so the three scans a line cost stay few.
std::size_t LineBreakIn(std::string_view bytes) {
    std::size_t stop = bytes.size();
    for (const char wanted : {kCarriageReturn, kLineFeed, kEndOfFile}) {
        const void* found = std::memchr(bytes.data(), wanted, stop);
        if (found) stop = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    }
    return stop;
}

// Buffered reading of a descriptor, retried on interruption.
class ByteSource {
public:
    explicit ByteSource(int fd) : fd_(fd) {}

    // The bytes buffered but not yet taken; empty at the end of data or on an error.
    std::string_view Available() {
        if (position_ == length_) Fill();
        return {buffer_.data() + position_, length_ - position_};
    }
    void Take(std::size_t count) { position_ += count; }
    int error() const { return error_; }

private:
    void Fill() {
        position_ = length_ = 0;
        if (error_ != 0) return;
        ssize_t got;
        do {
            got = ::read(fd_, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0) error_ = errno;
        length_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    }

    int fd_;
    std::array<char, 1 << 16> buffer_{};
    std::size_t position_ = 0;
    std::size_t length_ = 0;
    int error_ = 0;
};

bool AtEndOfFile(ByteSource& source) {
    const std::string_view bytes = source.Available();
    return bytes.empty() || bytes.front() == kEndOfFile;
}

void AppendCapped(std::string& line, std::string_view bytes) {
    const std::size_t room = kMaxLineBytes - std::min(line.size(), kMaxLineBytes);
    line.append(bytes.substr(0, room));
}

// Takes the line break that ends a line: CR, LF or CR LF. Byte 26 stays for
// AtEndOfFile to see.
void TakeLineBreak(ByteSource& source) {
    const char first = source.Available().front();
    if (first == kEndOfFile) return;
    source.Take(1);
    if (first != kCarriageReturn) return;
    const std::string_view next = source.Available();
    if (!next.empty() && next.front() == kLineFeed) source.Take(1);
}

std::string ReadOneLine(ByteSource& source) {
    std::string line;
    for (std::string_view bytes = source.Available(); !bytes.empty(); bytes = source.Available()) {
        const std::size_t length = LineBreakIn(bytes);
        AppendCapped(line, bytes.substr(0, length));
        source.Take(length);
        if (length < bytes.size()) {
            TakeLineBreak(source);
            break;
        }
    }
    return line;
}

}  // namespace

ResultsLines ReadResultsLines(int fd, std::size_t maxLines) {
    ResultsLines result;
    ByteSource source(fd);
    while (result.lines.size() < maxLines && !AtEndOfFile(source)) {
        result.lines.push_back(ReadOneLine(source));
    }
    if (source.error() != 0) return {{}, source.error()};
    return result;
}

}  // namespace kuvaro
