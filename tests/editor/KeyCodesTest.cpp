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

class KeyCodeOfAnEvent : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodeOfAnEvent, IsTheVirtualKeyCode)
{
    const KeyCase& c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
    EXPECT_EQ(virtualKeyCode(event), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeOfAnEvent,
    ::testing::Values(KeyCase{"Digit0", Qt::Key_0, Qt::NoModifier, 0, 48}, KeyCase{"Digit9", Qt::Key_9, Qt::NoModifier, 0, 57},
                      KeyCase{"Numpad0", Qt::Key_0, Qt::KeypadModifier, 0, 96}, KeyCase{"Numpad4", Qt::Key_4, Qt::KeypadModifier, 0, 100},
                      KeyCase{"LetterA", Qt::Key_A, Qt::NoModifier, 0, 65}, KeyCase{"LetterZ", Qt::Key_Z, Qt::NoModifier, 0, 90},
                      KeyCase{"CtrlC", Qt::Key_C, Qt::ControlModifier, 0, 67}, KeyCase{"ShiftZ", Qt::Key_Z, Qt::ShiftModifier, 0, 90},
                      KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, 0, 37}, KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, 0, 38},
                      KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, 0, 39}, KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, 0, 40},
                      // Num Lock off: the pad's 4 is an arrow, as it is on Windows.
                      KeyCase{"NumpadLeftWithoutNumLock", Qt::Key_Left, Qt::KeypadModifier, 0, 37},
                      KeyCase{"ShiftOneByScanCode", Qt::Key_Exclam, Qt::ShiftModifier, 10, 49},
                      KeyCase{"ShiftZeroByScanCode", Qt::Key_ParenRight, Qt::ShiftModifier, 19, 48},
                      KeyCase{"ShiftOneOffscreen", Qt::Key_Exclam, Qt::ShiftModifier, 0, 0},
                      KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, 36, 0}, KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, 117, 0},
                      KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, 23, 0}),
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
