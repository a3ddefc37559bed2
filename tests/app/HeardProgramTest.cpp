// The real program played as a player plays it, with real key presses
// (XTEST, the X server's own auto-repeat for a held key), heard through the
// private audio server's sink (tests/app/on_private_pulse.sh). Each row of the
// table is one way of playing; in each, no cue starts or is cut with a jump in
// the sound, a held key is heard as distinct ticks at most ten times a
// second, and the cues sit near -18 dBFS. Each row prints its figures. (A
// jump elsewhere, where the audio server itself falls behind on a loaded
// machine, is printed but not held against the game.)
// KUVARO_HEARD_PROGRAM names another build of the program to measure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "MonitorRecording.h"
#include "RuntimeCopy.h"
#include "SoundMeasures.h"

namespace kuvaro {
namespace {

constexpr int Rate = MonitorRecording::SampleRate;

QString ProgramUnderTest() {
    const QByteArray other = qgetenv("KUVARO_HEARD_PROGRAM");
    return other.isEmpty() ? QStringLiteral(KUVARO_PROGRAM) : QString::fromLocal8Bit(other);
}

void xdotool(const QStringList& arguments) {
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// How a player plays for a few seconds, as xdotool commands with pauses.
struct Play {
    const char* what;
    // Whether a key is held: the rate its repeats are heard at is measured.
    bool held;
    // Whether only the held key's own cue sounds, so that the rate heard is
    // its alone: a held arrow also forces the figure on, which lands.
    bool heldAlone;
    void (*play)();
};

void QuickPresses() {
    // Shifts and turns in quick turn, 60 ms apart: each cue starts while
    // others still sound, and its own earlier sound may still be under way.
    const char* keys[] = {"Right", "space", "Left", "space"};
    for (int press = 0; press < 48; ++press) {
        xdotool({QStringLiteral("key"), QString::fromLatin1(keys[press % 4])});
        QTest::qWait(60);
    }
}

// Presses far apart: the output has closed before each, and each cue is the
// first on an output opened afresh.
void SeparatePresses() {
    for (const char* key : {"space", "Right", "space"}) {
        xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
        QTest::qWait(2000);
    }
}

void Hold(const char* key, int ms) {
    xdotool({QStringLiteral("keydown"), QString::fromLatin1(key)});
    QTest::qWait(ms);
    xdotool({QStringLiteral("keyup"), QString::fromLatin1(key)});
}

void HeldSpace() {
    Hold("space", 2500);
}

// Held left, then right: the pile moves some cells each way before it meets
// the edge, where a shift is refused and silent.
void HeldArrows() {
    Hold("Left", 1100);
    QTest::qWait(300);
    Hold("Right", 1100);
}

class HeardProgramTest : public ::testing::TestWithParam<Play> {
protected:
    void SetUp() override {
        const QString program = ProgramUnderTest();
        const QString copy = QDir(runtime_.path()).filePath(QFileInfo(program).fileName());
        ASSERT_TRUE(QFile::copy(program, copy));
        // Another build's own sound module, when it has one.
        const QString module = QFileInfo(program).dir().filePath(KUVARO_SOUND_MODULE_NAME);
        QFile::remove(QDir(runtime_.path()).filePath(KUVARO_SOUND_MODULE_NAME));
        QFile::copy(module, QDir(runtime_.path()).filePath(KUVARO_SOUND_MODULE_NAME));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration_.path());
        game_.setProcessEnvironment(environment);
        game_.start(copy, {});
        ASSERT_TRUE(game_.waitForStarted(5000));
        ASSERT_TRUE(waitForWindow()) << "the game's window did not show";
        // The sound starts after the first frame; a moment lets it settle.
        QTest::qWait(1500);
    }
    void TearDown() override {
        game_.kill();
        game_.waitForFinished(5000);
    }

    bool waitForWindow() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"), QStringLiteral("^Kuvaro$")});
            search.waitForFinished(5000);
            const QByteArray found = search.readAllStandardOutput().trimmed();
            if (!found.isEmpty()) {
                xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                         QString::fromLatin1(found.split('\n').first())});
                return true;
            }
            QTest::qWait(100);
        }
        return false;
    }

    RuntimeCopy runtime_;
    QTemporaryDir configuration_;
    QProcess game_;
};

