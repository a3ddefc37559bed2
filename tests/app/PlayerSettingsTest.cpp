// The player's choices in the configuration file: where the file lives by the
// XDG rules, choices saved and read back, the choices of this run that have
// not reached the file yet, a file that cannot be written (the choices still
// hold for the run), and a first start with no file at all.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <ostream>

#include "ScopedVariable.h"
#include "app/window/PlayerSettings.h"

namespace kuvaro {

void PrintTo(const PlayerChoices& c, std::ostream* out) {
    *out << "sound " << (c.SoundOn ? "on" : "off") << ", volume " << c.Volume << ", score "
         << (c.ScoreShown ? "shown" : "hidden");
}

namespace {

using namespace std::chrono_literals;

const PlayerChoices Defaults{};

// A configuration folder of the test's own.
class PlayerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    QString filePath() const { return home_.filePath(QStringLiteral("kuvaro/kuvaro.conf")); }
    void writeFile(const QByteArray& bytes) {
        QDir(home_.path()).mkpath(QStringLiteral("kuvaro"));
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile() const {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home_;
    ScopedVariable configHome_{"XDG_CONFIG_HOME", QFile::encodeName(home_.path()).constData()};
};

TEST_F(PlayerSettingsTest, TheFileLiesInThePlayersConfigurationFolder) {
    EXPECT_EQ(PlayerSettings::FilePath(), filePath());
}

TEST_F(PlayerSettingsTest, ChoicesSavedAreReadBackAtOnceAndFromTheFile) {
    PlayerChoices chosen{
        .SoundOn = false, .Volume = 35, .ScoreShown = true, .MarkerHighContrast = true};
    chosen.Keys[indexOf(PlayerAction::Turn)] = ",";
    chosen.Keys[indexOf(PlayerAction::ShiftLeft)] = "Num+4";
    EXPECT_TRUE(PlayerSettings::Save(chosen));
    EXPECT_EQ(PlayerSettings::Load(), chosen) << "before the file has them";
    ASSERT_TRUE(PlayerSettings::FinishSaving(5s));
    EXPECT_EQ(readFile(),
              "[display]\nguide=false\nhigh-contrast-marker=true\nlanguage=\nscore=true\n\n"
              "[input]\ngamepad=true\n\n"
              "[keys]\nfull-screen=\nguide=\nhow-to-play=\npause=\nscore=\nshift-down=\n"
              "shift-left=Num+4\nshift-right=\nshift-up=\nsound=\nturn=\",\"\n\n"
              "[sound]\non=false\nvolume=35\n");
    EXPECT_EQ(PlayerSettings::Load(), chosen);
}

TEST_F(PlayerSettingsTest, AChangeKeepsTheRestOfTheFile) {
    writeFile("; my own note\n[sound]\nvolume=35\n");
    const PlayerChoices before = PlayerSettings::Load();
    PlayerChoices after = before;
    after.ScoreShown = true;
    EXPECT_TRUE(PlayerSettings::SaveChanges(before, after));
    ASSERT_TRUE(PlayerSettings::FinishSaving(5s));
    EXPECT_EQ(readFile(), "; my own note\n[sound]\nvolume=35\n\n[display]\nscore=true\n");
}

// A folder where the file should be: the defaults, and a save that cannot
// reach the file; the choice still holds for the run, and is saved once the
// way is clear.
TEST_F(PlayerSettingsTest, AFileThatCannotBeWrittenKeepsTheChoiceForTheRun) {
    ASSERT_TRUE(QDir().mkpath(filePath()));
    EXPECT_EQ(PlayerSettings::Load(), Defaults);
    EXPECT_TRUE(PlayerSettings::Save({.SoundOn = false}));
    EXPECT_FALSE(PlayerSettings::FinishSaving(5s));
    EXPECT_FALSE(PlayerSettings::Load().SoundOn);

    ASSERT_TRUE(QDir().rmdir(filePath()));
    EXPECT_TRUE(PlayerSettings::FinishSaving(5s));
    EXPECT_TRUE(readFile().contains("on=false"));
}

// A key the game cannot read, or may not use (a key of its own, one given to
// two actions, a command's), is passed over; the rest are read in their
// usual spelling.
TEST_F(PlayerSettingsTest, OnlyTheKeysTheGameCanUseAreRead) {
    writeFile(
        "[keys]\nshift-left=no such key\nshift-up=Left\nshift-right=ctrl+d\n"
        "shift-down=Ctrl+D\nturn=Ctrl+N\npause=Shift\nsound=\"Ctrl+,\"\nscore=num+8\n"
        "guide=-\nfull-screen=Ctrl+K, Ctrl+L\nhow-to-play=F5\n");
    AddedKeys usable;
    usable[indexOf(PlayerAction::ShiftRight)] = "Ctrl+D";
    usable[indexOf(PlayerAction::Score)] = "Num+8";
    usable[indexOf(PlayerAction::HowToPlay)] = "F5";
    EXPECT_EQ(PlayerSettings::Load().Keys, usable);
}

TEST_F(PlayerSettingsTest, ASpoiltFileGivesTheDefaultsAndTakesTheNextSave) {
    writeFile(QByteArray("\x8f\xff\x00\x13[\x07=]]\xfe", 10));
    EXPECT_EQ(PlayerSettings::Load(), Defaults);
    EXPECT_TRUE(PlayerSettings::Save({.SoundOn = false}));
    ASSERT_TRUE(PlayerSettings::FinishSaving(5s));
    EXPECT_FALSE(PlayerSettings::Load().SoundOn);
}

TEST_F(PlayerSettingsTest, AFirstStartHasNoFileAndAnythingThereCounts) {
    EXPECT_FALSE(PlayerSettings::FileExists());
    ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("kuvaro")));
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(filePath()).constData()), 0);
    EXPECT_TRUE(PlayerSettings::FileExists()) << "a link that leads nowhere";
    ASSERT_TRUE(QFile::remove(filePath()));
    writeFile("\x01 not a choices file");
    EXPECT_TRUE(PlayerSettings::FileExists());
}

