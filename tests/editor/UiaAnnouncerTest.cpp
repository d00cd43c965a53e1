// What the editor tells UI Automation on Windows, heard through its own entry points: one
// notification per announcement, on the window's element, of the kind and processing that
// keep the newest when keys come faster than speech.
#include <gtest/gtest.h>

#include "UiaAnnouncer.h"
// after UiaAnnouncer.h, whose windows.h it builds on
#include <uiautomationcore.h>

#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

namespace {

// A provider that counts its references, so that the test sees it released.
class CountedProvider : public IRawElementProviderSimple {
public:
    ULONG references = 1;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** provider) override
    {
        *provider = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override
    {
        value->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** provider) override
    {
        *provider = nullptr;
        return S_OK;
    }
};

struct Raised {
    IRawElementProviderSimple* provider;
    int kind;
    int processing;
    std::wstring text;
    std::wstring activity;
};

// What the stand-ins for UIAutomationCore.dll's functions were asked; one test at a time.
struct Core {
    CountedProvider provider;
    HWND askedFor = nullptr;
    HRESULT hostResult = S_OK;
    std::vector<Raised> raised;
};
Core* core = nullptr;

HRESULT WINAPI hostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider)
{
    core->askedFor = window;
    if (FAILED(core->hostResult)) {
        *provider = nullptr;
        return core->hostResult;
    }
    core->provider.AddRef();
    *provider = &core->provider;
    return S_OK;
}

HRESULT WINAPI raiseNotificationEvent(IRawElementProviderSimple* provider, int kind, int processing, BSTR text, BSTR activity)
{
    core->raised.push_back(
        {provider, kind, processing, std::wstring(text, ::SysStringLen(text)), std::wstring(activity, ::SysStringLen(activity))});
    return S_OK;
}

class UiaAnnouncerTest : public testing::Test {
protected:
    void SetUp() override
    {
        core = &stand_in;
        window.resize(100, 100);
        window.winId();
    }
    void TearDown() override { core = nullptr; }

    static UiaNotificationApi api() { return {hostProviderFromHwnd, raiseNotificationEvent}; }

    Core stand_in;
    QWidget window;
};

TEST_F(UiaAnnouncerTest, RaisesOneNotificationOnTheWindowsElementAndReleasesIt)
{
    UiaAnnouncer announcer(api());
    announcer.announce(window.windowHandle(), QStringLiteral("Now: 3、Max: 5、第 3 小節の第 2 ステップ: なし"));

    EXPECT_EQ(stand_in.askedFor, reinterpret_cast<HWND>(window.windowHandle()->winId()));
    ASSERT_EQ(stand_in.raised.size(), 1u);
    const Raised& raised = stand_in.raised[0];
    EXPECT_EQ(raised.provider, &stand_in.provider);
    EXPECT_EQ(raised.kind, 2) << "NotificationKind_ActionCompleted";
    EXPECT_EQ(raised.processing, 3) << "NotificationProcessing_MostRecent";
    EXPECT_EQ(raised.text, L"Now: 3、Max: 5、第 3 小節の第 2 ステップ: なし");
    EXPECT_EQ(raised.activity, L"QuorltoHTML.Change");
    EXPECT_EQ(stand_in.provider.references, 1u) << "the host provider is released";
}

// Before Windows 10 1709 there is no UiaRaiseNotificationEvent; without a window's element
// there is nothing to raise it on. Either way nothing is raised and nothing is kept.
TEST_F(UiaAnnouncerTest, SaysNothingWithoutTheFunctionOrTheElement)
{
    UiaAnnouncer withoutFunction({hostProviderFromHwnd, nullptr});
    withoutFunction.announce(window.windowHandle(), QStringLiteral("step 1 of measure 1: lane 1"));
    UiaAnnouncer withoutWindow(api());
    withoutWindow.announce(nullptr, QStringLiteral("step 1 of measure 1: lane 1"));
    stand_in.hostResult = E_FAIL;
    UiaAnnouncer withoutElement(api());
    withoutElement.announce(window.windowHandle(), QStringLiteral("step 1 of measure 1: lane 1"));

    EXPECT_TRUE(stand_in.raised.empty());
    EXPECT_EQ(stand_in.provider.references, 1u);
}

// The system's own DLL gives at least the host provider (Windows Vista on); the notification
// only from Windows 10 1709 on, which Wine 8 has not.
TEST(UiaNotificationApi, FindsTheHostProviderInTheSystemsDll)
{
    EXPECT_NE(UiaNotificationApi::load().hostProviderFromHwnd, nullptr);
}

}  // namespace
