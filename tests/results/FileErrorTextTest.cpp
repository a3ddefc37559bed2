/*
 * Checks that the error text groups related errno values under one phrase and falls back to the
 * number for the rest.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "results/FileErrorText.h"

namespace kuvaro {
namespace {

struct ErrorCase {
    int errorNumber;
    const char* text;
};

// Prints the number, not the text, so that the four "File access denied" cases stay
// distinguishable in a failure report.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << "errno " << c.errorNumber;
}

class FileErrorTextTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FileErrorTextTest, NamesTheFailure) {
    EXPECT_EQ(FileErrorText(GetParam().errorNumber), GetParam().text);
}

// EIO and EMFILE have no phrase of their own, so their expected texts carry the Linux numbers 5
// and 24.
INSTANTIATE_TEST_SUITE_P(
    Errors, FileErrorTextTest,
    ::testing::Values(ErrorCase{ENOENT, "File not found"}, ErrorCase{EACCES, "File access denied"},
                      ErrorCase{EPERM, "File access denied"},
                      ErrorCase{EISDIR, "File access denied"},
                      ErrorCase{EROFS, "File access denied"}, ErrorCase{ENOSPC, "Disk full"},
                      ErrorCase{EDQUOT, "Disk full"}, ErrorCase{EIO, "I/O error 5"},
                      ErrorCase{EMFILE, "I/O error 24"}));

}  // namespace
}  // namespace kuvaro
