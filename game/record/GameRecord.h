#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameRecorder.h"
#include "game/GameSnapshot.h"

namespace kuvaro {

// Bumped whenever a change to the rules could make an old record play out
// otherwise: a replay recorded under other rules is refused, not misplayed.
inline constexpr uint32_t RulesVersion = 1;

// Far beyond any number the rules reach in a game, and small enough that no
// sum over the board can overflow: a record's numbers lie within it.
inline constexpr int64_t LargestRecordedNumber = 1'000'000'000;

// The longest name the end of a game takes, in bytes.
inline constexpr std::size_t LongestRecordedName = 255;

// How a game came out, as its history keeps it and its replay must give it
// again.
struct GameOutcome {
    GameEnd End = GameEnd::Unfinished;
    // As the game ended: for a game over, the moment the figure hit the pile;
    // otherwise the moment it was left.
    int32_t Bonus = 0;
    int32_t Seconds = 0;
    int32_t RingsCut = 0;
    int32_t Shifts = 0;
    // Figures spawned after the record began.
    int32_t Figures = 0;
    // The name given at the end, empty when none was; with the bonus and
    // seconds it took into the results table, as the name dialog took them.
    std::string Name;
    int32_t NameBonus = 0;
    int32_t NameSeconds = 0;

    bool operator==(const GameOutcome&) const = default;
};

// One game as it was played: where it began, everything that reached its
// rules in order (see RecordEvents.h), and how it came out.
struct GameRecord {
    // When the record began, in seconds since 1970 (UTC).
    int64_t StartedAt = 0;
    GameSnapshot Start;
    std::vector<uint8_t> Events;
    GameOutcome Outcome;
};

}  // namespace kuvaro
