#include "results/BestBonus.h"

#include <algorithm>

#include "results/IntegerValue.h"

namespace kuvaro {

std::optional<int32_t> BestBonus(const ResultsTable& table) {
    std::optional<int32_t> best;
    for (int row = 1; row <= 8; ++row) {
        const std::string& field = table[static_cast<std::size_t>(row)].bonus;
        // An empty field counts as 0 in the file's rules, but it is no result.
        if (field.empty()) continue;
        if (const std::optional<int32_t> bonus = IntegerValue(field)) {
            best = best ? std::max(*best, *bonus) : *bonus;
        }
    }
    return best;
}

}  // namespace kuvaro
