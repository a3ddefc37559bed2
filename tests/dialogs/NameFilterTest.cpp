/*
 * Checks the filter that keeps commas, line breaks and control characters out of a name, and the
 * validator that edits a text in place and moves the cursor with it.
 */
#include <gtest/gtest.h>

#include "results/dialogs/NameFilter.h"

namespace kuvaro::test {
namespace {

struct Filtered {
    QString given;
    QString kept;
};

// Percent encoding makes invisible characters readable in a failure, a tab as %09 for instance;
// spaces, brackets and hyphens stay as they are.
void PrintTo(const Filtered& name, std::ostream* out) {
    *out << (name.given.isEmpty() ? QByteArray("(empty)")
                                  : name.given.toUtf8().toPercentEncoding(" ()-"))
                .toStdString();
}

class FileSafeNameTest : public testing::TestWithParam<Filtered> {};

TEST_P(FileSafeNameTest, KeepsAllButWhatWouldBreakTheFile) {
    EXPECT_EQ(FileSafeName(GetParam().given), GetParam().kept);
}

// U+0085, U+2028 and U+2029 are line breaks too and must go, while letters beyond ASCII stay. The
// literal after \x1A is split because a following b would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Names, FileSafeNameTest,
                         testing::Values(Filtered{"Ann Lee-2 (x)", "Ann Lee-2 (x)"},
                                         Filtered{"a,b,,", "ab"}, Filtered{"a\r\nb\n", "ab"},
                                         Filtered{"a\x1A"
                                                  "b\x7F"
                                                  "c\tq",
                                                  "abcq"},
                                         Filtered{QString::fromUtf16(u"x\u0085y\u2028z\u2029"),
                                                  "xyz"},
                                         Filtered{QString::fromUtf16(u"J\u00FCrgen \u6771"),
                                                  QString::fromUtf16(u"J\u00FCrgen \u6771")},
                                         Filtered{"", ""}));

TEST(NameValidatorTest, RemovesCharactersAndKeepsTheCursorAfterTheSameText) {
    NameValidator validator;
    QString text = "ab,c,d";
    // Two commas stand before the cursor, so it moves from 5 to 3 and stays right after the c.
    int cursor = 5;  // after "ab,c,"

    EXPECT_EQ(validator.validate(text, cursor), QValidator::Acceptable);
    EXPECT_EQ(text, "abcd");
    EXPECT_EQ(cursor, 3);
}

}  // namespace
}  // namespace kuvaro::test
