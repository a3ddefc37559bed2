/*
 * Writes the history of games as lines of text and reads it back. A first line carries the
 * format's version, and each game's line is split from the left, word by word, with the name last
 * because it may hold spaces. Reading is strict within a line but lenient between lines: a bad
 * game line is counted and skipped, while a bad first line or too large a text stops the whole
 * reading.
 */
#include "results/GameHistory.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace kuvaro {

namespace {

constexpr std::string_view HeaderWords = "Kuvaro history ";
// Indexed by the value of HistoryEnd, both in writing and in ParseEnd, so the order must be that
// of the enumeration.
constexpr const char* EndWords[] = {"over", "new", "unfinished"};

// Names are kept on one line: a line break or another control character
// in one stands as a space.
std::string OnOneLine(std::string_view name) {
    std::string kept(name);
    for (char& c : kept) {
        // The cast matters where char is signed: the bytes of a UTF-8 letter beyond ASCII would be
        // negative, pass as less than 0x20 and turn into spaces.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return kept;
}

// Splits off the next word (up to one space); false at the line's end.
bool NextWord(std::string_view& rest, std::string_view& word) {
    // "over 120" gives "over" and leaves "120". Two spaces in a row give an empty word, which is
    // also false, so fields must be parted by exactly one.
    if (rest.empty()) return false;
    const std::size_t space = rest.find(' ');
    word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    return !word.empty();
}

template <typename Number>
bool NextNumber(std::string_view& rest, Number& number) {
    std::string_view word;
    if (!NextWord(rest, word)) return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be the number: "12x" stops early and is refused, as is a value too large
    // for the type.
    return error == std::errc{} && end == word.data() + word.size();
}

bool ParseDate(std::string_view word, int64_t& seconds) {
    // The length is tested first, so the fixed positions after it can be looked at.
    if (word.size() != 20 || word[4] != '-' || word[7] != '-' || word[10] != 'T' ||
        word[13] != ':' || word[16] != ':' || word[19] != 'Z')
        return false;
    int parts[6] = {};
    const std::size_t starts[6] = {0, 5, 8, 11, 14, 17};
    const std::size_t lengths[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        const char* first = word.data() + starts[i];
        const auto [end, error] = std::from_chars(first, first + lengths[i], parts[i]);
        if (error != std::errc{} || end != first + lengths[i]) return false;
    }
    std::tm time{};
    time.tm_year = parts[0] - 1900;
    time.tm_mon = parts[1] - 1;
    time.tm_mday = parts[2];
    time.tm_hour = parts[3];
    time.tm_min = parts[4];
    time.tm_sec = parts[5];
    // timegm carries parts that are out of range over into the next: 2026-02-31 becomes 3 March,
    // which HistoryDate writes differently, and so the comparison below fails.
    seconds = static_cast<int64_t>(::timegm(&time));
    // The date must read back as written: no 31st of February.
    return HistoryDate(seconds) == word;
}

bool ParseEnd(std::string_view word, HistoryEnd& end) {
    for (int i = 0; i < 3; ++i) {
        if (word == EndWords[i]) {
            end = static_cast<HistoryEnd>(i);
            return true;
        }
    }
    return false;
}

// A replay's name: letters, digits and ".-_", no folder.
bool IsReplayName(std::string_view word) {
    // With no slash among the allowed characters and no dot at the start, a name can be neither a
    // path nor "..".
    if (word.empty() || word.size() > 128 || word[0] == '.') return false;
    for (const char c : word) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!allowed) return false;
    }
    return true;
}

}  // namespace

