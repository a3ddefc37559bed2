// Feeds any bytes to the history's reader: it must survive every input, and
// the games it reads must write a history that reads back to the same games,
// every line of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "results/GameHistory.h"
#include "results/HistoryStats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kuvaro::HistoryReading reading = kuvaro::ParseHistory(text);
    kuvaro::TotalsOf(reading.history);
    kuvaro::MovingAverage(kuvaro::BonusSeries(reading.history), 10);
    if (reading.trouble != kuvaro::HistoryTrouble::None) return 0;
    const kuvaro::HistoryReading again = kuvaro::ParseHistory(kuvaro::HistoryText(reading.history));
    if (again.linesPassedOver != 0 || again.history != reading.history) std::abort();
    return 0;
}
