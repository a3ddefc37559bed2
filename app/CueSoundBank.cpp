/*
 * Fills a mixer with one sound for each cue. The loader walks the cue numbers, turns each into a
 * path among the Qt resources under ":/sounds/", and passes the samples read from there to the
 * mixer. The mixer then says whether the cue has a sound.
 */
#include "CueSoundBank.h"

#include <QFile>

#include "WaveSamples.h"

namespace kuvaro {

namespace {

const char* CueSoundName(Cue cue) {
    switch (cue) {
        case Cue::ShiftMade:
            return "shift-made.wav";
        case Cue::ShiftRefused:
            return "shift-refused.wav";
        case Cue::Turn:
            return "turn.wav";
        case Cue::Landing:
            return "landing.wav";
        case Cue::RingCutNear:
            return "ring-near.wav";
        case Cue::RingCutFar:
            return "ring-far.wav";
        case Cue::BlockRelocated:
            return "block-relocated.wav";
        case Cue::GameOver:
            return "game-over.wav";
        case Cue::NewGame:
            return "new-game.wav";
    }
    return "";
}

}  // namespace

QString CueSoundResource(Cue cue) {
    return QStringLiteral(":/sounds/") + QLatin1String(CueSoundName(cue));
}

bool LoadCueSounds(CueMixer& mixer) {
    bool all = true;
    // The cast needs the cues to be numbered from 0 without gaps.
    for (size_t i = 0; i < CueCount; ++i) {
        const auto cue = static_cast<Cue>(i);
        QFile file(CueSoundResource(cue));
        // A file that does not open gives empty bytes and the loop goes on, so the later cues
        // still get their turn.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        mixer.setSound(cue, ReadWaveSamples(bytes, CueSampleRate));
        all = all && mixer.hasSound(cue);
    }
    return all;
}

}  // namespace kuvaro
