#include "CueOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <string>
#include <vector>

#include "app/sound/CueSoundBank.h"

namespace kuvaro {

namespace {

// The output's buffer, kept full: short, so that a cue waits behind little,
// and long enough that a busy moment of the thread does not run it dry.
constexpr int BufferMs = 50;
constexpr int FeedEveryMs = 10;
// A cue that waited this long (the output was slow to open) is dropped.
constexpr std::chrono::milliseconds StaleAfter{150};
// Quiet for this long, the output closes: an open output keeps the audio
// library and the server busy even while it plays nothing.
constexpr int CloseWhenQuietForMs = 500;
// A new output starts with this much silence: the server fits a new stream
// into what it is already playing by going back over the last few
// milliseconds, which would skip the start of a sound written first.
constexpr int LeadInMs = 30;
constexpr int TryAgainEveryMs = 1000;

QAudioFormat CueFormat() {
    QAudioFormat format;
    format.setSampleRate(CueSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Handed to the event loop: a sink's own end may process events, which must
// not run inside the output's handling of a cue or of the sink's signal.
void DisposeOf(std::unique_ptr<QAudioSink> sink) {
    if (!sink) return;
    sink->disconnect();
    sink.release()->deleteLater();
}

}  // namespace

CueOutput::CueOutput(CueOutputOptions options) : options_(std::move(options)) {
    feeder_.setInterval(FeedEveryMs);
    feeder_.setTimerType(Qt::PreciseTimer);
    connect(&feeder_, &QTimer::timeout, this, &CueOutput::feed);
    retry_.setInterval(TryAgainEveryMs);
    connect(&retry_, &QTimer::timeout, this, &CueOutput::tryAgain);

    const bool allSounds = LoadCueSounds(mixer_);
    // Asking for the default output connects to the audio server now rather
    // than at the first cue.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        lose("no audio output was found");
    } else if (!allSounds) {
        options_.say("some of the game's sounds are missing; those cues are silent");
    }
}

CueOutput::~CueOutput() {
    closeSink();
}

void CueOutput::play(Cue cue, Clock::time_point asked) {
    if (Clock::now() - asked > StaleAfter || !repeats_.letThrough(cue, asked)) return;
    if (retry_.isActive()) return;
    if (!sink_ && !openSink()) return lose("the audio output failed");
    mixer_.start(cue);
    if (!mixer_.sounding()) return;
    quietFrames_ = 0;
    // The output may be full for a moment: the cue's onset is the first
    // write after it starts, now or at a later feed.
    awaitingOnset_ = cue;
    feed();
}

bool CueOutput::openSink() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    auto sink = std::make_unique<QAudioSink>(device, CueFormat());
    sink->setBufferSize(CueSampleRate * BufferMs / 1000 * 2);
    QIODevice* started = sink->start();
    if (!started || sink->error() != QAudio::NoError) {
        DisposeOf(std::move(sink));
        return false;
    }
    connect(sink.get(), &QAudioSink::stateChanged, this, &CueOutput::outputStateChanged);
    sink_ = std::move(sink);
    device_ = started;
    quietFrames_ = 0;
    leadInFrames_ = CueSampleRate * LeadInMs / 1000;
    feeder_.start();
    return true;
}

void CueOutput::closeSink() {
    feeder_.stop();
    device_ = nullptr;
    // Taken out first: closing may process events, and a cue among them
    // opens an output of its own.
    std::unique_ptr<QAudioSink> closing = std::move(sink_);
    if (closing) closing->disconnect(this);
}

void CueOutput::feed() {
    if (!device_) return feeder_.stop();
    // Silence is written between sounds too: an output that runs dry skips
    // the start of the next sound written to it, which clicks. Once all has
    // been quiet for a while it closes, and opens afresh for the next cue.
    const qsizetype frames = sink_->bytesFree() / 2;
    if (frames <= 0) return;
    std::vector<int16_t> block(static_cast<size_t>(frames), 0);
    const size_t leadIn = std::min(leadInFrames_, block.size());
    leadInFrames_ -= leadIn;
    const size_t sounding = mixer_.mix(block.data() + leadIn, block.size() - leadIn);
    if (device_->write(reinterpret_cast<const char*>(block.data()), frames * 2) > 0 && sounding > 0)
        tellOnset();
    quietFrames_ = sounding > 0 ? 0 : quietFrames_ + static_cast<size_t>(frames);
    if (quietFrames_ >= static_cast<size_t>(CueSampleRate / 1000 * CloseWhenQuietForMs))
        closeSink();
}

void CueOutput::tellOnset() {
    if (!awaitingOnset_) return;
    if (options_.onset) options_.onset(*awaitingOnset_);
    awaitingOnset_.reset();
}

void CueOutput::outputStateChanged() {
    // Running dry between sounds is expected; a stop with an error is not.
    if (sink_ && sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError)
        lose("the audio output stopped");
}

void CueOutput::lose(const char* reason) {
    feeder_.stop();
    device_ = nullptr;
    DisposeOf(std::move(sink_));
    awaitingOnset_.reset();
    options_.say(std::string(reason) + "; the game plays on without sound until it is back");
    retry_.start();
}

void CueOutput::tryAgain() {
    // The audio library reconnects to a server that came back by itself, a
    // few seconds later; until then no output opens.
    if (!openSink()) return;
    retry_.stop();
}

}  // namespace kuvaro
