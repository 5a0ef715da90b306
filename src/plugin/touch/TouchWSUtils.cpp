#include "plugin/touch/TouchWSUtils.h"

#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IColourModeQuery.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IFrameGraphicAttributes.h"
#include "hostlib/document/IItemAttributeUtils.h"
#include "hostlib/document/INewColourData.h"
#include "hostlib/document/ISwatchLookup.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/window/IFrameShowState.h"
#include "platform/lumo/app/AppBase.h"
#include "platform/lumo/app/TouchInput.h"
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/app/Workspace.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/windows/system/Registry.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Windows.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "plugin/touch/TouchContainerUtils.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr ImplementationOf<ITouchWSUtils> kTouchWSUtilsImpl{137291};

/// Opens the touch workspace's panel of the preferences.
constexpr ActionID kTouchWorkspacePreferences{137256};
/// The cookie that offers the touch workspace where the product or the machine would not.
constexpr int32_t kTouchWorkspaceCookie = 15;
/// The view of the touch workspace's new-document dialog.
constexpr ResourceID kTouchNewDocumentView{1750};
constexpr PluginID kNewDocumentPlugIn{24833};

/// The firmware's description of the device, each value read into a buffer of this many bytes.
constexpr DWORD kFirmwareValueBytes = 510;
constexpr char16_t kFirmwareKey[] = u"HARDWARE\\DESCRIPTION\\System\\BIOS";

/// One value of the open firmware key, when it reads as text within the buffer.
std::optional<std::u16string> ReadFirmwareValue(HKEY key, const char16_t* name)
{
    std::array<char16_t, kFirmwareValueBytes / sizeof(char16_t)> buffer{};
    DWORD size = kFirmwareValueBytes;
    DWORD type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS
        || type != REG_SZ)
        return std::nullopt;
    // The value need not end in a zero; the text ends at the first one or at the end of what was read.
    const std::size_t read = std::min<std::size_t>(size / sizeof(char16_t), buffer.size());
    const std::u16string_view text(buffer.data(), read);
    return std::u16string(text.substr(0, text.find(u'\0')));
}

/// "Manufacturer Product", either alone, or nothing.
std::u16string DeviceText()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kFirmwareKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    std::u16string device;
    if (auto manufacturer = ReadFirmwareValue(key, u"SystemManufacturer"))
        device = std::move(*manufacturer);
    if (const auto product = ReadFirmwareValue(key, u"SystemProductName"))
        device = device.empty() ? *product : device + u" " + *product;
    RegCloseKey(key);
    return device;
}

/// The resolution at which a layout view shows the document: its scale of 1 draws a point as one unit of the
/// interface, which the interface scale then enlarges for the whole window at once. The screen's own pixels to the
/// inch (96 times that interface scale) would count the interface scale a second time, and a view has no scale
/// factor of its own beside it, so the percentage is the one the application bar's zoom field shows.
constexpr double kScreenResolution = 72;

/// The zoom of the document's first layout window, as a whole percentage; none without one.
std::optional<std::int32_t> ZoomPercentOf(IDocument* document)
{
    const Utils<IDocumentUIUtils> documents;
    IDocumentPresentation* presentation =
        documents ? documents->FindPresentationForDocument(document, FindPresCriteria::is_layout, {}) : nullptr;
    const InterfacePtr<IViewScale> scale(presentation ? presentation->GetViewBoss() : nullptr);
    if (!scale)
        return std::nullopt;
    const double percent = std::floor(scale->GetScale() * 72 / kScreenResolution * 100 + 0.5);
    if (percent < std::numeric_limits<std::int32_t>::min() || percent > std::numeric_limits<std::int32_t>::max()) {
        ASSERT_FAIL("The zoom is out of range");
        return std::nullopt;
    }
    return static_cast<std::int32_t>(percent);
}

} // namespace

REGISTER_IMPLEMENTATION(TouchWSUtils, kTouchWSUtilsImpl);
const AddIn kTouchWSUtilsOnUtils{kUtilsBoss, {kTouchWSUtilsImpl}};

void TouchWSUtils::MaximizeTouchWindow()
{
    auto* application = nalu::app::AppBase::Get();
    auto* workspace = application ? application->GetWorkspace() : nullptr;
    auto* window = workspace ? workspace->GetMainWindow() : nullptr;
    if (!window || !window->GetNativeWindow())
        return;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(window->GetNativeWindow(), &placement))
        return;
    placement.showCmd = SW_MAXIMIZE;
    SetWindowPlacement(window->GetNativeWindow(), &placement);
    if (const auto state = FromApplication<IFrameShowState>())
        state->SetShowCommand(SW_MAXIMIZE);
}

