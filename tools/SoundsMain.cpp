// Makes the game's sounds, one WAV file for each cue, into the directory named
// on the command line.
#include <cstdio>
#include <string>

#include "CueSounds.h"
#include "WaveWriter.h"
#include "app/sound/CueSoundNames.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kuvaro_sounds <output directory>\n");
        return 2;
    }
    for (kuvaro::CueSound& sound : kuvaro::allCueSounds()) {
        std::vector<double> samples = kuvaro::renderNotes(sound.notes);
        kuvaro::levelSound(samples, sound.loudnessDb, kuvaro::CuePeakCeilingDb);
        const std::string path = std::string(argv[1]) + "/" + kuvaro::CueSoundName(sound.cue);
        if (!kuvaro::writeWave(path, samples, kuvaro::SampleRate)) {
            std::fprintf(stderr, "kuvaro_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
