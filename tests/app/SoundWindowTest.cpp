// The game heard through a real audio server: a private PulseAudio whose null
// sink the test records (tests/app/on_private_pulse.sh). An arrow that moves
// the pile, one that is refused and a Space are heard as their own cues, in
// that order; with the sound off the same keys are not heard, also after a
// restart; a burst of presses leaves no queue of sound behind it; the
// preferences' volume slider is heard at the level it was moved to; every cue
// at once at full volume does not clip.
#include <QApplication>
#include <QFile>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ModalCloser.h"
#include "MonitorRecording.h"
#include "ProgramFixture.h"
#include "SoundEvents.h"
#include "SoundMeasures.h"
#include "app/sound/CueSoundBank.h"
#include "app/sound/WaveSamples.h"
#include "app/window/PlayerSettings.h"
#include "game/DialogInputGuard.h"

namespace kuvaro {
namespace {

constexpr int Rate = MonitorRecording::SampleRate;

// The cue's sound as the sound module carries it, once the module is loaded.
std::vector<double> CueWaveform(Cue cue) {
    QFile file(CueSoundResource(cue));
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<double> samples;
    for (int16_t sample : ReadWaveSamples(file.readAll(), CueSampleRate))
        samples.push_back(sample / 32768.0);
    return samples;
}

class SoundWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        PlayerSettings::Save({});
        ProgramFixture::SetUp();
        freezeFigure();
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        PlayerSettings::Save({});
    }

    // No figure flies, so keys bring no landing: each is heard alone.
    void freezeFigure() {
        removeFigure();
        state().FigureDX = 0;
        state().FigureDY = 0;
        holdFigureStill();
    }
    void press(Qt::Key key) {
        QTest::keyClick(&window(), key);
        holdFigureStill();
    }
    // A block on the left edge line: the pile cannot move left.
    void blockTheLeftEdge() { state().Board.set(1, BoardHeight / 2, 1); }

    // The output opens on its own thread after the first frame: presses a
    // Space until one is heard, then lets it die away.
    void waitUntilHeard() {
        MonitorRecording recording;
        std::string whyNot;
        ASSERT_TRUE(recording.start(whyNot)) << whyNot;
        bool heard = false;
        for (int attempt = 0; attempt < 40 && !heard; ++attempt) {
            press(Qt::Key_Space);
            QTest::qWait(250);
            heard = LargestSample(recording.samplesSoFar()) > 0.01;
        }
        ASSERT_TRUE(heard) << "the game was never heard";
        QTest::qWait(300);
    }

    // Records an arrow that moves the pile, a refused arrow and a Space, 400 ms
    // apart. The refused arrow is silent.
    std::vector<double> recordTheThreeKeys() {
        MonitorRecording recording;
        std::string whyNot;
        EXPECT_TRUE(recording.start(whyNot)) << whyNot;
        press(Qt::Key_Right);
        QTest::qWait(400);
        blockTheLeftEdge();
        press(Qt::Key_Left);
        QTest::qWait(400);
        press(Qt::Key_Space);
        QTest::qWait(500);
        return recording.stop();
    }

    void restart(bool muted = false) {
        program_.reset();
        program_ = KuvaroProgram::start(runtime_.path());
        ASSERT_TRUE(program_);
        if (muted) program_->muteForThisRun();
        program_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        freezeFigure();
    }
};

TEST_F(SoundWindowTest, AShiftAndATurnAreHeardInOrderARefusedShiftIsSilent) {
    ASSERT_NO_FATAL_FAILURE(waitUntilHeard());
    const std::vector<double> recording = recordTheThreeKeys();
    const std::vector<SoundSpan> sounds = FindSounds(recording, Rate);
    ASSERT_EQ(sounds.size(), 2u);

    const Cue expected[] = {Cue::ShiftMade, Cue::Turn};
    for (size_t i = 0; i < 2; ++i) {
        double bestMatch = 0;
        Cue best = Cue::NewGame;
        for (Cue candidate : expected) {
            const double match = MatchAt(recording, sounds[i], CueWaveform(candidate), Rate);
            if (match > bestMatch) {
                bestMatch = match;
                best = candidate;
            }
        }
        EXPECT_EQ(best, expected[i]) << "sound " << i;
        EXPECT_GT(bestMatch, 0.9) << "sound " << i;
    }
}

