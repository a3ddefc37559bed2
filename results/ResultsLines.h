#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kuvaro {

// The lines read from a results file, or the error number that stopped the read.
struct ResultsLines {
    std::vector<std::string> lines;
    int error = 0;
};

// A line longer than this keeps its first kMaxLineBytes bytes; the rest of it is
// skipped and the next line is read as usual. A row of the table is a name and
// three numbers, so this is far beyond any real line, and a file of one endless
// line costs neither memory nor, in the dialog's cells and boxes, time.
inline constexpr std::size_t kMaxLineBytes = std::size_t{64} << 10;

// Byte 26 ends the file for the reader: whatever stands after it is never
// read. The in-place save relies on this to pad and to shorten a file safely.
inline constexpr char kEndOfFile = '\x1a';

// Reads at most maxLines lines from an open descriptor. A line ends at CR LF, at a
// lone CR or at a lone LF; byte 26 ends the file. Any other byte is kept as it is.
// Reading stops as soon as maxLines lines are stored.
ResultsLines ReadResultsLines(int fd, std::size_t maxLines);

// Opens path (a regular file only: a directory, pipe or device is refused),
// reads at most maxLines lines and closes it again before returning.
ResultsLines ReadResultsFile(const std::string& path, std::size_t maxLines);

}  // namespace kuvaro
