#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kuvaro {

// The value of a bonus field. The field is read as "0" followed by the field:
// an empty field is 0, decimal digits are their value and "x1F" (x or X, then
// hexadecimal digits) reads as hexadecimal. Anything else, or a value beyond the
// signed 32-bit range, has no value.
std::optional<int32_t> IntegerValue(std::string_view field);

// The error reported for a field without a value, e.g. "'0-5' is not a valid integer value".
std::string InvalidIntegerText(std::string_view field);

}  // namespace kuvaro
