#pragma once

#include <sys/types.h>

#include <QImage>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kuvaro {

// How the real program is started: as which user, with which environment,
// from which folder, under which tracer.
struct GameLaunch {
    std::string program;
    bool asNobody = false;                 // as the unprivileged user nobody (runuser)
    std::vector<std::string> environment;  // NAME=value: all of it, besides DISPLAY
    std::string workFolder;
    std::string errorFile;            // receives its stderr
    std::vector<std::string> tracer;  // a program it runs under, with its options; or none
};

// The real program, started as it would be from a shell, on the test's X
// display; its keys are real key presses (XTEST, through xdotool) and its
// window is read back from the screen. Ended at once when it goes.
class GameProcess {
public:
    explicit GameProcess(const GameLaunch& launch);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the main window (the square top-level window named Kuvaro)
    // and gives it the keyboard; whether it showed within.
    bool waitForMainWindow(std::chrono::milliseconds within);
    // Keys as xdotool names them ("s", "ctrl+q").
    void press(const std::string& keys);
    // The main window as it shows on the screen.
    QImage grab() const;
    // Waits for the program to end; whether it did within.
    bool waitForEnd(std::chrono::milliseconds within);

    bool ended() const { return !running_; }
    int status() const { return status_; }
    long peakKilobytes() const { return peakKilobytes_; }

private:
    pid_t child_ = -1;  // runuser, env or the tracer; the program itself below it
    bool running_ = false;
    int status_ = -1;
    long peakKilobytes_ = 0;
    unsigned long window_ = 0;
};

}  // namespace kuvaro
