#include "CueOutput.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/sound/CueSoundBank.h"

namespace kuvaro {

namespace {

// The stream's buffer, kept full: short, so that a cue waits behind little,
// and long enough that a busy moment of the thread does not run it dry.
constexpr int BufferMs = 50;
constexpr int FeedEveryMs = 10;
// How often a connection or a stream on its way is looked at: a local
// server answers within a few milliseconds.
constexpr int LookEveryMs = 2;
// A connection that has not answered by then (a server that hangs) is
// looked at once a second only, so that it costs nothing.
constexpr std::chrono::milliseconds PatientFor{1000};
// A stream that takes no sound for this long (its server held, or hung) is
// let go. A server whose output has been idle may first play out what it
// mixed ahead, up to two seconds, before it takes any.
constexpr std::chrono::milliseconds StalledAfter{5000};
constexpr int TryAgainEveryMs = 1000;
// A cue that waited this long (the output was slow to open) is dropped.
constexpr std::chrono::milliseconds StaleAfter{150};
// A new stream starts with silence, all of its first write and this much at
// least: the server fits a new stream into what it is already playing by
// going back over what it has mixed ahead, which may swallow the first write
// (on the null sink of the tests, a monitor hears it so).
constexpr int LeadInMs = 30;

}  // namespace

CueOutput::CueOutput(CueOutputOptions options) : options_(std::move(options)) {
    feeder_.setTimerType(Qt::PreciseTimer);
    connect(&feeder_, &QTimer::timeout, this, &CueOutput::feed);
    connect(&watcher_, &QTimer::timeout, this, &CueOutput::watchConnection);
    if (!LoadCueSounds(mixer_))
        options_.say("some of the game's sounds are missing; those cues are silent");
    // Connecting now rather than at the first cue: the first sound is not
    // held up by it.
    connectAfresh();
}

CueOutput::~CueOutput() {
    closeStream();
}

void CueOutput::connectAfresh() {
    connection_ = PulseConnection::start();
    attemptStarted_ = Clock::now();
    watcher_.start(connection_ ? LookEveryMs : TryAgainEveryMs);
}

void CueOutput::watchConnection() {
    if (!connection_) return connectAfresh();
    switch (connection_->state()) {
        case PulseConnection::State::Ready:
            watcher_.stop();
            everConnected_ = true;
            if (waiting_ && Clock::now() - waiting_->asked <= StaleAfter) start(waiting_->cue);
            waiting_.reset();
            return;
        case PulseConnection::State::Lost:
            return lose(everConnected_ ? "the audio output failed" : "no audio output was found");
        case PulseConnection::State::Connecting:
            if (Clock::now() - attemptStarted_ > PatientFor) watcher_.setInterval(TryAgainEveryMs);
            return;
    }
}

void CueOutput::play(Cue cue, Clock::time_point asked) {
    if (Clock::now() - asked > StaleAfter || !repeats_.letThrough(cue, asked)) return;
    if (watcher_.isActive()) {
        waiting_ = AskedCue{cue, asked};
        return;
    }
    // The server may have gone away since the last look.
    if (connection_->state() == PulseConnection::State::Lost) {
        lose("the audio output failed");
        waiting_ = AskedCue{cue, asked};
        return;
    }
    start(cue);
}

void CueOutput::start(Cue cue) {
    if (!mixer_.canStart(cue)) return;
    if (!stream_ && !openStream()) return lose("the audio output failed");
    mixer_.start(cue);
    quietFrames_ = 0;
    // The stream may be full, or still opening: the cue's onset is the
    // first write after it starts, now or at a later feed.
    awaitingOnset_ = cue;
    feed();
}

bool CueOutput::openStream() {
    stream_ = PulseStream::open(*connection_, BufferMs);
    if (!stream_) return false;
    quietFrames_ = 0;
    leadInFrames_ = CueSampleRate * LeadInMs / 1000;
    lastProgress_ = Clock::now();
    firstWrite_ = true;
    feeder_.start(LookEveryMs);
    return true;
}

void CueOutput::closeStream() {
    feeder_.stop();
    stream_.reset();
}

void CueOutput::feed() {
    if (!stream_) return feeder_.stop();
    if (stream_->state() == PulseStream::State::Lost) return lose("the audio output stopped");
    const size_t frames = stream_->writableFrames();
    if (frames == 0) {
        // A server that takes no sound for so long (one held, or hung) has
        // its stream let go rather than looked at for ever; the next cue
        // opens another.
        if (Clock::now() - lastProgress_ > StalledAfter) closeStream();
        return;
    }
    feeder_.setInterval(FeedEveryMs);
    lastProgress_ = Clock::now();
    // Silence is written between sounds too: a stream that runs dry skips
    // the start of the next sound written to it, which clicks. Once all has
    // been quiet for a while it closes, and opens afresh for the next cue.
    std::vector<int16_t> block(frames, 0);
    if (firstWrite_) leadInFrames_ = std::max(leadInFrames_, frames);
    firstWrite_ = false;
    const size_t leadIn = std::min(leadInFrames_, frames);
    leadInFrames_ -= leadIn;
    const size_t sounding = mixer_.mix(block.data() + leadIn, frames - leadIn);
    if (!stream_->write(block.data(), frames)) return lose("the audio output stopped");
    if (sounding > 0) tellOnset();
    // Silence before a cue's first samples, the lead-in, is not quiet.
    quietFrames_ = sounding > 0 || mixer_.sounding() ? 0 : quietFrames_ + frames;
    const auto quietFor = std::chrono::milliseconds(quietFrames_ * 1000 / CueSampleRate);
    if (quietFor >= options_.closeWhenQuietFor) closeStream();
}

void CueOutput::tellOnset() {
    if (!awaitingOnset_) return;
    if (options_.onset) options_.onset(*awaitingOnset_);
    awaitingOnset_.reset();
}

void CueOutput::lose(const char* reason) {
    closeStream();
    connection_.reset();
    awaitingOnset_.reset();
    options_.say(std::string(reason) + "; the game plays on without sound until it is back");
    // A fresh connection at once the first time (the server may be back
    // already, as after a quick restart), then once a second.
    if (Clock::now() - attemptStarted_ >= std::chrono::milliseconds(TryAgainEveryMs)) {
        connectAfresh();
    } else {
        watcher_.start(TryAgainEveryMs);
    }
}

}  // namespace kuvaro
