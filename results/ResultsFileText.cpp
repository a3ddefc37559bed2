/*
 * Turns the table into the text a save writes, passing each field through FileSafeField so that it
 * splits back into the same four fields on loading.
 */
#include "results/ResultsFileText.h"

#include <algorithm>

#include "results/ResultsLines.h"

namespace kuvaro {

namespace {

constexpr int kFirstSavedRow = 1;
constexpr int kLastSavedRow = 8;

bool BreaksTheFormat(char c) {
    return c == ',' || c == '\r' || c == '\n' || c == kEndOfFile;
}

}  // namespace

std::string FileSafeField(std::string_view field) {
    std::string safe(field);
    // One byte replaces one byte, so the length stays the same: "A,B" becomes "A B".
    std::replace_if(safe.begin(), safe.end(), BreaksTheFormat, ' ');
    return safe;
}

std::string ResultsFileText(const ResultsTable& table) {
    std::string text;
    for (int row = kFirstSavedRow; row <= kLastSavedRow; ++row) {
        for (const std::string* field :
             {&table[row].name, &table[row].bonus, &table[row].seconds, &table[row].spare}) {
            text += FileSafeField(*field);
            // The fourth field gets its comma too, which ends spare when SplitResultsLine reads
            // it.
            text += ',';
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace kuvaro