// Where the file lives, by the XDG base directories.
struct PlaceCase {
    const char* what;
    const char* home;        // "%home": a folder that stands; null: unset
    const char* configHome;  // null: unset
    const char* expected;    // "%home", "%account": the home; "": nowhere
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.what;
}

// The home of the account running the tests, where it stands.
std::string AccountHome() {
    const passwd* entry = ::getpwuid(::geteuid());
    struct stat status {};
    if (entry == nullptr || ::stat(entry->pw_dir, &status) != 0 || !S_ISDIR(status.st_mode)) {
        return {};
    }
    return entry->pw_dir;
}

class ChoicesPlaceTest : public ::testing::TestWithParam<PlaceCase> {
protected:
    std::string resolved(std::string text) {
        const std::string home = QFile::encodeName(home_.path()).toStdString();
        for (const auto& [mark, value] : {std::pair{"%home", home}, {"%account", AccountHome()}}) {
            if (const std::size_t at = text.find(mark); at != std::string::npos) {
                if (value.empty()) return {};
                text.replace(at, std::string_view(mark).size(), value);
            }
        }
        return text;
    }

    QTemporaryDir home_;
};

TEST_P(ChoicesPlaceTest, FollowsTheXdgBaseDirectories) {
    const PlaceCase& c = GetParam();
    const std::string home = c.home ? resolved(c.home) : std::string();
    ScopedVariable homeVariable("HOME", c.home ? home.c_str() : nullptr);
    ScopedVariable configVariable("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(QFile::encodeName(PlayerSettings::FilePath()).toStdString(), resolved(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Variables, ChoicesPlaceTest,
    ::testing::Values(
        PlaceCase{"ConfigHomeUnset", "%home", nullptr, "%home/.config/kuvaro/kuvaro.conf"},
        PlaceCase{"ConfigHomeEmpty", "%home", "", "%home/.config/kuvaro/kuvaro.conf"},
        PlaceCase{"ConfigHomeAbsolute", "%home", "/data/config", "/data/config/kuvaro/kuvaro.conf"},
        PlaceCase{"ConfigHomeRelativeIsIgnored", "%home", "rel/config",
                  "%home/.config/kuvaro/kuvaro.conf"},
        PlaceCase{"HomeUnsetIsTheAccountsHome", nullptr, nullptr,
                  "%account/.config/kuvaro/kuvaro.conf"},
        PlaceCase{"HomeRelativeIsTheAccountsHome", "work", nullptr,
                  "%account/.config/kuvaro/kuvaro.conf"},
        PlaceCase{"HomeThatDoesNotStandKeepsNothing", "/nonexistent/home", nullptr, ""},
        PlaceCase{"HomeThatDoesNotStandWithAnAbsoluteConfigHome", "/nonexistent/home",
                  "/data/config", "/data/config/kuvaro/kuvaro.conf"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(NoHomeTest, TheChoicesHoldForTheRunWithOneLine) {
    ScopedVariable home("HOME", "/nonexistent/home");
    ScopedVariable configHome("XDG_CONFIG_HOME", nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(PlayerSettings::Load(), Defaults);
    EXPECT_FALSE(PlayerSettings::Save({.ScoreShown = true}));
    EXPECT_FALSE(PlayerSettings::Save({.ScoreShown = true}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "kuvaro: your choices hold for this run only: there is no home folder to keep "
              "them in\n");
}

}  // namespace
}  // namespace kuvaro
