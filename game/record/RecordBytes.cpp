/*
 * Encodes numbers and text into bytes, decodes them, and computes a checksum. The reader's methods
 * all come down to byte() and bytes(), which check the bounds. The first failure sticks, so a
 * caller may read several values and test failed() once at the end.
 */
#include "RecordBytes.h"

#include <array>

namespace kuvaro {

void ByteWriter::unsignedNumber(uint64_t value) {
    // 300 becomes 0xAC 0x02: the low seven bits with the top bit set for more to come, then the
    // rest.
    while (value >= 0x80) {
        out_.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(value));
}

void ByteWriter::signedNumber(int64_t value) {
    const uint64_t bits = static_cast<uint64_t>(value);
    // 0, -1, 1, -2 become 0, 1, 2, 3: the sign moves to the lowest bit.
    unsignedNumber((bits << 1) ^ (value < 0 ? ~uint64_t{0} : 0));
}

void ByteWriter::text(std::string_view text) {
    unsignedNumber(text.size());
    bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void ByteWriter::littleEndian(uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i)
        out_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint8_t ByteReader::byte() {
    if (failed_ || position_ >= size_) {
        failed_ = true;
        return 0;
    }
    return data_[position_++];
}

uint64_t ByteReader::unsignedNumber() {
    uint64_t value = 0;
    // Shifts run from 0 to 63, so at most ten bytes are read; if the tenth still asks for more,
    // the number fails.
    for (int shift = 0; shift < 64; shift += 7) {
        const uint8_t next = byte();
        if (failed_) return 0;
        value |= uint64_t{next & 0x7Fu} << shift;
        if ((next & 0x80) == 0) return value;
    }
    failed_ = true;
    return 0;
}

int64_t ByteReader::signedNumber() {
    const uint64_t bits = unsignedNumber();
    // 3 gives 1 with all bits flipped, which is -2.
    return static_cast<int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

int32_t ByteReader::numberWithin(int64_t low, int64_t high) {
    const int64_t value = signedNumber();
    if (value < low || value > high) {
        failed_ = true;
        return 0;
    }
    return static_cast<int32_t>(value);
}

std::string ByteReader::text(std::size_t maxBytes) {
    const uint64_t size = unsignedNumber();
    // Checked before the cast and the copy, so a damaged length cannot ask for a huge string.
    if (size > maxBytes) {
        failed_ = true;
        return {};
    }
    const uint8_t* start = bytes(static_cast<std::size_t>(size));
    if (start == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(start), static_cast<std::size_t>(size));
}

const uint8_t* ByteReader::bytes(std::size_t size) {
    // Written as a subtraction because position_ + size could wrap; position_ never exceeds size_,
    // so this cannot.
    if (failed_ || size > size_ - position_) {
        failed_ = true;
        return nullptr;
    }
    const uint8_t* start = data_ + position_;
    position_ += size;
    return start;
}

uint64_t ByteReader::littleEndian(int byteCount) {
    uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value |= uint64_t{byte()} << (8 * i);
    return failed_ ? 0 : value;
}

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // Runs one byte value through eight single-bit steps, so that Crc32 can take a whole byte
        // per lookup.
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

uint32_t Crc32(const uint8_t* data, std::size_t size) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    // All ones at the start and flipped at the end, so empty input gives 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace kuvaro
