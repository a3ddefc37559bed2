/*
 * Keeps one QSoundEffect for each cue, loaded by the constructor from the program's own resources;
 * the cue's number is its index in the array.
 */
#include "SoundEffectCuePlayer.h"

#include <QUrl>

#include "app/sound/CueSoundBank.h"

namespace kuvaro {

SoundEffectCuePlayer::SoundEffectCuePlayer() {
    for (size_t i = 0; i < CueCount; ++i) {
        effects_[i] = std::make_unique<QSoundEffect>();
        effects_[i]->setSource(QUrl(QStringLiteral("qrc") + CueSoundResource(static_cast<Cue>(i))));
    }
}

void SoundEffectCuePlayer::play(Cue cue) {
    effects_[static_cast<size_t>(cue)]->play();
}

void SoundEffectCuePlayer::setVolume(int32_t volume) {
    // The volume is a percentage, and its fraction is squared: 50 sets 0.25, 100 sets 1.
    const float fraction = static_cast<float>(volume) / 100.0f;
    for (const auto& effect : effects_)
        effect->setVolume(fraction * fraction);
}

bool SoundEffectCuePlayer::ready() const {
    for (const auto& effect : effects_) {
        if (effect->status() != QSoundEffect::Ready) return false;
    }
    return true;
}

}  // namespace kuvaro
