#pragma once

#include <QString>
#include <array>

#include "game/PlayerActions.h"

namespace kuvaro {

// How the preferences window names each action and its own keys, in the
// order of its rows; name is the object name of its key's field.
struct PlayerActionText {
    PlayerAction action;
    const char* name;
    const char* label;
    const char* ownKeys;
};

constexpr std::array<PlayerActionText, PlayerActionCount> PlayerActionTexts = {{
    {PlayerAction::ShiftLeft, "KeyShiftLeft", "Shift the pile left", "Left"},
    {PlayerAction::ShiftUp, "KeyShiftUp", "Shift the pile up", "Up"},
    {PlayerAction::ShiftRight, "KeyShiftRight", "Shift the pile right", "Right"},
    {PlayerAction::ShiftDown, "KeyShiftDown", "Shift the pile down", "Down"},
    {PlayerAction::Turn, "KeyTurn", "Turn the figure", "Space"},
    {PlayerAction::Pause, "KeyPause", "Pause", "P, Pause"},
    {PlayerAction::Sound, "KeySound", "Sound on or off", "M"},
    {PlayerAction::Score, "KeyScore", "Score display", "S"},
    {PlayerAction::Guide, "KeyGuide", "Landing guide", "G"},
    {PlayerAction::FullScreen, "KeyFullScreen", "Full screen", "F11, Esc"},
    {PlayerAction::HowToPlay, "KeyHowToPlay", "How to play", "H"},
}};

inline QString ActionLabel(PlayerAction action) {
    return QString::fromLatin1(PlayerActionTexts[indexOf(action)].label);
}

}  // namespace kuvaro
