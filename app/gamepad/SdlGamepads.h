#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/StickDirection.h"

struct _SDL_GameController;

namespace kuvaro {

// SDL's game controllers, on a thread of their own: SDL's start, the opening
// of a pad (which may talk to the pad for a while) and the reading of its
// state never hold up the game's window. Only SDL's game-controller and
// joystick parts are started, never its video; SDL knows the layout of most
// gamepads and follows the desktop's SDL_GAMECONTROLLERCONFIG.
//
// What the pads do comes out as signals: a pad plugged in or out, and a
// control pressed or let go (PadControl numbers; the left stick as one of
// four directions once it is out of its dead zone, see StickDirection).
//
// With no pad plugged in the thread sleeps: the folder of input devices is
// watched, and only a change there makes it look for pads (a few times over
// the next seconds, while the desktop gives the player access to the new
// device). With a pad plugged in SDL is read every few milliseconds, as SDL
// reads a pad only when asked.
class SdlGamepads : public QObject {
    Q_OBJECT
public:
    static constexpr int ReadEveryMs = 4;

    SdlGamepads();
    ~SdlGamepads() override;

public slots:
    // Starts SDL's game controllers and opens the pads already there. Without
    // them (no input devices in a sandbox, no SDL) nothing is said and no pad
    // ever comes.
    void start();
    // Looks for pads plugged in or out, and reads the pads' state, now.
    void lookForPads();
    // Closes the pads and ends SDL's part, leaving the thread idle.
    void stop();

signals:
    void started(bool available);
    void padAdded(int pad);
    void padRemoved(int pad);
    void controlChanged(int pad, int control, bool down);

private:
    struct Pad;

    void readEvents();
    void open(int deviceIndex);
    void close(int pad);
    void button(int pad, int sdlButton, bool down);
    void stickMoved(int pad, int axis, int value);
    Pad* find(int pad);
    void lookAgainSoon();
    void keepReadingWhilePadsAreIn();

    bool running_ = false;
    std::vector<std::unique_ptr<Pad>> pads_;
    QTimer reading_;
    std::unique_ptr<QFileSystemWatcher> deviceFolder_;
};

}  // namespace kuvaro
