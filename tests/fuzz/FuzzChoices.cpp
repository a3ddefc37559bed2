// Feeds any bytes to the choices file's reader as the game would meet them
// in the file, then sets every choice over them as a save does: the reader
// must survive every input, every choice set must read back as set, and
// every other value the text held must read back as it was. As QSettings
// reads them, a byte order mark before the text and lone carriage returns
// for its line ends change no value, and a save keeps the mark first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/choices/ChoiceKeys.h"
#include "app/choices/IniText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

bool StartsWithMark(std::string_view text) {
    return text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
}

std::string WithLoneCarriageReturns(std::string_view text) {
    std::string changed(text);
    for (char& c : changed) {
        if (c == '\n') c = '\r';
    }
    return changed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kuvaro;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const IniValues read = ReadIniValues(text);
    if (ReadIniValues(WithLoneCarriageReturns(text)) != read) std::abort();
    if (!StartsWithMark(text) &&
        ReadIniValues(std::string(kByteOrderMark) + std::string(text)) != read) {
        std::abort();
    }
    PlayerChoices changed = ChoicesFrom(read);
    changed.SoundOn = !changed.SoundOn;
    changed.Volume = (changed.Volume + 37) % 101;
    changed.ScoreShown = !changed.ScoreShown;
    changed.MarkerHighContrast = !changed.MarkerHighContrast;
    // Any text as a key's name, the text itself too.
    for (const PlayerAction action : PlayerActions) {
        std::string& key = changed.Keys[indexOf(action)];
        key = std::string(text.substr(0, indexOf(action) * 3)) + key;
    }

    const std::string merged = WithIniValues(text, ValuesOf(changed));
    if (StartsWithMark(text) != StartsWithMark(merged)) std::abort();
    IniValues expected = read;
    for (const auto& [name, value] : ValuesOf(changed))
        expected[name] = value;
    if (ReadIniValues(merged) != expected) std::abort();
    if (!(ChoicesFrom(ReadIniValues(merged)) == changed)) std::abort();
    return 0;
}
