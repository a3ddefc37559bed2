/*
 * Cuts a line of the results file into a row, then judges the row by its bonus alone.
 */
#include "results/StringOnPar.h"

#include <array>

#include "results/IntegerValue.h"

namespace kuvaro {

ResultsRow SplitResultsLine(std::string_view line) {
    ResultsRow row;
    const std::array<std::string*, 4> fields{&row.name, &row.bonus, &row.seconds, &row.spare};
    std::size_t start = 0;
    for (std::string* field : fields) {
        const std::size_t comma = line.find(',', start);
        // The last piece has no comma after it: "Ann,50" gives bonus "50" and leaves seconds and
        // spare empty.
        if (comma == std::string_view::npos) {
            *field = line.substr(start);
            break;
        }
        *field = line.substr(start, comma - start);
        // May equal line.size() after a closing comma; substr then gives an empty piece and does
        // not throw.
        start = comma + 1;
    }
    return row;
}

std::optional<std::string> StringOnPar(std::string_view line, ResultsRow& row) {
    row = SplitResultsLine(line);
    if (!IntegerValue(row.bonus)) return InvalidIntegerText(row.bonus);
    return std::nullopt;
}

}  // namespace kuvaro
