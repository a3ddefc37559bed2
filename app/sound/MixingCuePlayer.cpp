#include "MixingCuePlayer.h"

#include <atomic>
#include <cstdio>

#include "SoundModule.h"

namespace kuvaro {

namespace {

// How long the end of the program waits for the sound's thread to close the
// output; one stuck in the audio library is left behind rather than holding
// the program open.
constexpr unsigned long ThreadEndWaitMs = 300;

std::atomic<bool> leftBehind{false};
std::atomic<bool> troubleSaid{false};

}  // namespace

struct MixingCuePlayer::Output {
    std::unique_ptr<CueOutputPort> port;
};

MixingCuePlayer::MixingCuePlayer(std::vector<std::string> moduleCandidates,
                                 std::function<void(Cue)> onset,
                                 std::chrono::milliseconds closeWhenQuietFor)
    : thread_(new QThread), receiver_(new QObject), output_(std::make_shared<Output>()) {
    thread_->setObjectName(QStringLiteral("kuvaro sound"));
    receiver_->moveToThread(thread_);
    thread_->start();
    QMetaObject::invokeMethod(
        receiver_,
        [output = output_, candidates = std::move(moduleCandidates), onset = std::move(onset),
         closeWhenQuietFor] {
            std::string whyNot;
            const MakeCueOutput make = LoadSoundModule(candidates, whyNot);
            if (!make) return SaySoundTroubleOnce(whyNot + "; the game plays on without sound");
            output->port.reset(make({onset, SaySoundTroubleOnce, closeWhenQuietFor}));
        },
        Qt::QueuedConnection);
}

MixingCuePlayer::~MixingCuePlayer() {
    QMetaObject::invokeMethod(
        receiver_,
        [output = output_] {
            output->port.reset();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (!thread_->wait(ThreadEndWaitMs)) {
        leftBehind = true;
        return;
    }
    delete receiver_;
    delete thread_;
}

void MixingCuePlayer::play(Cue cue) {
    const CueOutputPort::Clock::time_point asked = CueOutputPort::Clock::now();
    QMetaObject::invokeMethod(
        receiver_,
        [output = output_, cue, asked] {
            if (output->port) output->port->play(cue, asked);
        },
        Qt::QueuedConnection);
}

void MixingCuePlayer::setVolume(int32_t volume) {
    QMetaObject::invokeMethod(
        receiver_,
        [output = output_, volume] {
            if (output->port) output->port->setVolume(volume);
        },
        Qt::QueuedConnection);
}

bool SoundThreadLeftBehind() {
    return leftBehind;
}

void SaySoundTroubleOnce(const std::string& what) {
    if (troubleSaid.exchange(true)) return;
    std::fprintf(stderr, "kuvaro: %s\n", what.c_str());
}

}  // namespace kuvaro
