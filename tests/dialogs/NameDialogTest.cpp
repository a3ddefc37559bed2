/*
 * Runs the name dialog against a GameState and checks what the box offers and what confirming
 * writes back. The dialog takes PlayerName from the game as it opens, so tests set that before
 * RunModal. OK stores the text as both the player's name and the pending record's, together with
 * the game's numbers, while closing the window stores nothing. Text arrives as key events or
 * through insert(), since both pass the box's filter.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <optional>

#include "DialogTestKit.h"
#include "results/dialogs/NameDialog.h"

namespace kuvaro::test {
namespace {

class NameDialogTest : public testing::Test {
protected:
    QLineEdit* EditName() { return dialog.findChild<QLineEdit*>("EditName"); }

    GameState game;
    // Declared after game because it is built with it; tests go on changing game directly and the
    // dialog must see that.
    TFormInputName dialog{game, nullptr};
};

TEST_F(NameDialogTest, OpensWithTheLastConfirmedNameSelected) {
    EXPECT_EQ(dialog.windowTitle(), QString());
    // Until the first showing the box holds its own object name; "Ann" is set after construction,
    // so it can only get there on opening.
    EXPECT_EQ(EditName()->text(), "EditName");
    game.PlayerName = "Ann";

    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Input form");
        EXPECT_EQ(EditName()->text(), "Ann");
        EXPECT_TRUE(EditName()->hasFocus());
        EXPECT_EQ(EditName()->selectedText(), "Ann");
        Press(dialog, "Button1");
    });
}

// Made with an empty caption, whose title bar must be really empty (Qt would
// hand X11 the program's name), and titled "Input form" when shown.
TEST_F(NameDialogTest, EmptyCaptionIsReallyEmptyUntilShown) {
    EXPECT_EQ(WaitForWindowManagerTitle(dialog, " "), " ");
    RunModal(dialog, [&] {
        EXPECT_EQ(WaitForWindowManagerTitle(dialog, "Input form"), "Input form");
        Press(dialog, "Button1");
    });
}

struct TypedName {
    const char* typed;
    const char* stored;  // UTF-8
};

void PrintTo(const TypedName& name, std::ostream* out) {
    *out << '"' << name.typed << '"';
}

// WithParamInterface adds just the parameter, since the fixture already brings testing::Test and
// TestWithParam would bring it a second time.
class TypedNameTest : public NameDialogTest, public testing::WithParamInterface<TypedName> {};

TEST_P(TypedNameTest, OkStoresTheNameAsPlayerAndPendingRecord) {
    game.PlayerName = "Old";

    const int result = RunModal(dialog, [&] {
        // "Old" is selected when the dialog opens, so the first key replaces it. With nothing
        // typed it stays and is confirmed again, and for "Bob,Ann" the comma is dropped, leaving
        // "BobAnn".
        Type(EditName(), QString::fromUtf8(GetParam().typed));
        Press(dialog, "Button1");
    });

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(game.PlayerName, GetParam().stored);
    EXPECT_EQ(game.PendingRecordName, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Names, TypedNameTest,
                         testing::Values(TypedName{"Zoe", "Zoe"}, TypedName{"Bob,Ann", "BobAnn"},
                                         TypedName{"J\xC3\xBCrgen", "J\xC3\xBCrgen"},
                                         TypedName{"", "Old"},
                                         // The name as typed: spaces are part of it.
                                         TypedName{" Quick", " Quick"},
                                         TypedName{"Ann Lee  ", "Ann Lee  "},
                                         TypedName{"   ", "   "}));

TEST_F(NameDialogTest, EmptiedBoxConfirmsNoRecord) {
    game.PlayerName = "Ann";

    RunModal(dialog, [&] {
        // Clearing is not the same as typing nothing: the old name is really gone, so an empty
        // name is stored and no record is pending.
        EditName()->clear();
        Press(dialog, "Button1");
    });

    EXPECT_EQ(game.PlayerName, "");
    EXPECT_EQ(game.PendingRecordName, "");
}

TEST_F(NameDialogTest, PastedLineBreaksAndCommasDoNotReachTheName) {
    RunModal(dialog, [&] {
        EditName()->clear();
        // insert() puts the whole text in at once, as pasting does, so the filter meets several
        // unwanted characters in one go instead of one per key.
        EditName()->insert(QStringLiteral("Ann,\r\nLee\x1A\t!"));
        EXPECT_EQ(EditName()->text(), "AnnLee!");
        Press(dialog, "Button1");
    });

    EXPECT_EQ(game.PlayerName, "AnnLee!");
}

TEST_F(NameDialogTest, TakesAtMost255Characters) {
    RunModal(dialog, [&] {
        EditName()->clear();
        // The 300 characters are cut to the first 255 rather than refused as a whole.
        EditName()->insert(QString(300, QLatin1Char('n')));
        EXPECT_EQ(EditName()->text().size(), 255);
        Press(dialog, "Button1");
    });

    EXPECT_EQ(game.PlayerName, std::string(255, 'n'));
}

// The record takes the numbers of its game with it when the name is
// confirmed: the end of the game resets them before the record may be merged.
TEST_F(NameDialogTest, ConfirmedRecordKeepsTheNumbersOfItsGame) {
    // The two numbers differ so that storing one in place of the other would show.
    game.Bonus = 45;
    game.GameSeconds = 30;

    RunModal(dialog, [&] {
        Type(EditName(), "Eve");
        Press(dialog, "Button1");
    });

    EXPECT_EQ(game.PendingRecordName, "Eve");
    EXPECT_EQ(game.PendingRecordBonus, 45);
    EXPECT_EQ(game.PendingRecordSeconds, 30);
}

// What the box offers as it opens, after the player's last press anywhere
// in the game, from an account whose entry holds the GECOS field given.
struct OfferCase {
    const char* name;
    // Empty means that no press has been reported at all, which must offer as little as a keyboard
    // press.
    std::optional<PlayerInput::Device> lastPress;
    // A name confirmed earlier wins over the account's, so the account is asked only when this is
    // empty.
    const char* playerName;
    const char* gecos;
    const char* shown;  // UTF-8
};

void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << c.name;
}

class NameOfferTest : public NameDialogTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(NameOfferTest, AnEmptyBoxOffersTheAccountsNameAfterThePadOnly) {
    DialogInputGuard inputs;
    if (GetParam().lastPress) inputs.inputDown({*GetParam().lastPress, 7}, 0);
    // The lambda stands in for the password database and ignores the uid, so the result does not
    // depend on the account running the tests. The login is "ann" throughout and just the GECOS
    // text varies.
    dialog.offerNameAfterPadPlay(
        inputs, [gecos = std::string(GetParam().gecos)](uid_t) -> std::optional<AccountEntry> {
            return AccountEntry{"ann", gecos};
        });
    // Set after the offer is arranged, so the dialog has to look at the name when it opens and not
    // when offerNameAfterPadPlay is called.
    game.PlayerName = GetParam().playerName;

    RunModal(dialog, [&] {
        EXPECT_EQ(EditName()->text(), QString::fromUtf8(GetParam().shown));
        EXPECT_EQ(EditName()->selectedText(), EditName()->text()) << "typing replaces it";
        Press(dialog, "Button1");
    });

    // Nothing was typed, so OK must store exactly what was offered, even when that is empty.
    EXPECT_EQ(game.PlayerName, GetParam().shown);
    EXPECT_EQ(game.PendingRecordName, GetParam().shown);
}

// After a pad press "Ann Lee,Room 4,," is cut at the comma to "Ann Lee", while ",,," leaves
// nothing and gives the login "ann". A tab or control character in the real name is removed, as it
// would be from typed text.
INSTANTIATE_TEST_SUITE_P(
    LastPress, NameOfferTest,
    testing::Values(OfferCase{"PadOffersTheRealName", PlayerInput::Device::Gamepad, "",
                              "Ann Lee,Room 4,,", "Ann Lee"},
                    OfferCase{"PadWithoutARealNameOffersTheLogin", PlayerInput::Device::Gamepad, "",
                              ",,,", "ann"},
                    OfferCase{"PadKeepsTheLastConfirmedName", PlayerInput::Device::Gamepad, "Bob",
                              "Ann Lee", "Bob"},
                    OfferCase{"PadOffersWhatTheBoxWouldTake", PlayerInput::Device::Gamepad, "",
                              "Ann\tLee\x1A", "AnnLee"},
                    OfferCase{"KeyboardLeavesTheBoxEmpty", PlayerInput::Device::Keyboard, "",
                              "Ann Lee", ""},
                    OfferCase{"NoPressYetLeavesTheBoxEmpty", std::nullopt, "", "Ann Lee", ""}),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(NameDialogTest, TitleBarCloseStoresNothing) {
    game.PlayerName = "Ann";

    const int result = RunModal(dialog, [&] {
        // Typing first makes the box differ from the stored name, so a close that wrongly saved
        // would turn "Ann" into "Zoe".
        QTest::keyClicks(EditName(), "Zoe");
        dialog.close();
    });

    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(game.PlayerName, "Ann");
    EXPECT_EQ(game.PendingRecordName, "");
}

}  // namespace
}  // namespace kuvaro::test
