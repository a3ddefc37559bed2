#pragma once

#include <QSoundEffect>
#include <array>
#include <memory>

#include "app/sound/CueMixer.h"
#include "app/sound/CuePlayer.h"

namespace kuvaro {

// The other way to play the cues that Qt Multimedia offers: one QSoundEffect
// for each, on the window's thread, from the sounds the program carries. The
// benchmark sets it against the game's own mixer.
class SoundEffectCuePlayer : public CuePlayer {
public:
    SoundEffectCuePlayer();
    void play(Cue cue) override;
    void setVolume(int32_t volume) override;
    bool ready() const;

private:
    std::array<std::unique_ptr<QSoundEffect>, CueCount> effects_;
};

}  // namespace kuvaro
