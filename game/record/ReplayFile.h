#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameRecord.h"

namespace kuvaro {

// A replay file: one game's record, small enough to share (see
// docs/replay-format.md). Eight bytes "KUVAROrp", the format's version and
// the rules' version (two bytes each, little-endian), the length of the body
// (four bytes), the body, and the CRC-32 of everything before it (four
// bytes).
inline constexpr uint16_t ReplayFormatVersion = 1;
// Larger than any game's record: ten hours of play take under one MiB.
inline constexpr std::size_t LargestReplayFile = 8 * 1024 * 1024;
// The name replay files end with.
inline constexpr const char* ReplayFileSuffix = ".kuvaro-replay";

std::vector<uint8_t> ReplayFileBytes(const GameRecord& record);

// Why bytes are not a replay file the game can play. Each reason is one
// line of the game's English with no full stop.
enum class ReplayRefusal {
    None,
    NotAReplay,   // no replay file at all
    Truncated,    // cut short
    TooLarge,     // larger than any record
    NewerFormat,  // written by a newer version of the game
    OtherRules,   // recorded under rules this game does not play
    Damaged,      // the checksum does not match, or the body is no record
};
std::string ReplayRefusalText(ReplayRefusal refusal);

struct ReplayReading {
    ReplayRefusal refusal = ReplayRefusal::None;
    std::optional<GameRecord> record;
};
ReplayReading ReadReplayBytes(const uint8_t* data, std::size_t size);

// A replay file from the disk: at most LargestReplayFile bytes are read.
// A file that cannot be read gives the system's reason.
struct ReplayFileReading {
    ReplayReading reading;
    int error = 0;
};
ReplayFileReading ReadReplayFile(const std::string& path);

}  // namespace kuvaro