TEST_F(SoundWindowTest, AfterMTheKeysAreSilentAlsoAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(waitUntilHeard());
    press(Qt::Key_M);
    EXPECT_EQ(LargestSample(recordTheThreeKeys()), 0.0);

    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_FALSE(window().game().choices().SoundOn);
    EXPECT_EQ(LargestSample(recordTheThreeKeys()), 0.0);
    // A muted game never opens the output; M opens it and brings the sound back.
    EXPECT_FALSE(window().platform().hasCuePlayer());
    press(Qt::Key_M);
    ASSERT_NO_FATAL_FAILURE(waitUntilHeard());
    EXPECT_EQ(FindSounds(recordTheThreeKeys(), Rate).size(), 2u);
}

// --mute: silent for this run, the remembered choice untouched; a later M is
// remembered as usual.
TEST_F(SoundWindowTest, MuteForThisRunLeavesTheConfigurationAsItIs) {
    // The choices are saved on a thread of their own: the file is read once
    // they are in it.
    ASSERT_TRUE(PlayerSettings::FinishSaving(std::chrono::seconds(5)));
    QFile file(PlayerSettings::FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    ASSERT_NO_FATAL_FAILURE(restart(true));
    EXPECT_FALSE(window().game().choices().SoundOn);
    EXPECT_EQ(LargestSample(recordTheThreeKeys()), 0.0);
    EXPECT_FALSE(window().platform().hasCuePlayer());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();

    // Another choice made in a muted run is remembered; the mute is not.
    press(Qt::Key_S);
    EXPECT_TRUE(PlayerSettings::Load().ScoreShown);
    EXPECT_TRUE(PlayerSettings::Load().SoundOn) << "the mute of one run was kept";
    press(Qt::Key_S);

    press(Qt::Key_M);
    ASSERT_NO_FATAL_FAILURE(waitUntilHeard());
    EXPECT_EQ(FindSounds(recordTheThreeKeys(), Rate).size(), 2u);
    press(Qt::Key_M);
    EXPECT_FALSE(PlayerSettings::Load().SoundOn);
}

// A thousand presses as fast as they come: the sound ends soon after the
// last of them, instead of playing out a queue of a thousand cues.
TEST_F(SoundWindowTest, ABurstOfPressesLeavesNoQueueOfSound) {
    ASSERT_NO_FATAL_FAILURE(waitUntilHeard());
    MonitorRecording recording;
    std::string whyNot;
    ASSERT_TRUE(recording.start(whyNot)) << whyNot;
    for (int i = 0; i < 1000; ++i)
        press(i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
    QTest::qWait(1500);
    const std::vector<double> heard = recording.stop();
    const std::vector<SoundSpan> sounds = FindSounds(heard, Rate);
    ASSERT_FALSE(sounds.empty()) << "the burst was not heard";
    const double silentTailMs = 1000.0 * (heard.size() - sounds.back().last) / Rate;
    EXPECT_GT(silentTailMs, 1500 - 300) << "sound went on after the burst";
}

// Each cue, as the game plays it at the volume it starts with, heard on the
// sink: near -18 dBFS (the loudness of its 10 ms blocks within 20 dB of the
// loudest), its peaks below -3 dBFS. Prints the figures of each row.
class CueLoudnessTest : public SoundWindowTest, public ::testing::WithParamInterface<Cue> {};

TEST_P(CueLoudnessTest, SitsNearMinus18DbfsPeakingBelowMinus3) {
    ASSERT_NO_FATAL_FAILURE(waitUntilHeard());
    MonitorRecording recording;
    std::string whyNot;
    ASSERT_TRUE(recording.start(whyNot)) << whyNot;
    window().platform().playCue(GetParam());
    QTest::qWait(700);
    const std::vector<double> heard = recording.stop();
    const double loudness = gatedLoudnessDb(heard, Rate);
    std::printf("%s: loudness %.1f dBFS, peak %.1f dBFS\n", CueSoundName(GetParam()), loudness,
                peakDb(heard));
    EXPECT_NEAR(loudness, -18.0, 2.5);
    EXPECT_LT(peakDb(heard), -3.0);
}

INSTANTIATE_TEST_SUITE_P(Cues, CueLoudnessTest,
                         ::testing::Values(Cue::ShiftMade, Cue::Turn, Cue::Landing,
                                           Cue::RingCutNear, Cue::RingCutFar, Cue::BlockRelocated,
                                           Cue::GameOver, Cue::NewGame),
                         [](const ::testing::TestParamInfo<Cue>& info) {
                             std::string name = CueSoundName(info.param);
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Every cue at once at volume 100, as heard on the sink: cues that meet at
// their peaks would pass full scale added up, and the mix stays at -1 dBFS or
// below. Started in the same instant, or a few milliseconds apart so that
// their peaks fall elsewhere. Prints the figures of each row.
struct TogetherCase {
    const char* name;
    int msApart;
};

void PrintTo(const TogetherCase& c, std::ostream* out) {
    *out << c.name;
}

class EveryCueTogetherTest : public SoundWindowTest,
                             public ::testing::WithParamInterface<TogetherCase> {};

TEST_P(EveryCueTogetherTest, PeaksAtOrBelowMinus1DbfsAtVolume100) {
    ASSERT_NO_FATAL_FAILURE(waitUntilHeard());
    PlayerChoices loudest = window().game().choices();
    loudest.Volume = 100;
    window().platform().applyChoices(loudest);
    MonitorRecording recording;
    std::string whyNot;
    ASSERT_TRUE(recording.start(whyNot)) << whyNot;
    for (size_t i = 0; i < CueCount; ++i) {
        window().platform().playCue(static_cast<Cue>(i));
        if (GetParam().msApart > 0) QTest::qWait(GetParam().msApart);
    }
    QTest::qWait(800);
    const std::vector<double> heard = recording.stop();
    std::printf("%s: peak %.2f dBFS\n", GetParam().name, peakDb(heard));
    EXPECT_LE(peakDb(heard), -1.0);
    EXPECT_GT(peakDb(heard), -4.0) << "the cues were not heard together at full volume";
}

INSTANTIATE_TEST_SUITE_P(Cues, EveryCueTogetherTest,
                         ::testing::Values(TogetherCase{"AtOnce", 0},
                                           TogetherCase{"SevenMsApart", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key on the preferences' volume slider, and the level it leaves.
struct SliderCase {
    const char* name;
    Qt::Key key;
    int32_t level;
};

void PrintTo(const SliderCase& c, std::ostream* out) {
    *out << c.name;
}

class VolumeSliderSoundTest : public SoundWindowTest,
                              public ::testing::WithParamInterface<SliderCase> {};

// From the volume the game starts with, the key moves the slider; the sound
// that follows is the turn's, its amplitude in proportion to the new level.
TEST_P(VolumeSliderSoundTest, IsHeardAtTheNewLevel) {
    ASSERT_NO_FATAL_FAILURE(waitUntilHeard());
    std::vector<double> heard;
    ModalCloser player([&](QDialog& opened) {
        EXPECT_TRUE(QTest::qWaitFor([&opened] { return QApplication::activeWindow() == &opened; }));
        QTest::qWait(static_cast<int>(DialogInputGuard::QuietMs) + 50);
        auto* slider = opened.findChild<QSlider*>(QStringLiteral("Volume"));
        MonitorRecording recording;
        std::string whyNot;
        if (slider == nullptr || !recording.start(whyNot)) {
            ADD_FAILURE() << "no volume slider, or no recording: " << whyNot;
            opened.reject();
            return;
        }
        slider->setFocus(Qt::TabFocusReason);
        QTest::keyClick(slider, GetParam().key);
        QTest::qWait(700);
        heard = recording.stop();
        EXPECT_EQ(slider->value(), GetParam().level);
        opened.reject();
    });
    QTest::keyClick(&window(), Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_FALSE(heard.empty());

    const std::vector<double> turn = CueWaveform(Cue::Turn);
    ASSERT_FALSE(turn.empty());
    if (GetParam().level == 0) {
        EXPECT_EQ(LargestSample(heard), 0.0);
        return;
    }
    const double expectedDb = peakDb(turn) + 20.0 * std::log10(GetParam().level / 100.0);
    std::printf("%s: peak %.1f dBFS, expected %.1f dBFS\n", GetParam().name, peakDb(heard),
                expectedDb);
    EXPECT_NEAR(peakDb(heard), expectedDb, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Keys, VolumeSliderSoundTest,
                         ::testing::Values(SliderCase{"OneStepDown", Qt::Key_Left, 50},
                                           SliderCase{"ToTheTop", Qt::Key_End, 100},
                                           SliderCase{"ToSilence", Qt::Key_Home, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kuvaro
