// The English of the rules, the results file and the choices file reaches the
// player in the player's language, and stays exactly as it is in English.
#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include "app/choices/ChoicesFile.h"
#include "results/FileErrorText.h"
#include "texts/CoreTexts.h"
#include "texts/Translations.h"

#include <cerrno>

namespace kuvaro {
namespace {

class CoreTextsTest : public ::testing::Test {
protected:
    void TearDown() override { Translations::Unload(); }
};

struct CoreCase {
    std::string english;
    QString german;
};

TEST_F(CoreTextsTest, EachTextOfThePlainPartsIsTranslatedWithItsWordsAndNumbers) {
    const std::vector<CoreCase> cases = {
        {"Game Stopt! You recive 1 bonus. Press OK for contune",
         "Spiel zu Ende! Du erhältst 1 Bonuspunkt. Weiter mit OK."},
        {"Game Stopt! You recive 23 bonus. Press OK for contune",
         "Spiel zu Ende! Du erhältst 23 Bonuspunkte. Weiter mit OK."},
        {"Game Stopt! You recive -2147483648 bonus. Press OK for contune",
         "Spiel zu Ende! Du erhältst -2147483648 Bonuspunkte. Weiter mit OK."},
        {FileErrorText(ENOENT), "Datei nicht gefunden"},
        {FileErrorText(EACCES), "Zugriff auf die Datei verweigert"},
        {FileErrorText(ENOSPC), "Datenträger voll"},
        {FileErrorText(EIO), "Ein-/Ausgabefehler 5"},
        {"'0-5' is not a valid integer value", "„0-5“ ist keine gültige ganze Zahl"},
        {TroubleLine({ChoicesTrouble::Failed, "/home/a b/kuvaro.conf", EACCES}),
         "kuvaro: deine Einstellungen können nicht in /home/a b/kuvaro.conf gespeichert werden: "
         "Zugriff auf die Datei verweigert"},
        {"A text of no one's", "A text of no one's"},
    };
    ASSERT_TRUE(Translations::Load("de"));
    for (const CoreCase& c : cases)
        EXPECT_EQ(InPlayersLanguage(c.english), c.german) << c.english;
    Translations::Unload();
    for (const CoreCase& c : cases)
        EXPECT_EQ(InPlayersLanguage(c.english), QString::fromStdString(c.english));
}

// Every line the choices file's troubles give is one the translations know:
// a line changed in the code without its translation would show up here.
TEST_F(CoreTextsTest, EveryTroubleOfTheChoicesFileIsTranslated) {
    ASSERT_TRUE(Translations::Load("de"));
    for (const ChoicesTrouble trouble :
         {ChoicesTrouble::NoHome, ChoicesTrouble::OpenFolder, ChoicesTrouble::ForeignLink,
          ChoicesTrouble::TooLarge, ChoicesTrouble::WouldBeTooLarge, ChoicesTrouble::Locked,
          ChoicesTrouble::Failed}) {
        const std::string line = TroubleLine({trouble, "/x/kuvaro.conf", ENOSPC});
        const QString said = InPlayersLanguage(line);
        EXPECT_NE(said, QString::fromStdString(line)) << line;
        EXPECT_TRUE(said.startsWith(QLatin1String("kuvaro: "))) << said.toStdString();
    }
}

// A path with a % of its own is no placeholder.
TEST_F(CoreTextsTest, AWordHoldingAPercentSignIsKeptAsItIs) {
    ASSERT_TRUE(Translations::Load("fr"));
    const std::string line =
        TroubleLine({ChoicesTrouble::Failed, "/home/%2%1/kuvaro.conf", ENOENT});
    EXPECT_EQ(InPlayersLanguage(line),
              "kuvaro : impossible de garder vos choix dans /home/%2%1/kuvaro.conf : "
              "Fichier introuvable");
}

// A translation the program does not carry leaves every text English.
TEST_F(CoreTextsTest, AMissingTranslationLeavesTheEnglish) {
    EXPECT_FALSE(Translations::Load("xx"));
    EXPECT_EQ(Translations::Loaded(), "");
    EXPECT_EQ(InPlayersLanguage("Disk full"), "Disk full");
}

}  // namespace
}  // namespace kuvaro
