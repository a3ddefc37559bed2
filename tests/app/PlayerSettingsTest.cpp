// The player's choices in the configuration file: what a file holds gives
// the choices read, a file that is missing or spoilt gives the defaults, and
// one that cannot be written is not fatal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <ostream>

#include "app/PlayerSettings.h"

namespace kuvaro {

void PrintTo(const PlayerChoices& c, std::ostream* out) {
    *out << "sound " << (c.SoundOn ? "on" : "off") << ", volume " << c.Volume << ", score "
         << (c.ScoreShown ? "shown" : "hidden");
}

namespace {

// A configuration folder of the test's own. Qt reads XDG_CONFIG_HOME once
// in a run, so the folder is set as Qt lets a program set it.
class PlayerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home_.path());
        QDir(home_.path()).mkpath(QStringLiteral("kuvaro"));
    }

    QString filePath() const { return home_.filePath(QStringLiteral("kuvaro/kuvaro.conf")); }
    void writeFile(const QByteArray& bytes) {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir home_;
};

TEST_F(PlayerSettingsTest, TheFileLiesInThePlayersConfigurationFolder) {
    EXPECT_EQ(PlayerSettings::FilePath(), filePath());
}

TEST_F(PlayerSettingsTest, ChoicesSavedAreReadBack) {
    const PlayerChoices chosen{.SoundOn = false, .Volume = 35, .ScoreShown = true};
    EXPECT_TRUE(PlayerSettings::Save(chosen));
    EXPECT_EQ(PlayerSettings::Load(), chosen);
}

struct FileCase {
    const char* name;
    QByteArray bytes;
    PlayerChoices read;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerSettingsFileTest : public PlayerSettingsTest,
                               public ::testing::WithParamInterface<FileCase> {};

TEST_P(PlayerSettingsFileTest, ReadsWhatItCanAndDefaultsTheRest) {
    writeFile(GetParam().bytes);
    EXPECT_EQ(PlayerSettings::Load(), GetParam().read);
}

const PlayerChoices Defaults{};

INSTANTIATE_TEST_SUITE_P(
    Files, PlayerSettingsFileTest,
    ::testing::Values(FileCase{"Empty", "", Defaults},
                      FileCase{"AllSet",
                               "[sound]\non=false\nvolume=20\n[display]\nscore=true\n",
                               {.SoundOn = false, .Volume = 20, .ScoreShown = true}},
                      FileCase{"GamepadOff", "[input]\ngamepad=false\n", {.GamepadOn = false}},
                      FileCase{"LoudnessBeyondTheScale", "[sound]\nvolume=250\n", {.Volume = 100}},
                      FileCase{"LoudnessBelowTheScale", "[sound]\nvolume=-4\n", {.Volume = 0}},
                      FileCase{"WordsThatMeanNothing",
                               "[sound]\non=maybe\nvolume=loud\n[display]\nscore=1x\n", Defaults},
                      FileCase{"BrokenLinesAroundAGoodOne",
                               "[[[\n\x01\x02=\n[sound]\non=false\n=\n[",
                               {.SoundOn = false}},
                      FileCase{"RandomBytes",
                               QByteArray("\x8f\xff\x00\x13[\x07=]]\xfe\x01\n\x00\xc3", 14),
                               Defaults}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder where the file should be can be neither read nor written: the
// defaults, and a save that reports failure without ending anything.
TEST_F(PlayerSettingsTest, AFileThatCannotBeUsedGivesTheDefaults) {
    ASSERT_TRUE(QDir().mkpath(filePath()));
    EXPECT_EQ(PlayerSettings::Load(), Defaults);
    EXPECT_FALSE(PlayerSettings::Save({.SoundOn = false}));
    EXPECT_EQ(PlayerSettings::Load(), Defaults);
}

TEST_F(PlayerSettingsTest, ASpoiltFileIsWrittenOverByTheNextSave) {
    writeFile(QByteArray("\x8f\xff\x00\x13[\x07=]]\xfe", 10));
    EXPECT_TRUE(PlayerSettings::Save({.SoundOn = false}));
    EXPECT_FALSE(PlayerSettings::Load().SoundOn);
}

}  // namespace
}  // namespace kuvaro
