/*
 * Cuts the program path after its last slash, so file names can be appended directly.
 */
#include "results/ResultsDir.h"

namespace kuvaro {

std::string ResultsDirFromProgramPath(std::string_view programPath) {
    const std::size_t slash = programPath.rfind('/');
    if (slash == std::string_view::npos) return {};
    return std::string(programPath.substr(0, slash + 1));
}

}  // namespace kuvaro
