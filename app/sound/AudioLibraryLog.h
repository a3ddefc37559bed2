#pragma once

namespace kuvaro {

// The audio server's client library prints complaints of its own on stderr,
// for instance "Failed to load cookie file" when the home folder cannot be
// written, on top of the one line the game allows itself. Unless the player
// asked for the library's log (PULSE_LOG, PULSE_LOG_SYSLOG or
// PULSE_LOG_JOURNAL set), it goes to the system log instead. Called first
// thing in the program, before any other thread runs.
void SendAudioLibraryLogToTheSystemLog();

}  // namespace kuvaro
