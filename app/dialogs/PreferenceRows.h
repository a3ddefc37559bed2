#pragma once

#include <QtGlobal>
#include <cstdint>
#include <string>
#include <variant>

#include "game/PlayerChoices.h"

namespace kuvaro {

// A choice that is on or off, shown as a box to tick.
struct SwitchRow {
    bool PlayerChoices::*choice;
};

// A choice on a scale, shown as a slider that moves in steps and can be used
// while another choice is on. Each move plays a sound at the new level.
struct ScaleRow {
    int32_t PlayerChoices::*choice;
    int32_t lowest;
    int32_t highest;
    int32_t step;
    bool PlayerChoices::*usableWhile;
};

// The window filling the screen: a state of the window, not a remembered
// choice, shown as a box to tick.
struct FullScreenRow {};

// The language of the game's texts: the system's, English or one of the
// translations the game carries, shown as a list. The game's texts are made
// as it starts, so a new language shows from the next start.
struct LanguageRow {
    std::string PlayerChoices::*choice;
};

// One row of the preferences window above its keys: the control's object
// name, its label (with the letter Alt reaches it by, in English for the
// translations), the game's keys for it, and the choice it shows and changes.
struct PreferenceRow {
    const char* name;
    const char* label;
    const char* keys;
    std::variant<SwitchRow, ScaleRow, FullScreenRow, LanguageRow> control;
};

// Every row, in order. One more switch is one more line here, beside its
// line in the choices file's table (app/choices/ChoiceKeys.h).
inline constexpr PreferenceRow kPreferenceRows[] = {
    {"Sound", QT_TRANSLATE_NOOP("kuvaro::PreferencesDialog", "&Sound"), "M",
     SwitchRow{&PlayerChoices::SoundOn}},
    {"Volume", QT_TRANSLATE_NOOP("kuvaro::PreferencesDialog", "&Volume"), "-  +",
     ScaleRow{&PlayerChoices::Volume, 0, 100, PlayerChoices::VolumeStep, &PlayerChoices::SoundOn}},
    {"ScoreShown", QT_TRANSLATE_NOOP("kuvaro::PreferencesDialog", "S&core display"), "S",
     SwitchRow{&PlayerChoices::ScoreShown}},
    {"GuideShown", QT_TRANSLATE_NOOP("kuvaro::PreferencesDialog", "&Landing guide"), "G",
     SwitchRow{&PlayerChoices::GuideShown}},
    {"MarkerHighContrast", QT_TRANSLATE_NOOP("kuvaro::PreferencesDialog", "High-contrast &marker"),
     "", SwitchRow{&PlayerChoices::MarkerHighContrast}},
    {"FullScreen", QT_TRANSLATE_NOOP("kuvaro::PreferencesDialog", "&Full screen"), "F11",
     FullScreenRow{}},
    {"GamepadOn", QT_TRANSLATE_NOOP("kuvaro::PreferencesDialog", "&Gamepads"), "",
     SwitchRow{&PlayerChoices::GamepadOn}},
    {"Language", QT_TRANSLATE_NOOP("kuvaro::PreferencesDialog", "La&nguage"), "",
     LanguageRow{&PlayerChoices::Language}},
};

}  // namespace kuvaro
