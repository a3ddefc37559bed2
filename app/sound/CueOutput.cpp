#include "CueOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <cstdio>
#include <string>
#include <vector>

#include "CueSoundBank.h"

namespace kuvaro {

namespace {

// The output's buffer: short, so that a cue started while another sounds
// waits behind little, and long enough to ride over a busy moment.
constexpr int BufferMs = 40;
constexpr int FeedEveryMs = 5;
// A cue that waited this long (the output was slow to open) is dropped.
constexpr std::chrono::milliseconds StaleAfter{150};

QAudioFormat CueFormat() {
    QAudioFormat format;
    format.setSampleRate(CueSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

CueOutput::CueOutput(OnsetProbe probe) : probe_(std::move(probe)) {
    feeder_.setInterval(FeedEveryMs);
    feeder_.setTimerType(Qt::PreciseTimer);
    connect(&feeder_, &QTimer::timeout, this, &CueOutput::feed);
}

CueOutput::~CueOutput() = default;

void CueOutput::open() {
    const bool allSounds = LoadCueSounds(mixer_);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return giveUp("no audio output was found");
    sink_ = std::make_unique<QAudioSink>(device, CueFormat());
    sink_->setBufferSize(CueSampleRate * BufferMs / 1000 * 2);
    connect(sink_.get(), &QAudioSink::stateChanged, this, &CueOutput::outputStateChanged);
    device_ = sink_->start();
    if (!device_ || sink_->error() != QAudio::NoError) return giveUp("the audio output failed");
    if (!allSounds) sayOnce("some of the game's sounds are missing; those cues are silent");
}

void CueOutput::play(Cue cue, Clock::time_point asked) {
    if (!device_ || Clock::now() - asked > StaleAfter) return;
    mixer_.start(cue);
    if (!mixer_.sounding()) return;
    // The output may be full for a moment: the cue's onset is the first
    // write after it starts, now or at a later feed.
    awaitingOnset_ = cue;
    feed();
    feeder_.start();
}

void CueOutput::feed() {
    const qsizetype frames = sink_->bytesFree() / 2;
    if (frames > 0) {
        std::vector<int16_t> block(static_cast<size_t>(frames));
        const size_t sounding = mixer_.mix(block.data(), block.size());
        const qint64 written = device_->write(reinterpret_cast<const char*>(block.data()),
                                              static_cast<qint64>(sounding * 2));
        if (written > 0) tellOnset();
    }
    // Nothing more is written once all is said: the output runs dry and the
    // next cue goes out at once instead of behind a queue of silence.
    if (!mixer_.sounding()) feeder_.stop();
}

void CueOutput::tellOnset() {
    if (!awaitingOnset_) return;
    if (probe_) probe_(*awaitingOnset_);
    awaitingOnset_.reset();
}

void CueOutput::outputStateChanged() {
    // Running dry between sounds is expected; a stop with an error is not.
    if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError)
        giveUp("the audio output stopped");
}

void CueOutput::giveUp(const char* reason) {
    feeder_.stop();
    device_ = nullptr;
    sayOnce((std::string(reason) + "; the game plays on without sound").c_str());
}

void CueOutput::sayOnce(const char* what) {
    // One line at most in a run, whatever goes wrong with the sound.
    if (said_) return;
    said_ = true;
    std::fprintf(stderr, "kuvaro: %s\n", what);
}

}  // namespace kuvaro
