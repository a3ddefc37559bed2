#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "app/sound/CueMixer.h"
#include "app/sound/CueOutputPort.h"
#include "app/sound/CueRepeatLimit.h"

class QAudioSink;
class QIODevice;

namespace kuvaro {

// The sound output, on the sound's thread: the game's sounds, mixed and
// written to the system's default audio output a few milliseconds at a time.
// Once all has been quiet for a moment the output closes, so that nothing
// runs while the game is silent; it opens again for the next cue. When the
// output is lost (the audio server ends or restarts) it says so once and
// tries again every second, so that the sound comes back by itself.
class CueOutput : public QObject, public CueOutputPort {
    Q_OBJECT
public:
    explicit CueOutput(CueOutputOptions options);
    ~CueOutput() override;

    void play(Cue cue, Clock::time_point asked) override;
    void setVolume(int32_t volume) override { mixer_.setVolume(volume); }

private:
    bool openSink();
    void closeSink();
    void feed();
    void tellOnset();
    void outputStateChanged();
    void lose(const char* reason);
    void tryAgain();

    CueOutputOptions options_;
    CueMixer mixer_;
    CueRepeatLimit repeats_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr;
    QTimer feeder_{this};
    QTimer retry_{this};
    std::optional<Cue> awaitingOnset_;
    // Silence written since the last sound, and still to write before the
    // first sound of an output just opened.
    size_t quietFrames_ = 0;
    size_t leadInFrames_ = 0;
};

}  // namespace kuvaro
