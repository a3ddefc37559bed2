/*
 * Translates between the player's choices and the named text values of the choices file, in both
 * directions. Each public function walks the table of keys, and std::visit picks the Take or
 * TextOf overload that fits the kind of choice in the row. Take reads a text into its field and
 * TextOf writes the field out again, so a new kind of choice needs both.
 */
#include "app/choices/ChoiceKeys.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kuvaro {

namespace {

// The group and name are joined as the values are keyed: "sound" and "volume" give "sound/volume".
std::string FullName(const ChoiceKey& key) {
    return std::string(key.group) + "/" + std::string(key.name);
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only A to Z change, whatever the locale; other bytes stay as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Only the words the game writes count, in any letter case.
std::optional<bool> SwitchFrom(std::string_view text) {
    const std::string word = LowerAscii(text);
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

// A whole decimal number with an optional sign; beyond 32 bits it is still
// beyond the scale on its side.
std::optional<int64_t> NumberFrom(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // On overflow from_chars leaves the value at 0, so without this line a huge number would count
    // as the bottom of the scale. The largest value can still be negated without overflow.
    if (error == std::errc::result_out_of_range) value = INT64_MAX;
    return negative ? -value : value;
}

void Take(const SwitchChoice& choice, std::string_view text, PlayerChoices& choices) {
    if (const std::optional<bool> on = SwitchFrom(text)) choices.*choice.field = *on;
}

void Take(const NumberChoice& choice, std::string_view text, PlayerChoices& choices) {
    if (const std::optional<int64_t> number = NumberFrom(text)) {
        // The clamp comes before the narrowing to 32 bits. On a scale of 0 to 100, 4294967297
        // gives 100, where narrowing first would have made it 1.
        choices.*choice.field =
            static_cast<int32_t>(std::clamp<int64_t>(*number, choice.lowest, choice.highest));
    }
}

void Take(const KeyNameChoice& choice, std::string_view text, PlayerChoices& choices) {
    // Any text is taken here, even an empty one, which clears the key.
    choices.Keys[indexOf(choice.action)] = std::string(text);
}

// The length is checked in bytes, and an empty text passes as a word.
bool IsWord(std::string_view text, std::size_t longest) {
    return text.size() <= longest && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || c == '.' || c == '@';
           });
}

void Take(const WordChoice& choice, std::string_view text, PlayerChoices& choices) {
    if (IsWord(text, choice.longest)) choices.*choice.field = std::string(text);
}

std::string TextOf(const SwitchChoice& choice, const PlayerChoices& choices) {
    // These are the very words that SwitchFrom accepts, so a saved switch reads back the same.
    return choices.*choice.field ? "true" : "false";
}

std::string TextOf(const NumberChoice& choice, const PlayerChoices& choices) {
    return std::to_string(choices.*choice.field);
}

std::string TextOf(const KeyNameChoice& choice, const PlayerChoices& choices) {
    return choices.Keys[indexOf(choice.action)];
}

std::string TextOf(const WordChoice& choice, const PlayerChoices& choices) {
    return choices.*choice.field;
}

std::string TextOf(const ChoiceKey& key, const PlayerChoices& choices) {
    return std::visit([&](const auto& choice) { return TextOf(choice, choices); }, key.choice);
}

}  // namespace

// The base is the function's own copy, changed row by row. Values whose names are not in the table
// are ignored, and a row without a value keeps what the base had.
PlayerChoices ChoicesFrom(const IniValues& values, PlayerChoices base) {
    for (const ChoiceKey& key : kChoiceKeys) {
        const auto value = values.find(FullName(key));
        if (value == values.end()) continue;
        std::visit([&](const auto& choice) { Take(choice, value->second, base); }, key.choice);
    }
    return base;
}

IniValues ValuesOf(const PlayerChoices& choices) {
    IniValues values;
    for (const ChoiceKey& key : kChoiceKeys)
        values[FullName(key)] = TextOf(key, choices);
    return values;
}

// The choices are compared in their text form. If only the volume goes from 50 to 70, the result
// is the single entry "sound/volume" with "70"; if nothing differs, it is empty.
IniValues ChangedValues(const PlayerChoices& before, const PlayerChoices& after) {
    IniValues values;
    for (const ChoiceKey& key : kChoiceKeys) {
        std::string now = TextOf(key, after);
        if (now != TextOf(key, before)) values[FullName(key)] = std::move(now);
    }
    return values;
}

}  // namespace kuvaro
