#pragma once

#include <QThread>
#include <memory>
#include <string>
#include <vector>

#include "CueOutputPort.h"
#include "CuePlayer.h"

namespace kuvaro {

class CallQueue;

// Plays the cues on a thread of its own, through the game's own mixer and the
// audio output of the sound module, which the thread loads first: loading
// the audio libraries, opening the output or a slow audio server never holds
// up the window, and a cue reaches the output as soon as it is asked for.
// Without the module the game plays on silently, with one line on stderr.
class MixingCuePlayer : public CuePlayer {
public:
    // onset and closeWhenQuietFor as CueOutputOptions has them: for the
    // benchmark's and the stress tests' eyes.
    explicit MixingCuePlayer(
        std::vector<std::string> moduleCandidates, std::function<void(Cue)> onset = {},
        std::chrono::milliseconds closeWhenQuietFor = CueOutputOptions{}.closeWhenQuietFor);
    // Closes the output and ends the thread, waiting a moment at most: a
    // thread held in the audio library by a server that does not answer is
    // left behind (SoundThreadLeftBehind).
    ~MixingCuePlayer() override;

    void play(Cue cue) override;
    void setVolume(int32_t volume) override;

private:
    struct Output;

    QThread* thread_;
    // Lives on the sound thread: the calls posted to it run there.
    CallQueue* calls_;
    // Reached on the sound thread only.
    std::shared_ptr<Output> output_;
};

// Whether a sound thread could not be ended: the audio library holds it, and
// its exit handlers could hold the program as well, so the program ends
// without them.
bool SoundThreadLeftBehind();

// Says what went wrong with the sound on stderr, the first time in a run
// only: "kuvaro: <what>".
void SaySoundTroubleOnce(const std::string& what);

}  // namespace kuvaro
