#include "ModalBoxes.h"

#include <iostream>

#include "results/dialogs/ErrorReport.h"

namespace kuvaro {

void reportFatalError(const std::string& error) {
    std::cerr << ErrorMessageText(error).toStdString() << std::endl;
    ReportError(nullptr, error);
}

}  // namespace kuvaro
