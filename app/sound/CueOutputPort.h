#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "game/Cue.h"

namespace kuvaro {

// What the sound module gives the program: the audio output, made and used on
// the sound's own thread only. The module carries the audio server's client
// library, which the program loads only once its first frame is on screen
// (SoundModule.h).
class CueOutputPort {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~CueOutputPort() = default;
    // Plays the cue, unless it was asked for so long ago that it would no
    // longer match what is on screen.
    virtual void play(Cue cue, Clock::time_point asked) = 0;
    // 0..100.
    virtual void setVolume(int32_t volume) = 0;
};

struct CueOutputOptions {
    // Told, on the sound's thread, each time a cue's first samples have been
    // handed to the audio output.
    std::function<void(Cue)> onset;
    // Says what went wrong with the sound, in a few words; the program makes
    // one line of it at most in a run.
    std::function<void(const std::string&)> say;
    // Quiet for this long, the output closes: an open output keeps the audio
    // library and the server busy even while it plays nothing.
    std::chrono::milliseconds closeWhenQuietFor{500};
};

// The module's one entry point, by this name: makes the output, which opens
// the audio server's connection on the calling thread.
using MakeCueOutput = CueOutputPort* (*)(const CueOutputOptions& options);
inline constexpr char MakeCueOutputSymbol[] = "kuvaro_make_cue_output";

}  // namespace kuvaro
