#pragma once

#include <string>
#include <string_view>

#include "results/ResultsBook.h"

namespace kuvaro {

// The field as the file can hold it: a comma, CR, LF or byte 26 would split the
// row or end the file when read back, so each becomes a space. Only a name typed
// by the player can hold them; anything read from the file never does.
std::string FileSafeField(std::string_view field);

// The eight lines of rows 1..8, each field followed by a comma, each line by CR LF.
std::string ResultsFileText(const ResultsTable& table);

}  // namespace kuvaro
