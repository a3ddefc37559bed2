#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "CueMixer.h"

class QAudioSink;
class QIODevice;

namespace kuvaro {

// The sound output, on a thread of its own: the game's sounds, mixed and
// written to the system's default audio output a few milliseconds at a time,
// only while something sounds. Without an output, or once it fails, it stays
// silent and says so in one line on stderr.
class CueOutput : public QObject {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;
    // Told, on the output's thread, each time a cue's first samples have been
    // handed to the audio output.
    using OnsetProbe = std::function<void(Cue)>;

    explicit CueOutput(OnsetProbe probe);
    ~CueOutput() override;

    // Loads the sounds and opens the output. It may take a while, or wait on
    // an audio server, which is why it runs away from the window's thread.
    void open();
    // Plays the cue, unless it was asked for so long ago that it would no
    // longer match what is on screen.
    void play(Cue cue, Clock::time_point asked);
    void setVolume(int32_t volume) { mixer_.setVolume(volume); }

private:
    void feed();
    void tellOnset();
    void outputStateChanged();
    void giveUp(const char* reason);
    void sayOnce(const char* what);

    OnsetProbe probe_;
    CueMixer mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr;
    QTimer feeder_{this};
    std::optional<Cue> awaitingOnset_;
    bool said_ = false;
};

}  // namespace kuvaro
