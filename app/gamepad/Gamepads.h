#pragma once

#include <QObject>
#include <QSet>
#include <QThread>

#include "game/GamepadKeys.h"

namespace kuvaro {

class SdlGamepads;
class TfrmGL;

// The gamepads of the game window: SDL's game controllers on a thread of
// their own (SdlGamepads), their presses turned into the keys they stand for
// by the rules (GamepadKeys), and each press led where a key would go. Into
// the game while its window has the keyboard; into one of the game's dialogs
// while that is open, where the bottom face button presses the default
// button as Enter does, unless the dialog's guard holds the press back (the
// moment after a dialog opens, see DialogInputGuard); nowhere while another
// program is in front.
class Gamepads : public QObject {
    Q_OBJECT
public:
    explicit Gamepads(TfrmGL& window);
    ~Gamepads() override;

    // Listens to the gamepads, starting SDL's part on its thread, or stops
    // listening: the pads plugged in are let go of, as if unplugged.
    void setEnabled(bool enabled);
    bool enabled() const { return thread_.isRunning(); }
    // Whether SDL's part has started and looks for pads.
    bool listening() const { return listening_; }
    int connectedCount() const { return static_cast<int>(connected_.size()); }
    // Looks for pads plugged in or out now, on SDL's thread.
    void lookForPads();

signals:
    // SDL's part is ready to find pads, or cannot be had (nothing else
    // happens then: the game plays on with the keyboard).
    void started(bool available);
    void connectedChanged(int count);

private:
    void padAdded(int pad);
    void padRemoved(int pad);
    void controlChanged(int pad, int control, bool down);
    void route(const PadKeyEvent& event);

    TfrmGL& window_;
    QThread thread_;
    SdlGamepads* sdl_ = nullptr;  // lives on thread_, deleted there
    QSet<int> connected_;
    bool listening_ = false;
};

}  // namespace kuvaro
