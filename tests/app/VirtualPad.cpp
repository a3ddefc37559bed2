/*
 * Registers a virtual joystick with SDL, opens it, and feeds button and axis states to it through
 * the open handle. Input needs only that handle, while detaching needs a device index, which is
 * looked up afresh from the instance id kept by the constructor. Unplugging clears the handle, so
 * the destructor can call it again without effect.
 */
#include "VirtualPad.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace kuvaro {

namespace {

// A device index shifts as joysticks come and go, while the instance id stays with its device, so
// the search is made at the moment of use.
int DeviceIndexOf(int32_t id) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) return index;
    }
    return -1;
}

}  // namespace

VirtualPad::VirtualPad() {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // As a game controller SDL gives it the standard layout of one, as it
    // does for the pads it knows.
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Shifting 1 by n and taking away 1 sets the lowest n bits: six axes give 0x3F.
    description.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    description.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    description.name = "Kuvaro test pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    joystick_ = SDL_JoystickOpen(index);
    if (joystick_ == nullptr) throw std::runtime_error(std::string("pad: ") + SDL_GetError());
    id_ = SDL_JoystickInstanceID(joystick_);
}

VirtualPad::~VirtualPad() {
    unplug();
}

void VirtualPad::hold(PadControl button) {
    SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(button), SDL_PRESSED);
}

void VirtualPad::letGo(PadControl button) {
    SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(button), SDL_RELEASED);
}

void VirtualPad::moveStick(int32_t x, int32_t y) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
}

void VirtualPad::unplug() {
    if (joystick_ == nullptr) return;
    SDL_JoystickDetachVirtual(DeviceIndexOf(id_));
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
}

}  // namespace kuvaro
