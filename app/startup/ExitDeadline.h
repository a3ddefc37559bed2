#pragma once

namespace kuvaro {

// Once the main window has closed the program ends within a second, whatever
// the audio server does: a server that never answers may hold the audio
// library's threads, and with them its exit handlers, for half a minute.
// From the call on, the program ends with the status given when it has not
// ended by itself within DeadlineMs.
void ArmExitDeadline(int status);

// The sound's thread was left behind in the audio library: the program ends
// at once with the status, without the exit handlers that could wait for it.
// Returns normally otherwise.
void EndAtOnceIfTheSoundIsStuck(int status);

}  // namespace kuvaro
