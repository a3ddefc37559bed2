/*
 * Chooses the audio library's log target through environment variables.
 */
#include "AudioLibraryLog.h"

#include <cstdlib>
#include <initializer_list>

namespace kuvaro {

void SendAudioLibraryLogToTheSystemLog() {
    for (const char* asked : {"PULSE_LOG", "PULSE_LOG_SYSLOG", "PULSE_LOG_JOURNAL"}) {
        // A variable that is set but empty still counts as asked for.
        if (std::getenv(asked)) return;
    }
    ::setenv("PULSE_LOG_SYSLOG", "1", 0);
}

}  // namespace kuvaro
