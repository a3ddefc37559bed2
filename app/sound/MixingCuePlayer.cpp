#include "MixingCuePlayer.h"

#include "SoundThreadMessages.h"

namespace kuvaro {

namespace {

// How long the end of the program waits for the output's thread; one stuck in
// an audio server is left behind rather than holding the program open.
constexpr unsigned long ThreadEndWaitMs = 2000;

}  // namespace

MixingCuePlayer::MixingCuePlayer(CueOutput::OnsetProbe probe)
    : thread_(new QThread), output_(new CueOutput(std::move(probe))) {
    thread_->setObjectName(QStringLiteral("kuvaro sound"));
    QuietSoundThreadMessages(thread_);
    output_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, output_, &QObject::deleteLater);
    thread_->start();
    QMetaObject::invokeMethod(output_, &CueOutput::open, Qt::QueuedConnection);
}

MixingCuePlayer::~MixingCuePlayer() {
    thread_->quit();
    if (!thread_->wait(ThreadEndWaitMs)) return;
    QuietSoundThreadMessages(nullptr);
    delete thread_;
}

void MixingCuePlayer::play(Cue cue) {
    CueOutput* output = output_;
    const CueOutput::Clock::time_point asked = CueOutput::Clock::now();
    QMetaObject::invokeMethod(
        output_, [output, cue, asked] { output->play(cue, asked); }, Qt::QueuedConnection);
}

void MixingCuePlayer::setVolume(int32_t volume) {
    CueOutput* output = output_;
    QMetaObject::invokeMethod(
        output_, [output, volume] { output->setVolume(volume); }, Qt::QueuedConnection);
}

}  // namespace kuvaro
