// Feeds any bytes to the replay reader as kuvaro --check-replay and the
// replays' watcher meet them: read, and when they read as a record, played
// through the rules to its end. Each input is read twice: as it stands, and
// as the body of a file whose header and checksum are right, so that the
// fuzzer's changes reach the record itself and the rules that play it.
// Nothing may crash, hang or overflow, and a record read back must write the
// same bytes as the one it was read from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/record/RecordBytes.h"
#include "game/record/Replay.h"
#include "game/record/ReplayFile.h"

namespace {

std::vector<uint8_t> Sealed(const uint8_t* body, std::size_t size) {
    std::vector<uint8_t> file = {'K', 'U', 'V', 'A', 'R', 'O', 'r', 'p'};
    kuvaro::ByteWriter out(file);
    out.littleEndian(kuvaro::ReplayFormatVersion, 2);
    out.littleEndian(kuvaro::RulesVersion, 2);
    out.littleEndian(size, 4);
    out.bytes(body, size);
    out.littleEndian(kuvaro::Crc32(file.data(), file.size()), 4);
    return file;
}

void ReadAndPlay(const uint8_t* data, std::size_t size) {
    const kuvaro::ReplayReading reading = kuvaro::ReadReplayBytes(data, size);
    if (!reading.record) return;
    const std::vector<uint8_t> written = kuvaro::ReplayFileBytes(*reading.record);
    const kuvaro::ReplayReading again = kuvaro::ReadReplayBytes(written.data(), written.size());
    if (!again.record || kuvaro::ReplayFileBytes(*again.record) != written) std::abort();
    kuvaro::CheckRecord(*reading.record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ReadAndPlay(data, size);
    // A whole file's body starts after its 16 bytes of header.
    constexpr std::size_t header = 16;
    if (size > header + 4) {
        const std::vector<uint8_t> sealed = Sealed(data + header, size - header - 4);
        ReadAndPlay(sealed.data(), sealed.size());
    }
    return 0;
}
