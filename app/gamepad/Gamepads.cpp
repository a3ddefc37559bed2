#include "Gamepads.h"

#include "PadRouting.h"
#include "SdlGamepads.h"
#include "app/window/TfrmGL.h"

namespace kuvaro {

Gamepads::Gamepads(TfrmGL& window) : window_(window) {
    thread_.setObjectName(QStringLiteral("kuvaro gamepads"));
    window_.game().gamepad().setReceiver([this](const PadKeyEvent& event) { route(event); });
}

Gamepads::~Gamepads() {
    setEnabled(false);
    Game& game = window_.game();
    game.gamepad().setReceiver([&game](const PadKeyEvent& event) { game.PadKeyDown(event); });
}

void Gamepads::setEnabled(bool enabled) {
    if (enabled == thread_.isRunning()) return;
    if (enabled) {
        sdl_ = new SdlGamepads;
        sdl_->moveToThread(&thread_);
        connect(&thread_, &QThread::finished, sdl_, &QObject::deleteLater);
        connect(sdl_, &SdlGamepads::started, this, [this](bool available) {
            listening_ = available;
            emit started(available);
        });
        connect(sdl_, &SdlGamepads::padAdded, this, &Gamepads::padAdded);
        connect(sdl_, &SdlGamepads::padRemoved, this, &Gamepads::padRemoved);
        connect(sdl_, &SdlGamepads::controlChanged, this, &Gamepads::controlChanged);
        thread_.start();
        QMetaObject::invokeMethod(sdl_, &SdlGamepads::start, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(sdl_, &SdlGamepads::stop, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    sdl_ = nullptr;
    listening_ = false;
    // What the pads held is let go, as if they were unplugged.
    for (const int pad : QSet<int>(connected_))
        padRemoved(pad);
}

void Gamepads::lookForPads() {
    if (sdl_ != nullptr)
        QMetaObject::invokeMethod(sdl_, &SdlGamepads::lookForPads, Qt::QueuedConnection);
}

void Gamepads::padAdded(int pad) {
    connected_.insert(pad);
    window_.setGamepadConnected(true);
    emit connectedChanged(connectedCount());
}

void Gamepads::padRemoved(int pad) {
    if (!connected_.remove(pad)) return;
    window_.game().gamepad().padRemoved(pad);
    window_.setGamepadConnected(!connected_.isEmpty());
    emit connectedChanged(connectedCount());
}

void Gamepads::controlChanged(int pad, int control, bool down) {
    // A press that was on its way as its pad went is dropped.
    if (!connected_.contains(pad)) return;
    GamepadKeys& keys = window_.game().gamepad();
    if (down) {
        keys.controlDown(pad, static_cast<PadControl>(control));
    } else {
        keys.controlUp(pad, static_cast<PadControl>(control));
    }
}

namespace {

// The pad's control as the dialogs' guard tells it from every other input.
PlayerInput InputOf(const PadKeyEvent& event) {
    return {PlayerInput::Device::Gamepad,
            (static_cast<uint32_t>(event.pad) << 8) | static_cast<uint32_t>(event.control)};
}

}  // namespace

void Gamepads::route(const PadKeyEvent& event) {
    // The guard that keeps the keys meant for the game out of a dialog that
    // has just opened hears of every press and release, as of a key's.
    DialogKeyGuard& keys = window_.dialogKeyGuard();
    const PlayerInput input = InputOf(event);
    const bool repeat = event.kind == PadKeyEvent::Kind::Repeat;
    if (event.kind == PadKeyEvent::Kind::Release) {
        keys.guard().inputUp(input);
        return;
    }
    if (!repeat) keys.guard().inputDown(input, keys.nowMs());
    const PadTarget target = PadTargetNow(window_);
    switch (target.kind) {
        case PadTarget::Kind::Game:
            window_.game().PadKeyDown(event);
            break;
        case PadTarget::Kind::Dialog:
            if (event.control == PadAnswersDialogs &&
                keys.guard().accepts(input, repeat, keys.nowMs()))
                PressDefaultButton(*target.dialog);
            break;
        case PadTarget::Kind::Nowhere:
            break;
    }
}

}  // namespace kuvaro
