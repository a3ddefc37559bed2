#pragma once

#include <string>

namespace kuvaro {

// The rows of the sound's stress table that the game's side plays; the
// driver (tests/app/sound_stress.sh) does the rest from outside. Each returns
// an empty string when the sound came through, or what went wrong.

// Cues at random moments, 20 to 700 ms apart, keys and straight plays of
// every cue, until the standard input ends (the driver stops and continues
// the process meanwhile, or kills and restarts the audio server); then one
// more cue must reach the server within a few seconds.
std::string CuesUntilTheInputEnds();

// A turn's cue for each byte that comes on the standard input, until it ends:
// the driver plays the game when it wants to hear it.
std::string CuesOnInput();

// A cue played around the moment the output closes after its quiet, before,
// at and after it, `times` times over.
std::string CuesAsTheOutputCloses(int times);

// Ctrl+N or G pressed around the moment the output closes, `times` times over.
std::string CommandsAsTheOutputCloses(int times);

// A window with its sound made, a long cue played, and the window closed
// while the cue sounds, `times` times over.
std::string WindowsClosedWhileACueSounds(int times);

}  // namespace kuvaro
