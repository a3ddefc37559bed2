#pragma once

#include <cstdint>
#include <optional>

#include "results/ResultsBook.h"

namespace kuvaro {

// The best bonus among the rows the results dialog shows (1..8), counting
// only rows whose bonus field holds a value; nothing when no row does.
std::optional<int32_t> BestBonus(const ResultsTable& table);

}  // namespace kuvaro
