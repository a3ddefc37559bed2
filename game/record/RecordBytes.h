#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kuvaro {

// The bytes of records and replay files: unsigned numbers as base-128
// varints (seven bits a byte, low bits first), signed ones zigzagged first,
// so that small numbers of either sign take one byte.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void byte(uint8_t value) { out_.push_back(value); }
    void unsignedNumber(uint64_t value);
    void signedNumber(int64_t value);
    void text(std::string_view text);
    void bytes(const uint8_t* data, std::size_t size) {
        out_.insert(out_.end(), data, data + size);
    }
    void littleEndian(uint64_t value, int byteCount);

private:
    std::vector<uint8_t>& out_;
};

// Reads what ByteWriter wrote. A read past the end, or a number too long for
// its type, fails the reader for good: every read after it gives 0 and
// failed() tells.
class ByteReader {
public:
    ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return position_ >= size_; }
    bool failed() const { return failed_; }
    std::size_t position() const { return position_; }
    std::size_t left() const { return failed_ ? 0 : size_ - position_; }

    uint8_t byte();
    uint64_t unsignedNumber();
    int64_t signedNumber();
    // A number that must lie in low..high, as an int32_t.
    int32_t numberWithin(int64_t low, int64_t high);
    // A text of at most maxBytes bytes.
    std::string text(std::size_t maxBytes);
    // The next size bytes, in place.
    const uint8_t* bytes(std::size_t size);
    uint64_t littleEndian(int byteCount);
    void fail() { failed_ = true; }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// The CRC-32 of zlib and PNG (polynomial 0xEDB88320).
uint32_t Crc32(const uint8_t* data, std::size_t size);

}  // namespace kuvaro
