#pragma once

#include <windows.h>
// after windows.h, which it builds on
#include <oleauto.h>

#include "SystemAnnouncer.h"

struct IRawElementProviderSimple;

// What a UI Automation notification needs of UIAutomationCore.dll, looked up when the program
// starts: UiaRaiseNotificationEvent came with Windows 10 1709, and the program still starts
// where it is missing (it then says nothing this way).
struct UiaNotificationApi {
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IRawElementProviderSimple** provider);
    // NotificationKind and NotificationProcessing are enums of int's size.
    using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind, int processing, BSTR displayString,
                                                    BSTR activityId);

    // UiaHostProviderFromHwnd, and UiaRaiseNotificationEvent where the system has it.
    static UiaNotificationApi load();

    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;
};

// The values of uiautomationcore.h's enums, which MinGW's headers do not have yet.
namespace uia {
constexpr int kNotificationKindActionCompleted = 2;
// Only the newest of the notifications waiting is said: when keys come faster than speech,
// the listener hears where the cursor is now, not where it was.
constexpr int kNotificationProcessingMostRecent = 3;
}  // namespace uia

// Raises what a command changed as a notification on the window's own UI Automation element
// (its host provider, which UI Automation joins to the provider Qt gives for the window).
class UiaAnnouncer : public SystemAnnouncer {
public:
    // Names the notifications, so that a screen reader's settings can tell them from others'.
    static constexpr const wchar_t* kActivityId = L"QuorltoHTML.Change";

    explicit UiaAnnouncer(UiaNotificationApi api);
    void announce(QWindow* window, const QString& text) override;

private:
    UiaNotificationApi api_;
};
