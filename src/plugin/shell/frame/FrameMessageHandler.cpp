#include "plugin/shell/frame/api/FrameMessageHandler.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IWindow.h"
#include "platform/display/Utf.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/sharing/SharedMemory.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Windows.h"
#include "plugin/shell/frame/api/FrameClipboard.h"
#include "plugin/shell/frame/api/FrameIds.h"

namespace {

constexpr std::u16string_view kUriScheme = u"vlmid://";

std::u16string Decimal(LPARAM number)
{
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

std::u16string_view ProductShortName()
{
    const auto product = WLocaleSetting::GetLocale().GetProductFS();
    if (product == ProductFeatureSet::kAllProducts || product == ProductFeatureSet::kQuirel)
        return u"Quirel";
    return u"Tessary";
}

void AnnounceOnApplication(ClassID change)
{
    if (const auto application = FromApplication<IHostApplication>())
        BroadcastChange(application.get(), change, IHostApplication::kIID, application.get());
}

} // namespace

FrameMessageHandler::FrameMessageHandler(Settings settings)
    : settings_(std::move(settings))
    , openFilesQueue_(FILE_MAP_WRITE,
                      [this](std::u16string_view text) {
                          if (settings_.openFiles)
                              settings_.openFiles(text);
                      })
    , uriQueue_(FILE_MAP_READ, [this](std::u16string_view text) {
        const auto uri = UriOfText(text);
        if (!uri.empty() && settings_.openUri)
            settings_.openUri(display::ToUtf8(uri));
    })
{
}

std::u16string FrameMessageHandler::OpenFilesMappingName(std::u16string_view majorVersion, LPARAM number)
{
    return OpenFilesMappingBase(majorVersion) + Decimal(number);
}

std::u16string FrameMessageHandler::OpenFilesMappingBase(std::u16string_view majorVersion)
{
    return std::u16string(ProductShortName()) + std::u16string(majorVersion) + u"_ZqOPENFILES";
}

std::u16string FrameMessageHandler::UriMappingName(LPARAM number)
{
    return u"UriInvocation" + Decimal(number);
}

std::u16string_view FrameMessageHandler::UriOfText(std::u16string_view text)
{
    const auto start = text.find(kUriScheme);
    return start == std::u16string_view::npos ? std::u16string_view() : text.substr(start);
}

bool FrameMessageHandler::TakesHandOver(bool onlyWhileRunning)
{
    const auto application = FromApplication<IHostApplication>();
    const auto state = application ? application->GetState() : ApplicationState::kStarting;
    if (state == ApplicationState::kQuitting || state == ApplicationState::kShuttingDown)
        return false;
    if (const auto dialogs = FromApplication<IDialogManager>(); dialogs && dialogs->IsModalDialogUp()) {
        MessageBeep(MB_ICONEXCLAMATION);
        return false;
    }
    return !onlyWhileRunning || state == ApplicationState::kRunning;
}

LRESULT FrameMessageHandler::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != 0 && message == settings_.openFilesMessage) {
        if (TakesHandOver(false))
            openFilesQueue_.Receive(OpenFilesMappingName(settings_.majorVersion, lParam));
        return 1;
    }
    if (message != 0 && message == settings_.uriMessage) {
        if (TakesHandOver(true))
            uriQueue_.Receive(UriMappingName(lParam));
        return 1;
    }
    switch (message) {
    case WM_SHOWWINDOW:
        OnShowWindow(wParam);
        break;
    case WM_WINDOWPOSCHANGED:
        AnnounceOnApplication(kFramePlacedChange);
        break;
    case WM_DISPLAYCHANGE:
        OnDisplayChange();
        break;
    case WM_SYSCOMMAND:
        return OnSysCommand(window, wParam, lParam);
    case WM_DRAWCLIPBOARD:
        FrameClipboard::Instance().OnDrawClipboard(message, wParam, lParam);
        break;
    case WM_CHANGECBCHAIN:
        FrameClipboard::Instance().OnChangeChain(reinterpret_cast<HWND>(wParam), reinterpret_cast<HWND>(lParam),
                                                 message);
        break;
    default:
        break;
    }
    return DefaultProcessing(window, message, wParam, lParam);
}

LRESULT FrameMessageHandler::DefaultProcessing(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The palette library's frame has handling of its own, before the system's.
    LRESULT result = 0;
    if (TARNApplicationContainerCallDefaultProc(window, DefWindowProcW, message, wParam, lParam, &result)
        == kTARNNoError)
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

void FrameMessageHandler::OnShowWindow(WPARAM shown)
{
    if (const auto frame = FromApplication<IWindow>())
        frame->SetShowState(shown == 1 ? SW_SHOW : SW_HIDE);
}

void FrameMessageHandler::OnDisplayChange()
{
    if (const auto frame = FromApplication<IWindow>())
        frame->MakeSureWindowIsVisible();
    AnnounceOnApplication(kDisplayChangedChange);
}

LRESULT FrameMessageHandler::OnSysCommand(HWND window, WPARAM wParam, LPARAM lParam)
{
    const auto state = FromApplication<IFrameShowState>();
    switch (wParam & 0xFFF0) {
    case SC_MAXIMIZE:
        if (state)
            state->SetShowCommand(SW_MAXIMIZE);
        break;
    case SC_KEYMENU:
        // The Alt key alone would open the system menu; the menus are the application's.
        if (lParam == 0)
            return 1;
        break;
    case SC_RESTORE: {
        if (!state)
            break;
        const int32_t before = state->GetShowCommand();
        state->SetShowCommand(SW_RESTORE);
        if (before != SW_MAXIMIZE)
            break;
        DefWindowProcW(window, WM_SYSCOMMAND, wParam, lParam);
        AnnounceOnApplication(kFrameRestoredChange);
        return 1;
    }
    default:
        break;
    }
    return DefaultProcessing(window, WM_SYSCOMMAND, wParam, lParam);
}
