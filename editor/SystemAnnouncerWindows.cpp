/*
 * Speaks a text by raising a UI Automation notification on the window's host provider. The two
 * entry points are looked up when the announcer is made and kept in it; if either is null,
 * announce() returns without a sound.
 */
#include "UiaAnnouncer.h"

#include <QWindow>
// after windows.h, which it builds on
#include <uiautomationcore.h>

#include <memory>

namespace {

// A BSTR that is freed with its owner.
struct BstrFree {
    void operator()(wchar_t* text) const { ::SysFreeString(text); }
};
using Bstr = std::unique_ptr<wchar_t, BstrFree>;

Bstr bstr(const wchar_t* text, UINT length)
{
    return Bstr(::SysAllocStringLen(text, length));
}

}  // namespace

UiaNotificationApi UiaNotificationApi::load()
{
    UiaNotificationApi api;
    // System32 only: the DLL is the system's, never one planted beside the program.
    HMODULE core = ::LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!core)
        return api;
    // The module is not freed here, because the pointers are valid only while the DLL stays
    // loaded. GetProcAddress gives null for an export the system lacks.
    api.hostProviderFromHwnd =
        reinterpret_cast<HostProviderFromHwnd>(reinterpret_cast<void*>(::GetProcAddress(core, "UiaHostProviderFromHwnd")));
    api.raiseNotificationEvent =
        reinterpret_cast<RaiseNotificationEvent>(reinterpret_cast<void*>(::GetProcAddress(core, "UiaRaiseNotificationEvent")));
    return api;
}

UiaAnnouncer::UiaAnnouncer(UiaNotificationApi api) : api_(api)
{
}

void UiaAnnouncer::announce(QWindow* window, const QString& text)
{
    if (!window || !api_.hostProviderFromHwnd || !api_.raiseNotificationEvent)
        return;
    // A successful call hands over a reference, which must be released on every path from there
    // on.
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(api_.hostProviderFromHwnd(reinterpret_cast<HWND>(window->winId()), &provider)) || !provider)
        return;
    const Bstr said = bstr(reinterpret_cast<const wchar_t*>(text.utf16()), static_cast<UINT>(text.size()));
    const Bstr activity = bstr(kActivityId, static_cast<UINT>(std::char_traits<wchar_t>::length(kActivityId)));
    // SysAllocStringLen gives null when memory runs out; the event is then skipped, but the
    // provider is still released.
    if (said && activity)
        api_.raiseNotificationEvent(provider, uia::kNotificationKindActionCompleted, uia::kNotificationProcessingMostRecent, said.get(),
                                    activity.get());
    provider->Release();
}

std::unique_ptr<SystemAnnouncer> systemAnnouncer()
{
    return std::make_unique<UiaAnnouncer>(UiaNotificationApi::load());
}
