#pragma once

#include <string>

#include "results/ResultsBook.h"
#include "results/ResultsFileText.h"

namespace kuvaro {

// The table that the save tests write, in the test and in its helper program:
// eight full rows, so that the text is long enough to be cut part-way.
inline ResultsTable NewTable(const std::string& name = "New") {
    ResultsTable table;
    for (int row = 1; row <= 8; ++row) {
        table[row] = {name + std::to_string(row), std::to_string(100 - row), std::to_string(row),
                      "spare"};
    }
    return table;
}

inline std::string NewTableText(const std::string& name = "New") {
    return ResultsFileText(NewTable(name));
}

}  // namespace kuvaro
