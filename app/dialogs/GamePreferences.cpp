#include "app/dialogs/GamePreferences.h"

#include <QKeyEvent>

#include "app/window/KeyNames.h"
#include "app/window/TfrmGL.h"

namespace kuvaro {

std::unique_ptr<PreferencesDialog> MakePreferencesDialog(TfrmGL& window) {
    TfrmGL* game = &window;
    PreferencesHooks hooks;
    hooks.choices = [game] { return game->game().choices(); };
    hooks.change = [game](const PlayerChoices& choices) { game->game().ChangeChoices(choices); };
    hooks.fullScreen = [game] { return game->fullScreen(); };
    hooks.setFullScreen = [game](bool fullScreen) { game->platform().showFullScreen(fullScreen); };
    // The window is modal, so the main window hears no key while it is
    // open: the keys of the choices it shows are handed to the rules from
    // here, as the main window hands them over.
    hooks.gameKey = [game](const QKeyEvent& event) {
        return game->game().PreferencesKeyDown(PressedKey(event).stroke(), event.isAutoRepeat());
    };
    // The turn's short click: the sound a player hears most.
    hooks.soundSample = [game] {
        if (game->game().choices().SoundOn) game->platform().playCue(Cue::Turn);
    };
    return std::make_unique<PreferencesDialog>(game, std::move(hooks));
}

}  // namespace kuvaro
