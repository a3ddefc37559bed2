#pragma once

namespace kuvaro {

// Whether one of the program's dialogs is on screen: the About, name or
// results dialog (modal or not), or a message box.
bool GameDialogIsOpen();

}  // namespace kuvaro
