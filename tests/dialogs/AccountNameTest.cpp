// The name offered to a player who cannot type one: the account's real name
// from the password database, up to its first comma, else its login.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <ostream>

#include "results/dialogs/AccountName.h"

namespace kuvaro::test {
namespace {

constexpr uid_t Player = 1000;

struct AccountCase {
    const char* name;
    std::optional<AccountEntry> entry;  // what the database holds for Player
    const char* offered;
};

void PrintTo(const AccountCase& c, std::ostream* out) {
    *out << c.name;
}

class AccountPlayerNameTest : public ::testing::TestWithParam<AccountCase> {};

TEST_P(AccountPlayerNameTest, IsTheRealNameElseTheLogin) {
    const AccountLookup fakeDatabase =
        [entry = GetParam().entry](uid_t uid) -> std::optional<AccountEntry> {
        if (uid != Player) return std::nullopt;
        return entry;
    };
    EXPECT_EQ(AccountPlayerName(Player, fakeDatabase), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AccountPlayerNameTest,
    ::testing::Values(
        AccountCase{"RealNameBeforeTheRoomAndTelephones",
                    AccountEntry{"ann", "Ann Lee,Room 4,555-0100,555-0101"}, "Ann Lee"},
        AccountCase{"RealNameAlone", AccountEntry{"ann", "Ann Lee"}, "Ann Lee"},
        AccountCase{"RealNameOfOtherLetters", AccountEntry{"jm", "J\xC3\xBCrgen M\xC3\xBCller,,,"},
                    "J\xC3\xBCrgen M\xC3\xBCller"},
        AccountCase{"OnlyCommasGiveTheLogin", AccountEntry{"ann", ",,,"}, "ann"},
        AccountCase{"AnEmptyFieldGivesTheLogin", AccountEntry{"ann", ""}, "ann"},
        AccountCase{"ABlankRealNameGivesTheLogin", AccountEntry{"ann", "  \t,Room 4"}, "ann"},
        AccountCase{"ACommaFirstGivesTheLoginNotTheRoom", AccountEntry{"ann", ",Room 4"}, "ann"},
        AccountCase{"NoEntryOffersNothing", std::nullopt, ""}),
    [](const ::testing::TestParamInfo<AccountCase>& info) { return std::string(info.param.name); });

// The real database, for the account running the tests.
TEST(LookUpAccountTest, FindsTheLoginOfThisAccount) {
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const std::optional<AccountEntry> found = LookUpAccount(::getuid());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->login, entry->pw_name);
    EXPECT_FALSE(AccountPlayerName(::getuid()).empty());
}

}  // namespace
}  // namespace kuvaro::test