void TouchWSUtils::SetTouchDPISelection(bool touch)
{
    lumoui::ui::UI_NodeManager::Get(true)->SetDPISelectionType(touch ? 2 : 1);
}

void TouchWSUtils::ShowAllTouchContainers(bool show, bool relayout)
{
    auto* window = GetTouchTopLevelWindow();
    if (!window)
        return;
    window->ShowAllTouchContainers(show, show, relayout);
    if (show)
        window->UI_GainKeyboardFocus(lumoui::ui::FocusReason::kProgram);
}

lumoworkspace::workspace::TouchTopLevelWindow* TouchWSUtils::GetTouchTopLevelWindow() const
{
    return ::GetTouchTopLevelWindow();
}

ITouchWSUtils::TouchContainerPtr
TouchWSUtils::CreateTouchContainer(const lumoworkspace::sharedui::TouchContainerCreationParams& params)
{
    return ::CreateTouchContainer(params);
}

ITouchWSUtils::TouchContainerPtr
TouchWSUtils::CreateTouchContainerWithGripper(const lumoworkspace::sharedui::TouchContainerCreationParams& params)
{
    return ::CreateTouchContainerWithGripper(params);
}

ITouchWSUtils::TouchContainerPtr TouchWSUtils::CreateTouchPalette(const TouchPaletteCreationParams& params)
{
    return ::CreateTouchPalette(params);
}

void TouchWSUtils::RemoveTouchContainer(TouchContainerPtr& container)
{
    ::RemoveTouchContainer(container);
}

bool TouchWSUtils::IsOSVersionSupported() const
{
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    if (RtlGetVersion(&version) != STATUS_SUCCESS)
        return false;
    return version.dwMajorVersion > 6 || (version.dwMajorVersion == 6 && version.dwMinorVersion >= 2);
}

bool TouchWSUtils::IsTouchInputAvailable() const
{
    const auto& input = lumoui::touch::TouchInputManager::GetInstance();
    return input.IsInterfaceAvailable(lumoui::touch::TouchInputManager::kTouchScreen)
           || input.IsInterfaceAvailable(lumoui::touch::TouchInputManager::kPen);
}

ZqString& TouchWSUtils::GetDocumentTitle(ZqString& title, IDocument* document, bool withZoom)
{
    ASSERT_MSG(document != nullptr, "inDoc != NULL");
    if (!document)
        return title;
    title = document->GetName();
    // A name that a string table knows stays a key, to show in the interface's language; any other is final text.
    if (ZqString probe = title; !probe.Translate())
        title.SetTranslatable(false);
    // What is joined to the name is joined to the text that it shows, not to its key.
    if (document->IsModified())
        title = title.Translated() + ZqString::Literal("*");
    if (!withZoom)
        return title;
    if (const auto percent = GetDocumentZoomPercent(document)) {
        ZqString zoomed = ZqString::Key("(DocName at zoom)").Translated();
        StringUtils::ReplaceStringParameters(&zoomed, title.Translated(), ZqString::AsNumber(*percent));
        zoomed.SetTranslatable(false);
        title = zoomed;
    }
    return title;
}

std::optional<std::int32_t> TouchWSUtils::GetDocumentZoomPercent(IDocument* document) const
{
    return document ? ZoomPercentOf(document) : std::nullopt;
}

void TouchWSUtils::OpenTouchPreferences()
{
    ASSERT(!IsTouchWorkspaceRelevant());
    // The menu path "Main:&Edit:Preferences" with the touch panel's action: the action opens it at that panel.
    if (auto* application = ApplicationMenus::Current())
        (void)application->actions.PerformAction(kTouchWorkspacePreferences);
}

void TouchWSUtils::OpenTouchNewDocumentDialog()
{
    const auto dialogs = FromApplication<IDialogManager>();
    if (!dialogs)
        return;
    // The host's dialog manager makes every dialog as its own dialog object from the plug-in's view file, whose texts
    // are keys that it shows in the interface's language; so it is given no dialog class, locale or further creation
    // flags, only the plug-in, the view and that the dialog is modal. Opening takes no arguments either.
    if (const auto dialog = dialogs->CreateNewDialog(kNewDocumentPlugIn, kTouchNewDocumentView, IDialog::Kind::kModal))
        dialog->Open();
}

