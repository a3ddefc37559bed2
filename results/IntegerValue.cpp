/*
 * Reads a bonus field as a non-negative 32-bit number, decimal or hexadecimal after an x. For
 * "x1F" the digits give 1 * 16 + 15 = 31.
 */
#include "results/IntegerValue.h"

#include <limits>

namespace kuvaro {

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<int32_t> ParseDigits(std::string_view digits, int base) {
    // A lone "x" ends here and has no value, unlike an empty field, which is 0.
    if (digits.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c);
        // The base test turns away "a" in a decimal field; signs and spaces already give -1.
        if (digit < 0 || digit >= base) return std::nullopt;
        value = value * base + digit;
        // Checked at every digit so that a long run of digits cannot overflow.
        if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

}  // namespace

std::optional<int32_t> IntegerValue(std::string_view field) {
    if (field.empty()) return 0;
    if (field.front() == 'x' || field.front() == 'X') return ParseDigits(field.substr(1), 16);
    return ParseDigits(field, 10);
}

std::string InvalidIntegerText(std::string_view field) {
    return "'0" + std::string(field) + "' is not a valid integer value";
}

}  // namespace kuvaro
