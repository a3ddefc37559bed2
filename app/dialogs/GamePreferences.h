#pragma once

#include <memory>

#include "app/dialogs/PreferencesDialog.h"

namespace kuvaro {

class TfrmGL;

// The preferences window of the game in the main window: it changes the
// game's choices through the rules, and the keys of the choices it shows
// reach the rules as on the main window.
std::unique_ptr<PreferencesDialog> MakePreferencesDialog(TfrmGL& window);

}  // namespace kuvaro
