#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "results/GameHistory.h"

namespace kuvaro {

// What the history adds up to, for the statistics a player sees: the window
// that shows them is a view on these sums.
struct HistoryTotals {
    int64_t Games = 0;
    int64_t SecondsPlayed = 0;
    int64_t RingsCut = 0;
    int32_t BestBonus = 0;  // 0 for an empty history
    double AverageBonus = 0;
};
HistoryTotals TotalsOf(const GameHistory& history);

// One series of a plot, a value a game, oldest game first.
std::vector<double> BonusSeries(const GameHistory& history);
std::vector<double> SecondsSeries(const GameHistory& history);
std::vector<double> RingsSeries(const GameHistory& history);
// The best of the series up to each game (the personal best as it grew).
std::vector<double> RunningBest(const std::vector<double>& series);
// The mean of the last window values up to each game (fewer at the start).
std::vector<double> MovingAverage(const std::vector<double>& series, std::size_t window);
// The last count games, newest first, for a list of recent games.
GameHistory RecentGames(const GameHistory& history, std::size_t count);

}  // namespace kuvaro
