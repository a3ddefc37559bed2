#include "ModalBoxes.h"

#include <iostream>

#include "WindowSystem.h"
#include "results/dialogs/ErrorReport.h"

namespace kuvaro {

void reportFatalError(const std::string& error) {
    // The error's own bytes: a path in it need not be valid text.
    std::cerr << error << (error.ends_with('.') ? "" : ".") << std::endl;
    // A box that no one can see would wait for ever.
    if (PlatformShowsWindows()) ReportError(nullptr, error);
}

}  // namespace kuvaro
