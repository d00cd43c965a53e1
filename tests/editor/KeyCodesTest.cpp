#include "KeyCodes.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace quorl::keys {
namespace {

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    int code;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyCodeOfAnEvent : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodeOfAnEvent, IsTheVirtualKeyCode)
{
    const KeyCase& c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
    EXPECT_EQ(virtualKeyCode(event), c.code);
}

#ifndef _WIN32
// The places X11 and Wayland report (evdev code plus 8), where the symbol does not tell.
INSTANTIATE_TEST_SUITE_P(
    Places, KeyCodeOfAnEvent,
    testing::Values(KeyCase{"ShiftOneByScanCode", Qt::Key_Exclam, Qt::ShiftModifier, 10, 49},
                    KeyCase{"ShiftZeroByScanCode", Qt::Key_ParenRight, Qt::ShiftModifier, 19, 48},
                    // Russian: я in Z's place, с in C's, и in B's; Greek: ψ in C's place.
                    KeyCase{"RussianZ", 0x044F, Qt::NoModifier, 52, 90}, KeyCase{"RussianC", 0x0441, Qt::NoModifier, 54, 67},
                    KeyCase{"RussianB", 0x0438, Qt::NoModifier, 56, 66}, KeyCase{"GreekC", 0x03C8, Qt::ShiftModifier, 54, 67},
                    // A Latin letter counts as itself wherever it stands (AZERTY's W in Z's place).
                    KeyCase{"AzertyW", Qt::Key_W, Qt::NoModifier, 52, 87}, KeyCase{"RussianAInAsPlace", 0x0444, Qt::NoModifier, 38, 0}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeOfAnEvent,
    testing::Values(KeyCase{"Digit0", Qt::Key_0, Qt::NoModifier, 0, 48}, KeyCase{"Digit9", Qt::Key_9, Qt::NoModifier, 0, 57},
                    KeyCase{"Numpad0", Qt::Key_0, Qt::KeypadModifier, 0, 96}, KeyCase{"Numpad4", Qt::Key_4, Qt::KeypadModifier, 0, 100},
                    KeyCase{"LetterA", Qt::Key_A, Qt::NoModifier, 0, 65}, KeyCase{"LetterZ", Qt::Key_Z, Qt::NoModifier, 0, 90},
                    KeyCase{"CtrlC", Qt::Key_C, Qt::ControlModifier, 0, 67}, KeyCase{"ShiftZ", Qt::Key_Z, Qt::ShiftModifier, 0, 90},
                    KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, 0, 37}, KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, 0, 38},
                    KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, 0, 39}, KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, 0, 40},
                    // Num Lock off: the pad's 4 is an arrow, as it is on Windows.
                    KeyCase{"NumpadLeftWithoutNumLock", Qt::Key_Left, Qt::KeypadModifier, 0, 37},
                    KeyCase{"ShiftOneOffscreen", Qt::Key_Exclam, Qt::ShiftModifier, 0, 0},
                    KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, 36, 0}, KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, 117, 0},
                    KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, 23, 0}, KeyCase{"RussianWithoutAPlace", 0x044F, Qt::NoModifier, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShiftMask, HasABitForEachModifier)
{
    EXPECT_EQ(shiftMask(Qt::NoModifier), 0);
    EXPECT_EQ(shiftMask(Qt::ShiftModifier), 1);
    EXPECT_EQ(shiftMask(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(shiftMask(Qt::KeypadModifier), 0);
}

}  // namespace
}  // namespace quorl::keys
