// Keys as the window reads them, with the keys the player added to the
// game's actions.
#include "Game.h"

namespace kuvaro {

namespace {

// What the preferences window shows, and the keys that change it there.
bool ShownInPreferences(const RulesKey& key) {
    if (key.control) return false;
    switch (key.code) {
        case VK_M:
        case VK_S:
        case VK_G:
        case VK_F11:
        case VK_OEM_MINUS:
        case VK_OEM_PLUS:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Game::PlayerKeyDown(const KeyStroke& stroke, bool autoRepeat) {
    const RulesKey key = KeyForRules(choices_.Keys, stroke);
    MainWindowKeyDown(key.code, key.control, autoRepeat);
}

bool Game::PreferencesKeyDown(const KeyStroke& stroke, bool autoRepeat) {
    const RulesKey key = KeyForRules(choices_.Keys, stroke);
    if (!ShownInPreferences(key)) return false;
    // A held key would flip its choice back and forth.
    if (!autoRepeat) runChoiceKey(key.code);
    return true;
}

}  // namespace kuvaro
