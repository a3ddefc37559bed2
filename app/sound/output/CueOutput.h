#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "PulseConnection.h"
#include "PulseStream.h"
#include "app/sound/CueMixer.h"
#include "app/sound/CueOutputPort.h"
#include "app/sound/CueRepeatLimit.h"

namespace kuvaro {

// The sound output, on the sound's thread: the game's sounds, mixed and
// written to the audio server's default output a few milliseconds at a time.
// Once all has been quiet for a moment the stream closes, so that nothing
// runs while the game is silent; it opens again for the next cue. When the
// server cannot be reached or goes away, the output says so once and makes a
// new connection every second until one answers, so that the sound comes
// back by itself after an outage of any length.
class CueOutput : public QObject, public CueOutputPort {
    Q_OBJECT
public:
    explicit CueOutput(CueOutputOptions options);
    ~CueOutput() override;

    void play(Cue cue, Clock::time_point asked) override;
    void setVolume(int32_t volume) override { mixer_.setVolume(volume); }

private:
    struct AskedCue {
        Cue cue;
        Clock::time_point asked;
    };

    void connectAfresh();
    void watchConnection();
    void start(Cue cue);
    bool openStream();
    void closeStream();
    void feed();
    void tellOnset();
    void lose(const char* reason);

    CueOutputOptions options_;
    CueMixer mixer_;
    CueRepeatLimit repeats_;
    // The stream goes before the connection it lies on.
    std::unique_ptr<PulseConnection> connection_;
    std::unique_ptr<PulseStream> stream_;
    Clock::time_point attemptStarted_;
    // When the stream opened or last took sound.
    Clock::time_point lastProgress_;
    bool everConnected_ = false;
    QTimer feeder_{this};
    QTimer watcher_{this};
    // The last cue asked for while the connection was on its way: played
    // once it is there, if that is soon enough.
    std::optional<AskedCue> waiting_;
    std::optional<Cue> awaitingOnset_;
    // Silence written since the last sound, and still to write before the
    // first sound of a stream just opened.
    size_t quietFrames_ = 0;
    size_t leadInFrames_ = 0;
    bool firstWrite_ = false;
};

}  // namespace kuvaro
