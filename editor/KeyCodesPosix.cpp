// Keys on X11 and Wayland, which report no virtual-key code but a key's place: its evdev code
// plus 8, its scan code here.
#include <QKeyEvent>

#include <array>

#include "KeyCodes.h"
#include "KeyCodesPlatform.h"

namespace quorl::keys {
namespace {

// The digit row 1 to 9, 0 is 10 to 19, and the bottom letter row Z X C V B is 52 to 56.
constexpr quint32 kScanCodeDigit1 = 10;
constexpr quint32 kScanCodeDigit0 = 19;
constexpr quint32 kScanCodeZ = 52;
constexpr std::array<char, 5> kBottomRow = {'Z', 'X', 'C', 'V', 'B'};

}  // namespace

int nativeVirtualKey(const QKeyEvent&)
{
    return 0;
}

// A letter of a layout without Latin letters (Russian, Greek ...) acts by its place, as it
// does on Windows; so does a shifted digit ("!" for 1 on a US keyboard).
int codeByPlace(const QKeyEvent& event)
{
    const quint32 scanCode = event.nativeScanCode();
    if (scanCode >= kScanCodeDigit1 && scanCode <= kScanCodeDigit0)
        return scanCode == kScanCodeDigit0 ? kDigit0 : kDigit0 + static_cast<int>(scanCode - kScanCodeDigit1) + 1;
    if (scanCode >= kScanCodeZ && scanCode < kScanCodeZ + kBottomRow.size())
        return letter(kBottomRow[scanCode - kScanCodeZ]);
    return 0;
}

}  // namespace quorl::keys
