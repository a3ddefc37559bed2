/*
 * Reads each cue's sound from the program's resources, turns it into samples and hands them to the
 * mixer.
 */
#include "CueSoundBank.h"

#include <QFile>

#include "CueSoundNames.h"
#include "WaveSamples.h"

namespace kuvaro {

QString CueSoundResource(Cue cue) {
    return QStringLiteral(":/sounds/") + QLatin1String(CueSoundName(cue));
}

bool LoadCueSounds(CueMixer& mixer) {
    bool all = true;
    for (size_t i = 0; i < CueCount; ++i) {
        const auto cue = static_cast<Cue>(i);
        QFile file(CueSoundResource(cue));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        mixer.setSound(cue, ReadWaveSamples(bytes, CueSampleRate));
        // An empty sample list counts as missing; the loop still goes on, so one missing sound
        // doesn't keep the later cues from loading.
        all = all && mixer.hasSound(cue);
    }
    return all;
}

}  // namespace kuvaro
