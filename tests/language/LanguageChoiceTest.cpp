// Which translation the player's choice and the system's environment ask for.
#include <gtest/gtest.h>

#include <map>

#include "app/language/LanguageChoice.h"

namespace kuvaro {
namespace {

// English has no entry here, so an empty result stands for it. Only Portuguese is listed with a
// country, which lets the cases tell an exact country match from a match on the language alone.
const std::vector<std::string> kCarried = {"cs", "de", "fr", "pt_BR", "sv"};

struct ChoiceCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Empty when the player has chosen nothing and the environment decides.
    std::string choice;
    std::map<std::string, std::string> environment;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in failure messages
// instead of the raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTest, PicksTheTranslationGettextWould) {
    const ChoiceCase& c = GetParam();
    // Stands in for the process environment, so the machine's own locale cannot sway a case. An
    // unset variable reads as an empty string.
    const auto lookup = [&c](const char* name) {
        const auto value = c.environment.find(name);
        return value == c.environment.end() ? std::string() : value->second;
    };
    EXPECT_EQ(ChosenLanguage(c.choice, lookup, kCarried), c.expected);
}

// The locale comes from LC_ALL, then LC_MESSAGES, then LANG, and LANGUAGE goes before it unless
// the locale is C. With LANGUAGE "eo:ja:sv", eo and ja are passed over and sv wins; with "eo:ja"
// nothing is left and LANG gives de. English ends the search, so "en_US:de" gives the empty result
// although de is carried. A player's choice goes before all of these, and one that is not carried,
// such as eo, gives English without falling back to LANG.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(
        ChoiceCase{"LangWithEncoding", "", {{"LANG", "de_DE.UTF-8"}}, "de"},
        ChoiceCase{"LangWithModifier", "", {{"LANG", "fr_FR.ISO-8859-15@euro"}}, "fr"},
        ChoiceCase{"NothingSetIsEnglish", "", {}, ""},
        ChoiceCase{"CLocaleIsEnglish", "", {{"LANG", "C"}}, ""},
        ChoiceCase{"CUtf8IsEnglish", "", {{"LANG", "C.UTF-8"}}, ""},
        ChoiceCase{"PosixIsEnglish", "", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, ""},
        ChoiceCase{"EnglishLocaleIsEnglish", "", {{"LANG", "en_GB.UTF-8"}}, ""},
        ChoiceCase{
            "LcAllBeforeLang", "", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        ChoiceCase{"LcMessagesBeforeLang",
                   "",
                   {{"LC_MESSAGES", "sv_SE.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
                   "sv"},
        ChoiceCase{"LcAllBeforeLcMessages",
                   "",
                   {{"LC_ALL", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "sv_SE.UTF-8"}},
                   "cs"},
        ChoiceCase{
            "LanguageBeforeTheLocale", "", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        ChoiceCase{"LanguageListSkipsWhatIsNotCarried",
                   "",
                   {{"LANGUAGE", "eo:ja:sv"}, {"LANG", "de_DE.UTF-8"}},
                   "sv"},
        ChoiceCase{"LanguageListWithNothingCarriedLeavesTheLocale",
                   "",
                   {{"LANGUAGE", "eo:ja"}, {"LANG", "de_DE.UTF-8"}},
                   "de"},
        ChoiceCase{"EnglishFirstInTheListIsEnglish",
                   "",
                   {{"LANGUAGE", "en_US:de"}, {"LANG", "de_DE.UTF-8"}},
                   ""},
        ChoiceCase{"LanguageIgnoredUnderTheCLocale", "", {{"LANGUAGE", "de"}, {"LANG", "C"}}, ""},
        ChoiceCase{"CountryMatchedExactly", "", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        ChoiceCase{"OtherCountryTakesTheSameLanguage", "", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        ChoiceCase{"RegionOfACarriedLanguage", "", {{"LANG", "de_AT.UTF-8"}}, "de"},
        ChoiceCase{"UncarriedLanguageIsEnglish", "", {{"LANG", "ja_JP.UTF-8"}}, ""},
        ChoiceCase{"ChoiceOverridesTheSystem", "fr", {{"LANG", "de_DE.UTF-8"}}, "fr"},
        ChoiceCase{"ChoiceOfEnglishOverridesTheSystem", "en", {{"LANG", "de_DE.UTF-8"}}, ""},
        ChoiceCase{"ChoiceWithADash", "pt-BR", {{"LANG", "C"}}, "pt_BR"},
        ChoiceCase{"UncarriedChoiceIsEnglish", "eo", {{"LANG", "de_DE.UTF-8"}}, ""}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kuvaro
