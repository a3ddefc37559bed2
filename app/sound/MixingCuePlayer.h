#pragma once

#include <QThread>

#include "CueOutput.h"
#include "CuePlayer.h"

namespace kuvaro {

// Plays the cues through the game's own mixer on a QAudioSink, on a thread of
// its own: opening the output or a slow audio server never holds up the
// window, and a cue reaches the output as soon as it is asked for.
class MixingCuePlayer : public CuePlayer {
public:
    explicit MixingCuePlayer(CueOutput::OnsetProbe probe = {});
    ~MixingCuePlayer() override;

    void play(Cue cue) override;
    void setVolume(int32_t volume) override;

private:
    QThread* thread_;
    CueOutput* output_;
};

}  // namespace kuvaro
