#include "app/choices/IniText.h"

#include <optional>
#include <utility>
#include <vector>

namespace kuvaro {

namespace {

constexpr std::string_view kBlanks = " \t";
// A text editor may begin the file with UTF-8's byte order mark; QSettings
// passes over one there.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// The text's byte order mark, if it has one, and the text after it.
std::pair<std::string_view, std::string_view> SplitByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) != kByteOrderMark) return {{}, text};
    return {text.substr(0, kByteOrderMark.size()), text.substr(kByteOrderMark.size())};
}

// One line of the text, with its line end ("\n", "\r\n", a lone "\r" as
// QSettings reads it too, or none for the last line when the text does not
// end with one).
struct Line {
    std::string_view body;
    std::string_view end;
};

std::vector<Line> LinesOf(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t bodyLength = text.find_first_of("\r\n");
        if (bodyLength == std::string_view::npos) {
            lines.push_back({text, {}});
            break;
        }
        const bool crlf = text.substr(bodyLength, 2) == "\r\n";
        const std::size_t lineLength = bodyLength + (crlf ? 2 : 1);
        lines.push_back(
            {text.substr(0, bodyLength), text.substr(bodyLength, lineLength - bodyLength)});
        text.remove_prefix(lineLength);
    }
    return lines;
}

// What a line says: a group, a value, or nothing.
struct LineMeaning {
    enum Kind { Nothing, Group, Value } kind = Nothing;
    std::string_view name;  // the group's name, or the value's
    std::string_view value;
};

LineMeaning MeaningOf(std::string_view body) {
    const std::string_view line = Trimmed(body);
    if (line.empty() || line.front() == ';' || line.front() == '#') return {};
    if (line.front() == '[') {
        const std::size_t close = line.find(']');
        return {LineMeaning::Group,
                line.substr(1, close == std::string_view::npos ? line.npos : close - 1),
                {}};
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string_view name = Trimmed(line.substr(0, equals));
    if (name.empty()) return {};
    return {LineMeaning::Value, name, Trimmed(line.substr(equals + 1))};
}

std::string FullName(std::string_view group, std::string_view name) {
    std::string full(group);
    if (!full.empty()) full += '/';
    full += name;
    return full;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}

void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((code >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

constexpr std::string_view kEscapeLetters = "abfnrtv";
constexpr std::string_view kEscapedCharacters = "\a\b\f\n\r\t\v";

// The escape after a backslash at text[at]; moves at past it.
void Unescape(std::string_view text, std::size_t& at, std::string& out) {
    const char c = text[at++];
    if (const std::size_t letter = kEscapeLetters.find(c); letter != std::string_view::npos) {
        out += kEscapedCharacters[letter];
    } else if (c == 'x') {
        unsigned long code = 0;
        while (at < text.size() && IsHexDigit(text[at]) && code <= 0x10FFFF)
            code = code * 16 + static_cast<unsigned long>(HexValue(text[at++]));
        if (code <= 0x10FFFF) AppendUtf8(out, code);
    } else if (c >= '0' && c <= '7') {
        unsigned long code = static_cast<unsigned long>(c - '0');
        while (at < text.size() && text[at] >= '0' && text[at] <= '7' && code <= 0x10FFFF)
            code = code * 8 + static_cast<unsigned long>(text[at++] - '0');
        if (code <= 0x10FFFF) AppendUtf8(out, code);
    } else {
        out += c;  // \" \\ \' \? and anything else stand for themselves
    }
}

// The value's text; nothing for a list (a comma outside quotes).
std::optional<std::string> UnquotedValue(std::string_view raw) {
    std::string value;
    bool quoted = false;
    for (std::size_t at = 0; at < raw.size();) {
        const char c = raw[at++];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && at < raw.size()) {
            Unescape(raw, at, value);
        } else if (c == ',' && !quoted) {
            return std::nullopt;
        } else {
            value += c;
        }
    }
    return value;
}

bool NeedsQuotes(std::string_view value) {
    return value.find_first_of(";,=") != std::string_view::npos ||
           (!value.empty() && (value.front() == ' ' || value.back() == ' '));
}

std::string HexEscape(unsigned char c) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string escape = "\\x";
    if (c >= 16) escape += kDigits[c / 16];
    escape += kDigits[c % 16];
    return escape;
}

// Where each value of the text stands and where each group ends.
struct TextPlaces {
    std::map<std::string, std::size_t> valueLine;  // by full name: the last line that holds it
    std::map<std::string, std::size_t>
        groupEnd;  // by group: after its last line that says something
};

TextPlaces PlacesIn(const std::vector<Line>& lines) {
    TextPlaces places;
    std::string group;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const LineMeaning meaning = MeaningOf(lines[index].body);
        if (meaning.kind == LineMeaning::Group) group = meaning.name;
        if (meaning.kind == LineMeaning::Value) {
            places.valueLine[FullName(group, meaning.name)] = index;
        }
        if (meaning.kind != LineMeaning::Nothing) places.groupEnd[group] = index + 1;
    }
    return places;
}

