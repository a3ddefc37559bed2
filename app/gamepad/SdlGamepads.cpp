#include "SdlGamepads.h"

#include <SDL.h>

#include <QDir>
#include <array>

namespace kuvaro {

namespace {

// The folder where the kernel makes a node for every input device plugged in.
const QString InputDeviceFolder = QStringLiteral("/dev/input");

// After a change of the input devices SDL may see the new pad only once the
// desktop has let the player use it: the pad is looked for again a few
// times, spread over a few seconds.
constexpr std::array<int, 4> LookAgainAfterMs = {100, 500, 1500, 3500};

static_assert(SDL_CONTROLLER_BUTTON_A == static_cast<int>(PadControl::A));
static_assert(SDL_CONTROLLER_BUTTON_Y == static_cast<int>(PadControl::Y));
static_assert(SDL_CONTROLLER_BUTTON_BACK == static_cast<int>(PadControl::Back));
static_assert(SDL_CONTROLLER_BUTTON_START == static_cast<int>(PadControl::Start));
static_assert(SDL_CONTROLLER_BUTTON_DPAD_UP == static_cast<int>(PadControl::DPadUp));
static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT == static_cast<int>(PadControl::DPadRight));
static_assert(SDL_CONTROLLER_BUTTON_MAX == PadButtonCount);

void TellSdlHowTheGamePlays() {
    // The game has its own way with SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Buttons by their place on the pad, not by their labels: the bottom face
    // button turns the figure on every pad, as the layout shows.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // SDL has no window of the game's to watch; the game itself decides
    // where a press goes.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
}

}  // namespace

struct SdlGamepads::Pad {
    int id = 0;
    SDL_GameController* controller = nullptr;
    int stickX = 0;
    int stickY = 0;
    StickDirection stick;
};

// The timer is a child, so that it moves to SDL's thread with this.
SdlGamepads::SdlGamepads() : reading_(this) {
    reading_.setTimerType(Qt::PreciseTimer);
    reading_.setInterval(ReadEveryMs);
    connect(&reading_, &QTimer::timeout, this, &SdlGamepads::readEvents);
}

SdlGamepads::~SdlGamepads() {
    stop();
}

void SdlGamepads::start() {
    if (running_) return;
    TellSdlHowTheGamePlays();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        emit started(false);
        return;
    }
    running_ = true;
    if (QDir(InputDeviceFolder).exists()) {
        deviceFolder_ = std::make_unique<QFileSystemWatcher>(QStringList{InputDeviceFolder});
        connect(deviceFolder_.get(), &QFileSystemWatcher::directoryChanged, this,
                &SdlGamepads::lookAgainSoon);
    }
    readEvents();
    emit started(true);
}

void SdlGamepads::stop() {
    if (!running_) return;
    reading_.stop();
    deviceFolder_.reset();
    while (!pads_.empty())
        close(pads_.back()->id);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    running_ = false;
}

void SdlGamepads::lookForPads() {
    if (running_) readEvents();
}

void SdlGamepads::lookAgainSoon() {
    lookForPads();
    for (const int ms : LookAgainAfterMs)
        QTimer::singleShot(ms, this, &SdlGamepads::lookForPads);
}

void SdlGamepads::readEvents() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                open(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                close(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                button(event.cbutton.which, event.cbutton.button,
                       event.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                stickMoved(event.caxis.which, event.caxis.axis, event.caxis.value);
                break;
            default:
                break;
        }
    }
    keepReadingWhilePadsAreIn();
}

void SdlGamepads::keepReadingWhilePadsAreIn() {
    if (pads_.empty()) {
        reading_.stop();
    } else if (!reading_.isActive()) {
        reading_.start();
    }
}

void SdlGamepads::open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL tells of a pad it found at its start once more as it is read.
    if (find(id) != nullptr) {
        SDL_GameControllerClose(controller);
        return;
    }
    auto pad = std::make_unique<Pad>();
    pad->id = id;
    pad->controller = controller;
    pads_.push_back(std::move(pad));
    emit padAdded(id);
}

void SdlGamepads::close(int id) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if ((*it)->id != id) continue;
        SDL_GameControllerClose((*it)->controller);
        pads_.erase(it);
        emit padRemoved(id);
        return;
    }
}

void SdlGamepads::button(int id, int sdlButton, bool down) {
    if (find(id) == nullptr || sdlButton < 0 || sdlButton >= PadButtonCount) return;
    const auto control = static_cast<PadControl>(sdlButton);
    if (!PadControlReachesTheGame(control)) return;
    emit controlChanged(id, sdlButton, down);
}

void SdlGamepads::stickMoved(int id, int axis, int value) {
    Pad* pad = find(id);
    if (pad == nullptr) return;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad->stickX = value;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad->stickY = value;
    } else {
        return;
    }
    const std::optional<PadControl> before = pad->stick.direction();
    const std::optional<PadControl> now = pad->stick.moveTo(pad->stickX, pad->stickY);
    if (now == before) return;
    if (before) emit controlChanged(id, static_cast<int>(*before), false);
    if (now) emit controlChanged(id, static_cast<int>(*now), true);
}

SdlGamepads::Pad* SdlGamepads::find(int id) {
    for (const std::unique_ptr<Pad>& pad : pads_) {
        if (pad->id == id) return pad.get();
    }
    return nullptr;
}

}  // namespace kuvaro
