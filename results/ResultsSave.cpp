#include "results/FileErrorText.h"
#include "results/ResultsBook.h"
#include "results/ResultsFileLookup.h"
#include "results/ResultsFileText.h"
#include "results/WholeFileWrite.h"

namespace kuvaro {

std::optional<std::string> ResultsBook::Save() {
    // The new table is written beside the old file and renamed over it, so a
    // failed save leaves the old file exactly as it was.
    const std::string temporaryPath = ResultsDir + kResultsFileName + ".tmp";
    const int error =
        WriteWholeFile(ResultsFilePath(ResultsDir), temporaryPath, ResultsFileText(Table));
    if (error != 0) return FileErrorText(error);
    return std::nullopt;
}

}  // namespace kuvaro
