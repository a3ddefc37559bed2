/*
 * Pairs each player action with the object name of its key field and the English texts for its
 * row, and gives those texts in the player's language. The table holds only marked literals.
 * Translation happens on each call of the two lookups, so a text follows the translators installed
 * at that moment. Both lookups find a row by its position.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

#include "game/PlayerActions.h"

namespace kuvaro {

// How the preferences window names each action and its own keys, in the
// order of its rows, in English for the translations ("PlayerActions"); name
// is the object name of its key's field.
struct PlayerActionText {
    // The lookups below never read this field, so a wrong value here would not change which row
    // they take.
    PlayerAction action;
    const char* name;
    const char* label;
    const char* ownKeys;
};

// Rows must stand where indexOf puts their action: Turn is the fifth row, so indexOf must give 4
// for it. A missing row would still compile and leave null texts at the end.
constexpr std::array<PlayerActionText, PlayerActionCount> PlayerActionTexts = {{
    {PlayerAction::ShiftLeft, "KeyShiftLeft",
     QT_TRANSLATE_NOOP("PlayerActions", "Shift the pile left"),
     QT_TRANSLATE_NOOP("PlayerActions", "Left")},
    {PlayerAction::ShiftUp, "KeyShiftUp", QT_TRANSLATE_NOOP("PlayerActions", "Shift the pile up"),
     QT_TRANSLATE_NOOP("PlayerActions", "Up")},
    {PlayerAction::ShiftRight, "KeyShiftRight",
     QT_TRANSLATE_NOOP("PlayerActions", "Shift the pile right"),
     QT_TRANSLATE_NOOP("PlayerActions", "Right")},
    {PlayerAction::ShiftDown, "KeyShiftDown",
     QT_TRANSLATE_NOOP("PlayerActions", "Shift the pile down"),
     QT_TRANSLATE_NOOP("PlayerActions", "Down")},
    {PlayerAction::Turn, "KeyTurn", QT_TRANSLATE_NOOP("PlayerActions", "Turn the figure"),
     QT_TRANSLATE_NOOP("PlayerActions", "Space")},
    {PlayerAction::Pause, "KeyPause", QT_TRANSLATE_NOOP("PlayerActions", "Pause"),
     QT_TRANSLATE_NOOP("PlayerActions", "P, Pause")},
    {PlayerAction::Sound, "KeySound", QT_TRANSLATE_NOOP("PlayerActions", "Sound on or off"),
     QT_TRANSLATE_NOOP("PlayerActions", "M")},
    {PlayerAction::Score, "KeyScore", QT_TRANSLATE_NOOP("PlayerActions", "Score display"),
     QT_TRANSLATE_NOOP("PlayerActions", "S")},
    {PlayerAction::Guide, "KeyGuide", QT_TRANSLATE_NOOP("PlayerActions", "Landing guide"),
     QT_TRANSLATE_NOOP("PlayerActions", "G")},
    {PlayerAction::FullScreen, "KeyFullScreen", QT_TRANSLATE_NOOP("PlayerActions", "Full screen"),
     QT_TRANSLATE_NOOP("PlayerActions", "F11, Esc")},
    {PlayerAction::HowToPlay, "KeyHowToPlay", QT_TRANSLATE_NOOP("PlayerActions", "How to play"),
     QT_TRANSLATE_NOOP("PlayerActions", "H")},
}};

// The context must be the one the literals are marked with, or no translation is found and the
// English label comes back.
inline QString ActionLabel(PlayerAction action) {
    return QCoreApplication::translate("PlayerActions", PlayerActionTexts[indexOf(action)].label);
}

// The keys are translated as one string, so "P, Pause" is a single entry and not two.
inline QString OwnKeysText(PlayerAction action) {
    return QCoreApplication::translate("PlayerActions", PlayerActionTexts[indexOf(action)].ownKeys);
}

}  // namespace kuvaro