std::string HistoryDate(int64_t secondsSince1970) {
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm parts{};
    // gmtime_r gives null when the year does not fit its field; the start of 1970 then stands in,
    // so the line still has a date that can be read.
    if (::gmtime_r(&time, &parts) == nullptr) return "1970-01-01T00:00:00Z";
    // Room for the widest values: six numbers of up to 11 characters, six separators and the
    // closing zero make 73.
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::string HistoryLine(const HistoryEntry& entry) {
    std::string line = HistoryDate(entry.Date);
    line += ' ';
    line += EndWords[static_cast<int>(entry.End)];
    for (const int32_t number :
         {entry.Bonus, entry.Seconds, entry.RingsCut, entry.Shifts, entry.Figures}) {
        line += ' ';
        line += std::to_string(number);
    }
    line += ' ';
    // A replay name that ParseHistoryLine would refuse is written as "-", so the game keeps its
    // line and loses only the link to its replay.
    line += IsReplayName(entry.Replay) ? entry.Replay : std::string("-");
    if (!entry.Name.empty()) {
        line += ' ' + std::to_string(entry.NameBonus) + ' ' + std::to_string(entry.NameSeconds) +
                ' ' + OnOneLine(entry.Name);
    }
    return line;
}

std::string HistoryText(const GameHistory& history) {
    std::string text = std::string(HeaderWords) + std::to_string(HistoryFormatVersion) + '\n';
    for (const HistoryEntry& entry : history)
        text += HistoryLine(entry) + '\n';
    return text;
}

std::optional<HistoryEntry> ParseHistoryLine(std::string_view line) {
    HistoryEntry entry;
    std::string_view rest = line;
    std::string_view word;
    if (!NextWord(rest, word) || !ParseDate(word, entry.Date)) return std::nullopt;
    if (!NextWord(rest, word) || !ParseEnd(word, entry.End)) return std::nullopt;
    for (int32_t* number :
         {&entry.Bonus, &entry.Seconds, &entry.RingsCut, &entry.Shifts, &entry.Figures}) {
        if (!NextNumber(rest, *number)) return std::nullopt;
    }
    // The bonus alone may be below zero; the time and the counts may not.
    if (entry.Seconds < 0 || entry.RingsCut < 0 || entry.Shifts < 0 || entry.Figures < 0)
        return std::nullopt;
    if (!NextWord(rest, word)) return std::nullopt;
    if (word != "-") {
        if (!IsReplayName(word)) return std::nullopt;
        entry.Replay = word;
    }
    // A line that ends after the replay's name is a game without a name. If anything follows, both
    // numbers and a name that is not empty must be there.
    if (rest.empty()) return entry;
    if (!NextNumber(rest, entry.NameBonus) || !NextNumber(rest, entry.NameSeconds) || rest.empty())
        return std::nullopt;
    entry.Name = OnOneLine(rest);
    return entry;
}

HistoryReading ParseHistory(std::string_view text) {
    HistoryReading reading;
    if (text.size() > LargestHistoryFile) {
        reading.trouble = HistoryTrouble::NotAHistory;
        return reading;
    }
    const std::size_t firstEnd = text.find('\n');
    std::string_view first = text.substr(0, firstEnd);
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    int version = 0;
    // The min keeps substr from throwing when the first line is shorter than the header words.
    // From "Kuvaro history 1" the 15 characters of the words are cut and "1" is left; the words
    // themselves are compared below.
    const std::string_view number = first.substr(std::min(first.size(), HeaderWords.size()));
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), version);
    if (first.substr(0, HeaderWords.size()) != HeaderWords || error != std::errc{} ||
        end != number.data() + number.size() || version < 1) {
        reading.trouble = HistoryTrouble::NotAHistory;
        return reading;
    }
    if (version > HistoryFormatVersion) {
        reading.trouble = HistoryTrouble::NewerVersion;
        return reading;
    }
    std::string_view rest =
        firstEnd == std::string_view::npos ? std::string_view{} : text.substr(firstEnd + 1);
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.find('\n');
        std::string_view line = rest.substr(0, lineEnd);
        rest = lineEnd == std::string_view::npos ? std::string_view{} : rest.substr(lineEnd + 1);
        // Lines ended with a carriage return and line feed are read too; otherwise the return
        // would spoil the last field. Blank lines are skipped without being counted, and a last
        // line needs no line end.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (std::optional<HistoryEntry> entry = ParseHistoryLine(line)) {
            reading.history.push_back(std::move(*entry));
        } else {
            ++reading.linesPassedOver;
        }
    }
    return reading;
}

}  // namespace kuvaro
