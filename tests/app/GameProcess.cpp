/*
 * Runs the game as a child process with an environment of its own, finds its window and sends it
 * keys through xdotool, and reads back its picture, exit status and peak memory. The constructor
 * forks, and waitForMainWindow must find the window before grab gives a picture. Both
 * waitForMainWindow and the destructor go through waitForEnd, which alone reaps the child and
 * clears running_.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdlib>
#include <fstream>

namespace kuvaro {

namespace {

constexpr std::chrono::milliseconds kPoll{20};

QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(5000);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput());
}

// The pointers borrow from the strings in arguments, which must outlive the result unchanged;
// execvp needs the closing null.
std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// The processes below pid, each with the processes below it.
std::vector<pid_t> Descendants(pid_t pid) {
    std::vector<pid_t> found;
    // Once a process is gone its file cannot be read, so the loop ends at once and the list stays
    // empty.
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                           "/children");
    for (pid_t child = 0; children >> child;) {
        found.push_back(child);
        for (pid_t below : Descendants(child))
            found.push_back(below);
    }
    return found;
}

}  // namespace

GameProcess::GameProcess(const GameLaunch& launch) {
    std::vector<std::string> arguments;
    if (launch.asNobody) arguments = {"runuser", "-u", "nobody", "--"};
    // env -i comes after runuser, so the program gets only the launch's variables and DISPLAY, as
    // in "runuser -u nobody -- env -i A=1 DISPLAY=:0 program".
    arguments.insert(arguments.end(), {"env", "-i"});
    arguments.insert(arguments.end(), launch.environment.begin(), launch.environment.end());
    if (const char* display = std::getenv("DISPLAY")) {
        arguments.push_back(std::string("DISPLAY=") + display);
    }
    arguments.insert(arguments.end(), launch.tracer.begin(), launch.tracer.end());
    arguments.push_back(launch.program);
    // Made before the fork: the child of a process with threads only calls
    // what is safe there.
    std::vector<char*> argv = ArgumentVector(arguments);
    // Opened here, before runuser changes the user. The copies made by dup2 outlive the exec,
    // while these descriptors close with it.
    const int errors =
        ::open(launch.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    child_ = ::fork();
    if (child_ == 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(errors, STDERR_FILENO);
        if (::chdir(launch.workFolder.c_str()) != 0) ::_exit(126);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errors);
    ::close(nothing);
    // A failed fork gives -1, and then there is nothing to wait for or kill.
    running_ = child_ > 0;
}

GameProcess::~GameProcess() {
    if (!running_) return;
    // The program first, wherever it runs below runuser or a tracer.
    for (pid_t below : Descendants(child_))
        ::kill(below, SIGKILL);
    ::kill(child_, SIGKILL);
    waitForEnd(std::chrono::seconds(5));
}

bool GameProcess::waitForMainWindow(std::chrono::milliseconds within) {
    const auto giveUp = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < giveUp) {
        // A wait of zero polls once, so a game that has ended fails here without using up the
        // time.
        if (waitForEnd(std::chrono::milliseconds(0))) return false;
        const QStringList windows = Xdotool({"search", "--onlyvisible", "--name", "^Kuvaro$"})
                                        .split('\n', Qt::SkipEmptyParts);
        for (const QString& window : windows) {
            window_ = window.toULong();
            const QImage picture = grab();
            // An empty picture has width 0 and is passed over, as is a window of 300 x 200.
            if (picture.width() >= 200 && picture.width() == picture.height()) {
                Xdotool({"windowfocus", "--sync", window});
                return true;
            }
        }
        window_ = 0;
        QThread::msleep(kPoll.count());
    }
    return false;
}

void GameProcess::press(const std::string& keys) {
    // With no window named, xdotool types into the focused one, hence the windowfocus in
    // waitForMainWindow.
    Xdotool({"key", QString::fromStdString(keys)});
}

QImage GameProcess::grab() const {
    if (window_ == 0) return {};
    return QGuiApplication::primaryScreen()->grabWindow(window_).toImage();
}

bool GameProcess::waitForEnd(std::chrono::milliseconds within) {
    const auto giveUp = std::chrono::steady_clock::now() + within;
    while (running_) {
        rusage usage{};
        // WNOHANG returns 0 while the child still runs; wait4 also fills in its resource usage.
        const pid_t ended = ::wait4(child_, &status_, WNOHANG, &usage);
        if (ended == child_) {
            running_ = false;
            peakKilobytes_ = usage.ru_maxrss;
            break;
        }
        if (std::chrono::steady_clock::now() >= giveUp) break;
        QThread::msleep(kPoll.count());
    }
    return !running_;
}

}  // namespace kuvaro
