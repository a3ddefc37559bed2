#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kuvaro {

// Values of an INI file by their full name, "group/name" for the line
// "name=value" under "[group]", as Qt's QSettings names them; a value is its
// text, unquoted and unescaped.
using IniValues = std::map<std::string, std::string>;

// Every value the text holds: lines "name=value" under "[group]" lines;
// blank lines and lines that begin with ';' or '#' say nothing. As in
// QSettings, a line ends at LF, CR LF or a lone CR, and a UTF-8 byte order
// mark at the start of the text is passed over. A value in
// double quotes is taken as quoted, with the backslash escapes QSettings
// writes; one that QSettings would read as a list (a comma outside quotes) is
// left out. Where a name is given twice, the later line holds. Nothing in the
// text is an error: a line that makes no sense is passed over.
IniValues ReadIniValues(std::string_view text);

// The text with each of values set: the last line that holds the value is
// given the new one, a value not there yet joins the end of its group, and a
// group not there yet is added at the end of the text. Every other line
// stays as it was, byte for byte, so that a comment, a line written by a
// newer game, a line the game cannot read or a byte order mark is kept.
std::string WithIniValues(std::string_view text, const IniValues& values);

// The value as an INI line holds it, as QSettings writes it: quoted where it
// has ';', ',' or '=' or a space at an end, with backslash escapes for
// quotes, backslashes and control characters.
std::string IniValueText(std::string_view value);

}  // namespace kuvaro
