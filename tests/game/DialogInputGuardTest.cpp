// What reaches a freshly opened dialog, over simulated time: presses in the
// quiet moment after it opens, repeats of inputs held into it, and presses
// made on purpose afterwards.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/DialogInputGuard.h"

namespace kuvaro {
namespace {

using Device = PlayerInput::Device;

constexpr PlayerInput Space{Device::Keyboard, 65};
constexpr PlayerInput Right{Device::Keyboard, 114};
constexpr PlayerInput ButtonA{Device::Gamepad, 114};

enum class Step { Down, Up, Repeat, Open };

struct Event {
    int64_t at;
    Step step;
    PlayerInput input{};
    // For Down and Repeat: whether the dialog takes the press.
    bool taken = false;
};

struct GuardCase {
    const char* name;
    std::vector<Event> events;
};

void PrintTo(const GuardCase& c, std::ostream* out) {
    *out << c.name;
}

class DialogInputGuardTest : public ::testing::TestWithParam<GuardCase> {};

// Plays the events as a dialog's key handling does: a fresh press is told to
// the guard first, then the guard is asked about it.
TEST_P(DialogInputGuardTest, TakesOnlyThePressesMeantForTheDialog) {
    DialogInputGuard guard;
    for (const Event& event : GetParam().events) {
        switch (event.step) {
            case Step::Open:
                guard.dialogOpened(event.at);
                break;
            case Step::Up:
                guard.inputUp(event.input);
                break;
            case Step::Down:
                guard.inputDown(event.input, event.at);
                EXPECT_EQ(guard.accepts(event.input, false, event.at), event.taken)
                    << "press at " << event.at;
                break;
            case Step::Repeat:
                EXPECT_EQ(guard.accepts(event.input, true, event.at), event.taken)
                    << "repeat at " << event.at;
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogInputGuardTest,
    ::testing::Values(GuardCase{"NoDialogYetTakesEverything",
                                {{0, Step::Down, Space, true}, {500, Step::Repeat, Space, true}}},
                      GuardCase{"APressInTheQuietMomentIsRefusedOneAfterItIsTaken",
                                {{1000, Step::Open},
                                 {1000, Step::Down, Space, false},
                                 {1100, Step::Up, Space},
                                 {1399, Step::Down, Space, false},
                                 {1399, Step::Up, Space},
                                 {1400, Step::Down, Space, true}}},
                      GuardCase{"RepeatsOfAKeyHeldIntoTheDialogAreRefusedUntilItIsLetGo",
                                {{0, Step::Down, Right, true},
                                 {500, Step::Open},
                                 {700, Step::Repeat, Right, false},
                                 {3000, Step::Repeat, Right, false},
                                 {3100, Step::Up, Right},
                                 {3200, Step::Down, Right, true},
                                 {3700, Step::Repeat, Right, true}}},
                      GuardCase{"AKeyPressedInTheQuietMomentAndHeldRepeatsIntoNothing",
                                {{0, Step::Open},
                                 {200, Step::Down, Space, false},
                                 {700, Step::Repeat, Space, false},
                                 {2000, Step::Repeat, Space, false}}},
                      GuardCase{"RepeatsOfAKeyPressedAfterTheMomentAreTaken",
                                {{0, Step::Down, Space, true},
                                 {50, Step::Up, Space},
                                 {100, Step::Open},
                                 {600, Step::Down, Right, true},
                                 {1100, Step::Repeat, Right, true}}},
                      GuardCase{"AGamepadButtonIsToldApartFromAKeyOfTheSameCode",
                                {{0, Step::Down, Right, true},
                                 {100, Step::Open},
                                 {600, Step::Down, ButtonA, true},
                                 {900, Step::Repeat, ButtonA, true},
                                 {900, Step::Repeat, Right, false}}},
                      GuardCase{"AButtonHeldIntoTheDialogIsRefusedAsAKeyIs",
                                {{0, Step::Down, ButtonA, true},
                                 {100, Step::Open},
                                 {300, Step::Repeat, ButtonA, false},
                                 {900, Step::Repeat, ButtonA, false}}},
                      GuardCase{"TheNextDialogHoldsBackAgain",
                                {{0, Step::Open},
                                 {600, Step::Down, Space, true},
                                 {800, Step::Open},
                                 {900, Step::Down, Right, false},
                                 {1500, Step::Repeat, Space, false},
                                 {1500, Step::Repeat, Right, false}}}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

// More inputs held at once than it follows: the guard still takes the
// presses made on purpose after the quiet moment.
TEST(DialogInputGuardCapacityTest, ManyInputsHeldAtOnceLeaveLaterPressesTaken) {
    DialogInputGuard guard;
    for (uint32_t code = 0; code < DialogInputGuard::HeldCapacity + 4; ++code)
        guard.inputDown({Device::Keyboard, code}, 0);
    guard.dialogOpened(100);
    EXPECT_FALSE(guard.accepts({Device::Keyboard, 3}, true, 900));
    guard.inputUp({Device::Keyboard, 3});
    guard.inputDown({Device::Keyboard, 3}, 900);
    EXPECT_TRUE(guard.accepts({Device::Keyboard, 3}, false, 900));
    EXPECT_TRUE(guard.accepts({Device::Keyboard, 3}, true, 1400));
}

// The device of the last press, wherever it went: a release is no press, and
// a press refused in the quiet moment was still made with its device.
TEST(DialogInputGuardDeviceTest, TellsTheDeviceOfTheLastPress) {
    DialogInputGuard guard;
    EXPECT_EQ(guard.lastPressDevice(), std::nullopt);
    guard.inputDown(ButtonA, 0);
    EXPECT_EQ(guard.lastPressDevice(), Device::Gamepad);
    guard.inputDown(Space, 100);
    guard.inputUp(ButtonA);
    EXPECT_EQ(guard.lastPressDevice(), Device::Keyboard);
    guard.dialogOpened(200);
    guard.inputDown(ButtonA, 250);
    EXPECT_FALSE(guard.accepts(ButtonA, false, 250));
    EXPECT_EQ(guard.lastPressDevice(), Device::Gamepad);
}

}  // namespace
}  // namespace kuvaro
