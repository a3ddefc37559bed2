#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/choices/IniText.h"
#include "game/PlayerChoices.h"

namespace kuvaro {

// A choice that is on or off: "true" or "false" in the file.
struct SwitchChoice {
    bool PlayerChoices::*field;
};

// A whole number on a scale: one beyond it is taken as the nearest end.
struct NumberChoice {
    int32_t PlayerChoices::*field;
    int32_t lowest;
    int32_t highest;
};

// A text, kept as it stands: the key a player added to an action, by the
// key's portable name. Whether the game can use it is for the program to say.
struct KeyNameChoice {
    PlayerAction action;
};

// A short word of letters, digits and "_-.@" (a language's name); any other
// text leaves the choice as it was.
struct WordChoice {
    std::string PlayerChoices::*field;
    std::size_t longest;
};

// One value of the choices file: its group ("[sound]"), its name within the
// group, and the choice it holds.
struct ChoiceKey {
    std::string_view group;
    std::string_view name;
    std::variant<SwitchChoice, NumberChoice, KeyNameChoice, WordChoice> choice;
};

// Every choice the file keeps. A new choice is one more line here; Load,
// Save and SaveChanges find it through this table.
inline constexpr ChoiceKey kChoiceKeys[] = {
    {"sound", "on", SwitchChoice{&PlayerChoices::SoundOn}},
    {"sound", "volume", NumberChoice{&PlayerChoices::Volume, 0, 100}},
    {"display", "score", SwitchChoice{&PlayerChoices::ScoreShown}},
    {"display", "guide", SwitchChoice{&PlayerChoices::GuideShown}},
    {"display", "high-contrast-marker", SwitchChoice{&PlayerChoices::MarkerHighContrast}},
    {"display", "language", WordChoice{&PlayerChoices::Language, 15}},
    {"keys", "shift-left", KeyNameChoice{PlayerAction::ShiftLeft}},
    {"keys", "shift-up", KeyNameChoice{PlayerAction::ShiftUp}},
    {"keys", "shift-right", KeyNameChoice{PlayerAction::ShiftRight}},
    {"keys", "shift-down", KeyNameChoice{PlayerAction::ShiftDown}},
    {"keys", "turn", KeyNameChoice{PlayerAction::Turn}},
    {"keys", "pause", KeyNameChoice{PlayerAction::Pause}},
    {"keys", "sound", KeyNameChoice{PlayerAction::Sound}},
    {"keys", "score", KeyNameChoice{PlayerAction::Score}},
    {"keys", "guide", KeyNameChoice{PlayerAction::Guide}},
    {"keys", "full-screen", KeyNameChoice{PlayerAction::FullScreen}},
    {"keys", "how-to-play", KeyNameChoice{PlayerAction::HowToPlay}},
    {"input", "gamepad", SwitchChoice{&PlayerChoices::GamepadOn}},
};

// The choices that the values give over base: a value the game cannot read
// (a word that means nothing, a number that is none) leaves its choice as
// base has it.
PlayerChoices ChoicesFrom(const IniValues& values, PlayerChoices base = {});

// Every choice, as the file holds it.
IniValues ValuesOf(const PlayerChoices& choices);

// Only the choices that differ between before and after, as after has them.
IniValues ChangedValues(const PlayerChoices& before, const PlayerChoices& after);

}  // namespace kuvaro
