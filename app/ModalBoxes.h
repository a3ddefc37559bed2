#pragma once

#include <string>

class QWidget;
class QWindow;

namespace kuvaro {

// Keeps a dialog above the main window, which is a plain QWindow and so
// cannot be a widget's parent.
void keepAbove(QWidget& dialog, QWindow& mainWindow);

// The report of an error that ends the program: the program's error box,
// and the same line on stderr for whoever started it from a terminal.
void reportFatalError(const std::string& error);

}  // namespace kuvaro
