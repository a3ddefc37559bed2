#include "ExitDeadline.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/sound/MixingCuePlayer.h"

namespace kuvaro {

namespace {

// The last save of the player's choices (half a second at most), the
// windows' own end, the sound's close (300 ms at most) and the libraries'
// exit handlers all fit within it.
constexpr std::chrono::milliseconds Deadline{950};

}  // namespace

void ArmExitDeadline(int status) {
    std::thread([status] {
        std::this_thread::sleep_for(Deadline);
        ::_exit(status);
    }).detach();
}

void EndAtOnceIfTheSoundIsStuck(int status) {
    if (!SoundThreadLeftBehind()) return;
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
}

}  // namespace kuvaro