// With KUVARO_HEARD_KEEP naming a folder, each row's recording is kept there
// (raw, 16-bit mono at 44.1 kHz) to be listened to or looked at.
void keepForListening(const std::vector<double>& heard) {
    const QByteArray folder = qgetenv("KUVARO_HEARD_KEEP");
    if (folder.isEmpty()) return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QFile file(QDir(QString::fromLocal8Bit(folder))
                   .filePath(QString::fromLatin1(test->name()).section('/', -1) + ".raw"));
    if (!file.open(QIODevice::WriteOnly)) return;
    for (double sample : heard) {
        const auto value = static_cast<int16_t>(std::clamp(sample * 32768, -32768.0, 32767.0));
        file.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
}

// Where cues start or are cut short by a new start: around each onset, from
// 5 ms before it (the end of what it cuts) to 10 ms after, how much larger
// the jump is than those the sounds make on their own, just before and just
// after. A bright sound bends sharply all along; a click stands out of it.
double LargestJumpAtOnsets(const std::vector<double>& heard, const std::vector<size_t>& starts) {
    const auto jumpIn = [&heard](long from, long to) {
        from = std::clamp(from, 0L, static_cast<long>(heard.size()));
        to = std::clamp(to, from, static_cast<long>(heard.size()));
        return largestJump({heard.begin() + from, heard.begin() + to});
    };
    constexpr long Ms = Rate / 1000;
    double largest = 0;
    for (size_t onset : starts) {
        const auto at = static_cast<long>(onset);
        const double own =
            std::max(jumpIn(at - 35 * Ms, at - 5 * Ms), jumpIn(at + 10 * Ms, at + 40 * Ms));
        largest = std::max(largest, jumpIn(at - 5 * Ms, at + 10 * Ms) - own);
    }
    return largest;
}

// The rate a held key's repeats are heard at, from the time between one onset
// and the next most often heard: the middle one.
double HeardRepeatRate(const std::vector<size_t>& starts) {
    std::vector<double> gaps;
    for (size_t i = 1; i < starts.size(); ++i)
        gaps.push_back(static_cast<double>(starts[i] - starts[i - 1]) / Rate);
    if (gaps.empty()) return 0;
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<long>(gaps.size() / 2), gaps.end());
    return 1 / gaps[gaps.size() / 2];
}

TEST_P(HeardProgramTest, NoCueStartsWithAJumpAndAHeldKeyTicks) {
    MonitorRecording recording;
    std::string whyNot;
    ASSERT_TRUE(recording.start(whyNot)) << whyNot;
    GetParam().play();
    QTest::qWait(400);
    const std::vector<double> heard = recording.stop();
    ASSERT_GT(peakDb(heard), -40) << "the game was not heard";

    keepForListening(heard);
    const std::vector<size_t> starts = onsets(heard, Rate);
    const double jump = LargestJumpAtOnsets(heard, starts);
    const double loudness = gatedLoudnessDb(heard, Rate);
    std::printf(
        "%s: largest jump at a start or cut %.4f of full scale beyond the sound's own "
        "(anywhere %.4f), %zu onsets, loudness %.1f dBFS, peak %.1f dBFS",
        GetParam().what, jump, largestJump(heard), starts.size(), loudness, peakDb(heard));
    // A cut or a start from silence jumps by the sound's value there, 0.02 to
    // 0.3 of full scale.
    EXPECT_LT(jump, 0.05);
    EXPECT_NEAR(loudness, -18, 3);
    // Cues that sound together add up, but never near full scale.
    EXPECT_LT(peakDb(heard), -1);
    if (GetParam().held) {
        const double rate = HeardRepeatRate(starts);
        std::printf(", repeats heard %.1f a second", rate);
        if (GetParam().heldAlone) {
            EXPECT_LE(rate, 10.0) << "a held key buzzes";
            EXPECT_GE(rate, 5.0) << "a held key is hardly heard";
        }
    }
    std::printf("\n");
}

INSTANTIATE_TEST_SUITE_P(Play, HeardProgramTest,
                         ::testing::Values(Play{"quick_presses", false, false, QuickPresses},
                                           Play{"separate_presses", false, false, SeparatePresses},
                                           Play{"held_space", true, true, HeldSpace},
                                           Play{"held_arrows", true, false, HeldArrows}),
                         [](const ::testing::TestParamInfo<Play>& info) {
                             return info.param.what;
                         });

}  // namespace
}  // namespace kuvaro
