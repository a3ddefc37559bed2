/*
 * Turns a game history, oldest game first, into totals, plot series and a recent list. The three
 * series getters pass a member pointer to one shared template, which copies that field as doubles.
 * RunningBest and MovingAverage then work on such a series and give one value for each value they
 * get.
 */
#include "results/HistoryStats.h"

#include <algorithm>

namespace kuvaro {

namespace {

template <typename Field>
std::vector<double> SeriesOf(const GameHistory& history, Field field) {
    std::vector<double> series;
    series.reserve(history.size());
    for (const HistoryEntry& entry : history)
        series.push_back(static_cast<double>(entry.*field));
    return series;
}

}  // namespace

HistoryTotals TotalsOf(const GameHistory& history) {
    HistoryTotals totals;
    int64_t bonusSum = 0;
    for (const HistoryEntry& entry : history) {
        ++totals.Games;
        totals.SecondsPlayed += entry.Seconds;
        totals.RingsCut += entry.RingsCut;
        bonusSum += entry.Bonus;
        // The first game sets the best outright: if the only bonus is -5, a maximum with the
        // initial 0 would give 0.
        totals.BestBonus =
            totals.Games == 1 ? entry.Bonus : std::max(totals.BestBonus, entry.Bonus);
    }
    if (totals.Games > 0)
        totals.AverageBonus = static_cast<double>(bonusSum) / static_cast<double>(totals.Games);
    return totals;
}

std::vector<double> BonusSeries(const GameHistory& history) {
    return SeriesOf(history, &HistoryEntry::Bonus);
}

std::vector<double> SecondsSeries(const GameHistory& history) {
    return SeriesOf(history, &HistoryEntry::Seconds);
}

std::vector<double> RingsSeries(const GameHistory& history) {
    return SeriesOf(history, &HistoryEntry::RingsCut);
}

std::vector<double> RunningBest(const std::vector<double>& series) {
    std::vector<double> best;
    best.reserve(series.size());
    for (const double value : series)
        best.push_back(best.empty() ? value : std::max(best.back(), value));
    return best;
}

std::vector<double> MovingAverage(const std::vector<double>& series, std::size_t window) {
    std::vector<double> average;
    average.reserve(series.size());
    if (window == 0) window = 1;
    double sum = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        sum += series[i];
        // Drops the value that has just left the window, so each step costs the same whatever the
        // window. With 2, 4, 6 and window 2 the averages are 2, 3 and 5.
        if (i >= window) sum -= series[i - window];
        average.push_back(sum / static_cast<double>(std::min(i + 1, window)));
    }
    return average;
}

GameHistory RecentGames(const GameHistory& history, std::size_t count) {
    const std::size_t taken = std::min(count, history.size());
    // Walking from the back puts the newest first; taken never exceeds the size, so the end
    // iterator stays within the history.
    return GameHistory(history.rbegin(), history.rbegin() + static_cast<std::ptrdiff_t>(taken));
}

}  // namespace kuvaro