namespace {

/// The light grey that marks a placeholder frame, in the document's colour mode.
SwatchColour PlaceholderGrey(const UIDRef& document)
{
    // The document itself answers the colour-mode query and keeps the mode with its file: documents here have no
    // workspace object of their own to hold it, the only workspaces being the session's.
    if (const InterfacePtr<IColourModeQuery> mode(document); mode && mode->IsRGBMode())
        return {SwatchColour::kRGBSpace, {0.925, 0.925, 0.925}};
    return {SwatchColour::kCMYKSpace, {0, 0, 0, 0.075}};
}

/// The document's swatch of that grey: the one it has, or one made by the new-colour command; the invalid reference
/// when it cannot be made.
UIDRef PlaceholderSwatch(IDataBase& dataBase)
{
    const UIDRef document(&dataBase, dataBase.GetRootUID());
    const SwatchColour grey = PlaceholderGrey(document);
    if (const InterfacePtr<ISwatchLookup> swatches(document); swatches)
        if (const UIDRef found = swatches->FindSwatch(grey))
            return found;
    const Utils<IGraphicDefaultsUtils> defaults;
    const InterfacePtr<ICommand> command = defaults ? defaults->CreateColourCommand(kNewColourCmdBoss, 0) : nullptr;
    const InterfacePtr<INewColourData> data(command);
    if (!data)
        return {};
    data->SetColour(grey);
    command->SetItemList(UIDList(document));
    if (CmdUtils::ProcessCommand(command) != kSuccess)
        return {};
    return data->GetNewSwatch();
}

} // namespace

bool TouchWSUtils::ApplyPlaceholderFill(const UIDList& items)
{
    IDataBase* dataBase = items.GetDataBase();
    const Utils<IItemAttributeUtils> attributes;
    if (!dataBase || !attributes)
        return true;
    UIDList placeholders(dataBase);
    for (int32_t i = 0; i < items.Length(); ++i)
        if (attributes->GetAttributeClass(items.GetRef(i), IFrameGraphicAttributes::kIID) == kPlaceholderFrameClass)
            placeholders.Append(items.At(i));
    if (placeholders.IsEmpty())
        return true;
    const UIDRef swatch = PlaceholderSwatch(*dataBase);
    if (!swatch)
        return false;
    // A fill that could not be applied is a failure too, not the success it would otherwise be reported as.
    return attributes->ApplySwatch(placeholders, swatch, kFillSwatchAttribute) == kSuccess;
}

void TouchWSUtils::RefreshTouchViews()
{
    if (IsAppInTouchWSMode())
        TyTouchFrontisController::RefreshAllViews();
}

void TouchWSUtils::SetTouchWindowTitle(const std::u16string& title)
{
    auto* window = GetTouchTopLevelWindow();
    if (window && window->GetNativeWindow())
        SetWindowTextW(window->GetNativeWindow(), title.c_str());
}

void TouchWSUtils::LogTouchEvent(const char* name, const char* value)
{
    if (const auto log = FromSession<IUsageEventLogger>(); log && log->IsEnabled())
        log->LogEvent("TWS", name ? name : "", value ? value : "");
}

bool TouchWSUtils::ShouldStartInTouchWorkspace(bool& showHelp)
{
    showHelp = false;
    if (!IsTouchWorkspaceRelevant())
        return false;
    if (const auto prefs = FromWorkspace<ITouchWorkspacePrefs>(); prefs && !prefs->GetTouchUsed()) {
        showHelp = true;
        return true;
    }
    const auto workspaces = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
    const auto switcher = FromSession<ITouchWSSwitcher>();
    return workspaces && switcher && switcher->IsTouchWorkspaceName(workspaces->GetActiveWorkspaceName());
}

void TouchWSUtils::LogTouchEnabled()
{
    if (!IsTouchWorkspaceRelevant())
        return;
    LogTouchEvent("TWSEnabled", "TWSEnabled");
    if (const std::u16string device = DeviceText(); !device.empty())
        LogTouchEvent("TWSEnabled", lumocore::ToUTF8(device).c_str());
}

bool TouchWSUtils::IsAppInTouchWSMode() const
{
    const auto switcher = FromSession<ITouchWSSwitcher>();
    return switcher && switcher->GetWorkspaceMode() == ITouchWSSwitcher::kWorkspaceModeTouch;
}

void TouchWSUtils::SelectToolInToolBar(IZqUnknown* tool)
{
    TyTouchFrontisController::SelectToolInToolBar(tool);
}

bool TouchWSUtils::IsTouchWorkspaceRelevant() const
{
    const auto product = std::uint8_t(WLocaleSetting::GetLocale().featureSet >> 8);
    if ((product == 0xFF || product == 0x01) && IsOSVersionSupported() && IsTouchInputAvailable()
        && IsTouchWorkspaceSupported())
        return true;
    const auto* cookies = CookiesManager::GetInstance();
    return cookies && cookies->IsCookiePresent(kTouchWorkspaceCookie);
}
