/*
 * Checks how a results field is read as a 32-bit integer, as if a zero stood before it, and how
 * the error message quotes a field that is no number. Fields that convert and fields that fail run
 * through one test, where nullopt stands for failure.
 */
#include <gtest/gtest.h>

#include <limits>

#include "results/IntegerValue.h"

namespace kuvaro {
namespace {

struct ValueCase {
    const char* field;
    std::optional<int32_t> value;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << "field '" << c.field << "'";
}

class IntegerValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(IntegerValueTest, ReadsTheFieldAfterALeadingZero) {
    EXPECT_EQ(IntegerValue(GetParam().field), GetParam().value) << "field '" << GetParam().field;
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The leading zero explains the odd ones: "" reads as "0", and "x1F" as "0x1F", which is 31.
INSTANTIATE_TEST_SUITE_P(Converts, IntegerValueTest,
                         ::testing::Values(ValueCase{"12", 12}, ValueCase{"", 0},
                                           ValueCase{"0000000000000012", 12}, ValueCase{"x1F", 31},
                                           ValueCase{"X1f", 31}, ValueCase{"2147483647", kMax},
                                           ValueCase{"x7FFFFFFF", kMax}));

// The same zero turns "0x1F" into "00x1F" and "-5" into "0-5", neither a number. 2147483648 and
// x80000000 are one above the largest int32_t.
INSTANTIATE_TEST_SUITE_P(
    Fails, IntegerValueTest,
    ::testing::Values(ValueCase{"-5", std::nullopt}, ValueCase{"+5", std::nullopt},
                      ValueCase{"b", std::nullopt}, ValueCase{" 5", std::nullopt},
                      ValueCase{"5 ", std::nullopt}, ValueCase{"1.5", std::nullopt},
                      ValueCase{"x", std::nullopt}, ValueCase{"xG", std::nullopt},
                      ValueCase{"0x1F", std::nullopt}, ValueCase{"2147483648", std::nullopt},
                      ValueCase{"x80000000", std::nullopt},
                      ValueCase{"99999999999999999999999", std::nullopt}));

TEST(InvalidIntegerTextTest, QuotesTheFieldWithItsLeadingZero) {
    EXPECT_EQ(InvalidIntegerText("-5"), "'0-5' is not a valid integer value");
    EXPECT_EQ(InvalidIntegerText("b"), "'0b' is not a valid integer value");
}

}  // namespace
}  // namespace kuvaro