std::string ValueLine(std::string_view name, std::string_view value) {
    return std::string(name) + "=" + IniValueText(value);
}

// The full name's group and name within it: "sound/on" is "on" under "[sound]".
std::pair<std::string_view, std::string_view> SplitName(std::string_view fullName) {
    const std::size_t slash = fullName.find('/');
    if (slash == std::string_view::npos) return {{}, fullName};
    return {fullName.substr(0, slash), fullName.substr(slash + 1)};
}

}  // namespace

IniValues ReadIniValues(std::string_view text) {
    IniValues values;
    std::string group;
    for (const Line& line : LinesOf(SplitByteOrderMark(text).second)) {
        const LineMeaning meaning = MeaningOf(line.body);
        if (meaning.kind == LineMeaning::Group) group = meaning.name;
        if (meaning.kind != LineMeaning::Value) continue;
        const std::string name = FullName(group, meaning.name);
        if (std::optional<std::string> value = UnquotedValue(meaning.value)) {
            values[name] = std::move(*value);
        } else {
            values.erase(name);
        }
    }
    return values;
}

std::string IniValueText(std::string_view value) {
    std::string text;
    bool afterHexEscape = false;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t named = kEscapedCharacters.find(c);
        if (afterHexEscape && IsHexDigit(c)) {
            text += HexEscape(byte);
        } else if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
            afterHexEscape = false;
        } else if (named != std::string_view::npos) {
            text += '\\';
            text += kEscapeLetters[named];
            afterHexEscape = false;
        } else if (byte < 0x20 || byte == 0x7F) {
            text += HexEscape(byte);
            afterHexEscape = true;
        } else {
            text += c;
            afterHexEscape = false;
        }
    }
    return NeedsQuotes(value) ? '"' + text + '"' : text;
}

std::string WithIniValues(std::string_view fileText, const IniValues& values) {
    const auto [mark, text] = SplitByteOrderMark(fileText);
    const std::vector<Line> lines = LinesOf(text);
    const TextPlaces places = PlacesIn(lines);
    std::vector<std::string> bodies(lines.size());
    std::vector<std::string> joining(lines.size() + 1);  // new lines before line i (or the end)
    std::map<std::string, std::string> newGroups;
    for (const auto& [fullName, value] : values) {
        const auto [group, name] = SplitName(fullName);
        if (const auto line = places.valueLine.find(fullName); line != places.valueLine.end()) {
            // The line keeps its own name: "b/c" under "[a]" is "a/b/c" too.
            bodies[line->second] = ValueLine(MeaningOf(lines[line->second].body).name, value);
        } else if (const auto end = places.groupEnd.find(std::string(group));
                   end != places.groupEnd.end()) {
            joining[end->second] += ValueLine(name, value) + "\n";
        } else if (group.empty()) {
            joining.front() += ValueLine(name, value) + "\n";  // before the first group
        } else {
            newGroups[std::string(group)] += ValueLine(name, value) + "\n";
        }
    }
    // The mark stays first, before a value that joins the top of the text.
    std::string result(mark);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        result += joining[index];
        result += bodies[index].empty() ? std::string(lines[index].body) : bodies[index];
        // A line that gets new lines after it needs its end.
        const bool needsEnd = lines[index].end.empty() && !joining[index + 1].empty();
        result += needsEnd ? std::string_view("\n") : lines[index].end;
    }
    result += joining[lines.size()];
    for (const auto& [group, groupLines] : newGroups) {
        const bool textBefore = result.size() > mark.size();
        if (textBefore && result.back() != '\n' && result.back() != '\r') result += '\n';
        if (textBefore) result += '\n';
        result += "[" + group + "]\n" + groupLines;
    }
    return result;
}

}  // namespace kuvaro
