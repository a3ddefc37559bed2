#include "results/FileErrorText.h"
#include "results/ResultsBook.h"
#include "results/ResultsFileLookup.h"
#include "results/ResultsFileText.h"
#include "results/WholeFileWrite.h"

namespace kuvaro {

std::optional<std::string> ResultsBook::Save() {
    // A failed save leaves the old file exactly as it was (see WriteWholeFile).
    const int error = WriteWholeFile(ResultsFilePath(ResultsDir), ResultsFileText(Table));
    if (error != 0) return FileErrorText(error);
    return std::nullopt;
}

}  // namespace kuvaro
