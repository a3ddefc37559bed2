#include "ModalBoxes.h"

#include <iostream>

#include "WindowSystem.h"
#include "results/dialogs/ErrorReport.h"

namespace kuvaro {

void reportFatalError(const std::string& error) {
    std::cerr << ErrorMessageText(error).toStdString() << std::endl;
    // A box that no one can see would wait for ever.
    if (PlatformShowsWindows()) ReportError(nullptr, error);
}

}  // namespace kuvaro
