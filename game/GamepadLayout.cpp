/*
 * Finds a control's key by a search through PadLayout, where the first match wins, and tells
 * directions, which repeat, from buttons.
 */
#include "GamepadLayout.h"

namespace kuvaro {

uint16_t KeyOfPadControl(PadControl control) {
    for (const PadBinding& binding : PadLayout) {
        if (binding.control == control) return binding.key;
    }
    return 0;
}

bool IsPadDirection(PadControl control) {
    switch (control) {
        case PadControl::DPadUp:
        case PadControl::DPadDown:
        case PadControl::DPadLeft:
        case PadControl::DPadRight:
        case PadControl::StickUp:
        case PadControl::StickDown:
        case PadControl::StickLeft:
        case PadControl::StickRight:
            return true;
        // Sticks pressed in as buttons land here too, so they never repeat.
        default:
            return false;
    }
}

}  // namespace kuvaro
