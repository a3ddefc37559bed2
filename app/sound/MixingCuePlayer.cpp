#include "MixingCuePlayer.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "CallQueue.h"
#include "SoundModule.h"

namespace kuvaro {

namespace {

// How long the end of the program waits for the sound's thread to close the
// output; one stuck in the audio library is left behind rather than holding
// the program open.
constexpr std::chrono::milliseconds ThreadEndWait{300};

std::atomic<bool> leftBehind{false};
std::atomic<bool> troubleSaid{false};

}  // namespace

// What the sound's thread keeps: the output, and word of its closing.
struct MixingCuePlayer::Output {
    std::unique_ptr<CueOutputPort> port;
    std::mutex mutex;
    std::condition_variable closedChanged;
    bool closed = false;
};

MixingCuePlayer::MixingCuePlayer(std::vector<std::string> moduleCandidates,
                                 std::function<void(Cue)> onset,
                                 std::chrono::milliseconds closeWhenQuietFor)
    : thread_(new QThread), calls_(new CallQueue), output_(std::make_shared<Output>()) {
    thread_->setObjectName(QStringLiteral("kuvaro sound"));
    calls_->moveToThread(thread_);
    // The queue goes on its own thread as that ends, after its last call.
    QObject::connect(thread_, &QThread::finished, calls_, &QObject::deleteLater);
    thread_->start();
    calls_->post([output = output_, candidates = std::move(moduleCandidates),
                  onset = std::move(onset), closeWhenQuietFor] {
        std::string whyNot;
        const MakeCueOutput make = LoadSoundModule(candidates, whyNot);
        if (!make) return SaySoundTroubleOnce(whyNot + "; the game plays on without sound");
        output->port.reset(make({onset, SaySoundTroubleOnce, closeWhenQuietFor}));
    });
}

MixingCuePlayer::~MixingCuePlayer() {
    calls_->post([output = output_] {
        output->port.reset();
        const std::lock_guard<std::mutex> lock(output->mutex);
        output->closed = true;
        output->closedChanged.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(output_->mutex);
        if (!output_->closedChanged.wait_for(lock, ThreadEndWait,
                                             [this] { return output_->closed; })) {
            leftBehind = true;
            return;
        }
    }
    thread_->quit();
    thread_->wait();
    delete thread_;
}

void MixingCuePlayer::play(Cue cue) {
    const CueOutputPort::Clock::time_point asked = CueOutputPort::Clock::now();
    calls_->post([output = output_, cue, asked] {
        if (output->port) output->port->play(cue, asked);
    });
}

void MixingCuePlayer::setVolume(int32_t volume) {
    calls_->post([output = output_, volume] {
        if (output->port) output->port->setVolume(volume);
    });
}

bool SoundThreadLeftBehind() {
    return leftBehind;
}

void SaySoundTroubleOnce(const std::string& what) {
    if (troubleSaid.exchange(true)) return;
    std::fprintf(stderr, "kuvaro: %s\n", what.c_str());
}

}  // namespace kuvaro
