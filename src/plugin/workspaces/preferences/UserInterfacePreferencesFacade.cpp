#include "hostlib/commands/CmdUtils.h"
#include "hostlib/document/IDragDrawingPreferences.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"
#include "plugin/workspaces/preferences/RunsAsProduct.h"

namespace {

using Prefs = IUserInterfacePreferences;

/// The session workspace's value, or zero when it has no preferences.
template <auto Get>
auto Read()
{
    const auto preferences = FromWorkspace<Prefs>();
    return preferences ? (preferences.get()->*Get)() : decltype((preferences.get()->*Get)()){};
}

/// Fills the command's data through the same setter, whose own rules apply there, and processes it.
template <auto Set, class Value>
ErrorCode Run(ClassID commandClass, const Value& value)
{
    const auto command = CmdUtils::CreateCommand(commandClass);
    const InterfacePtr<Prefs> data(command);
    if (!data)
        return kFailure;
    (data.get()->*Set)(value);
    return CmdUtils::ProcessCommand(command.get());
}

/// Processes a command of the host's whose data is the one value.
template <class Data>
ErrorCode RunHost(ClassID commandClass, const typename Data::Value& value)
{
    const auto command = CmdUtils::CreateCommand(commandClass);
    if (!SetData<Data>(command.get(), value))
        return kFailure;
    return CmdUtils::ProcessCommand(command.get());
}

/// Reads the session workspace's preferences and changes them through their commands. It keeps no state.
class UserInterfacePreferencesFacade final : public CZqUnknown<Facade::IUserInterfacePreferencesFacade> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode SetToolbox(int32_t toolbox) override
    {
        if (Read<&Prefs::GetToolbox>() == toolbox)
            return kSuccess;
        return Run<&Prefs::SetToolbox>(PrefsCmd::kToolbox, toolbox);
    }
    ErrorCode SetTips(int32_t mode) override { return Run<&Prefs::SetTips>(PrefsCmd::kTips, mode); }
    bool GetShowAppBar() override
    {
        if (!RunsAsProduct({ProductFeatureSet::kAllProducts, ProductFeatureSet::kQuirel}))
            return true;
        return Read<&Prefs::GetShowAppBar>();
    }
    ErrorCode SetShowAppBar(bool show) override
    {
        if (RunsAsProduct({ProductFeatureSet::kTessary, ProductFeatureSet::kAllProducts}))
            show = true;
        return Run<&Prefs::SetShowAppBar>(PrefsCmd::kShowAppBar, show);
    }

    ErrorCode SetDrawers(bool value) override { return Run<&Prefs::SetDrawers>(PrefsCmd::kDrawers, value); }
    bool GetAutoShow() override { return Read<&Prefs::GetAutoShow>(); }
    ErrorCode SetAutoShow(bool value) override { return Run<&Prefs::SetAutoShow>(PrefsCmd::kAutoShow, value); }
    bool GetUseApplicationFrame() override { return Read<&Prefs::GetUseApplicationFrame>(); }
    ErrorCode SetUseApplicationFrame(bool value) override
    {
        return Run<&Prefs::SetUseApplicationFrame>(PrefsCmd::kUseApplicationFrame, value);
    }
    bool GetOpenNewDocumentsInTabs() override { return Read<&Prefs::GetOpenNewDocumentsInTabs>(); }
    ErrorCode SetOpenNewDocumentsInTabs(bool value) override
    {
        return Run<&Prefs::SetOpenNewDocumentsInTabs>(PrefsCmd::kOpenNewDocumentsInTabs, value);
    }
    bool GetEnableFloatingPresentationDocking() override
    {
        return Read<&Prefs::GetEnableFloatingPresentationDocking>();
    }
    ErrorCode SetEnableFloatingPresentationDocking(bool value) override
    {
        return Run<&Prefs::SetEnableFloatingPresentationDocking>(PrefsCmd::kFloatingDocking, value);
    }
    bool GetThumbnails() override { return Read<&Prefs::GetThumbnails>(); }
    ErrorCode SetThumbnails(bool value) override { return Run<&Prefs::SetThumbnails>(PrefsCmd::kThumbnails, value); }
    bool GetShowDimensionsCursor() override { return Read<&Prefs::GetShowDimensionsCursor>(); }
    ErrorCode SetShowDimensionsCursor(bool value) override
    {
        return Run<&Prefs::SetShowDimensionsCursor>(PrefsCmd::kShowDimensionsCursor, value);
    }
    int32_t GetOpenRecent() override { return Read<&Prefs::GetOpenRecent>(); }
    ErrorCode SetOpenRecent(int32_t value) override { return Run<&Prefs::SetOpenRecent>(PrefsCmd::kOpenRecent, value); }
    ErrorCode SetHostChoicePreference(const int32_t& delay) override
    {
        return RunHost<IDragDelayCmdData>(kSetDragDelayPreferenceCmdBoss, delay);
    }
    int32_t GetHostChoicePreference() override
    {
        return GetData<IDragDelayPreference>(FromWorkspace<IDragDelayPreference>().get());
    }
    ErrorCode SetGreekingPreference(int32_t mode) override
    {
        return RunHost<IGreekingPreference>(kSetGreekingPreferenceCmdBoss, mode);
    }
    int32_t GetGreekingPreference() override
    {
        const auto greeking = FromWorkspace<IGreekingPreference>();
        return greeking ? greeking->Get() : IGreekingPreference::kNoGreeking;
    }
    bool GetShowContentGrabber() override { return Read<&Prefs::GetShowContentGrabber>(); }
    ErrorCode SetShowContentGrabber(bool value) override
    {
        return Run<&Prefs::SetShowContentGrabber>(PrefsCmd::kShowContentGrabber, value);
    }
    bool GetShowLiveCorners() override { return Read<&Prefs::GetShowLiveCorners>(); }
    ErrorCode SetShowLiveCorners(bool value) override
    {
        return Run<&Prefs::SetShowLiveCorners>(PrefsCmd::kShowLiveCorners, value);
    }
    bool GetShowAnchorAdornment() override { return Read<&Prefs::GetShowAnchorAdornment>(); }
    ErrorCode SetShowAnchorAdornment(bool value) override
    {
        return Run<&Prefs::SetShowAnchorAdornment>(PrefsCmd::kShowAnchorAdornment, value);
    }
    bool GetShowMasterPageOverlay() override { return Read<&Prefs::GetShowMasterPageOverlay>(); }
    ErrorCode SetShowMasterPageOverlay(bool value) override
    {
        return Run<&Prefs::SetShowMasterPageOverlay>(PrefsCmd::kShowMasterPageOverlay, value);
    }
    bool GetObjectsMoveWithPage() override { return Read<&Prefs::GetObjectsMoveWithPage>(); }
    ErrorCode SetObjectsMoveWithPage(bool value) override
    {
        return Run<&Prefs::SetObjectsMoveWithPage>(PrefsCmd::kObjectsMoveWithPage, value);
    }
    bool GetEnableMultiTouchGestures() override { return Read<&Prefs::GetEnableMultiTouchGestures>(); }
    ErrorCode SetEnableMultiTouchGestures(bool value) override
    {
        return Run<&Prefs::SetEnableMultiTouchGestures>(PrefsCmd::kMultiTouchGestures, value);
    }
    bool GetPreventSelectingLockedItems() override { return Read<&Prefs::GetPreventSelectingLockedItems>(); }
    ErrorCode SetPreventSelectingLockedItems(bool value) override
    {
        return Run<&Prefs::SetPreventSelectingLockedItems>(PrefsCmd::kPreventSelectingLocked, value);
    }
    bool GetObjectFrameHighlighting() override { return Read<&Prefs::GetObjectFrameHighlighting>(); }
    ErrorCode SetObjectFrameHighlighting(bool value) override
    {
        return Run<&Prefs::SetObjectFrameHighlighting>(PrefsCmd::kFrameHighlighting, value);
    }
    bool GetScrollAllWindows() override { return Read<&Prefs::GetScrollAllWindows>(); }
    ErrorCode SetScrollAllWindows(bool value) override
    {
        return Run<&Prefs::SetScrollAllWindows>(PrefsCmd::kScrollAllWindows, value);
    }
    bool GetZoomAllWindows() override { return Read<&Prefs::GetZoomAllWindows>(); }
    ErrorCode SetZoomAllWindows(bool value) override
    {
        return Run<&Prefs::SetZoomAllWindows>(PrefsCmd::kZoomAllWindows, value);
    }
    bool GetEnableDrawProxyOnDrag() override { return Read<&Prefs::GetEnableDrawProxyOnDrag>(); }
    ErrorCode SetEnableDrawProxyOnDrag(bool value) override
    {
        return Run<&Prefs::SetEnableDrawProxyOnDrag>(PrefsCmd::kDrawProxyOnDrag, value);
    }
    bool GetShowRibbon() override { return Read<&Prefs::GetShowRibbon>(); }
    ErrorCode SetShowRibbon(bool value) override { return Run<&Prefs::SetShowRibbon>(PrefsCmd::kShowRibbon, value); }
    bool GetEnableCreateLinks() override { return Read<&Prefs::GetEnableCreateLinks>(); }
    ErrorCode SetEnableCreateLinks(bool value) override
    {
        return Run<&Prefs::SetEnableCreateLinks>(PrefsCmd::kCreateLinks, value);
    }
    bool GetEnableMapStyles() override { return Read<&Prefs::GetEnableMapStyles>(); }
    ErrorCode SetEnableMapStyles(bool value) override
    {
        return Run<&Prefs::SetEnableMapStyles>(PrefsCmd::kMapStyles, value);
    }
    bool GetUseCustomMonitorResolution() override { return Read<&Prefs::GetUseCustomMonitorResolution>(); }
    ErrorCode SetUseCustomMonitorResolution(bool value) override
    {
        return Run<&Prefs::SetUseCustomMonitorResolution>(PrefsCmd::kUseCustomResolution, value);
    }
    ZqReal GetCustomMonitorResolution() override { return Read<&Prefs::GetCustomMonitorResolution>(); }
    ErrorCode SetCustomMonitorResolution(const ZqReal& value) override
    {
        return Run<&Prefs::SetCustomMonitorResolution>(PrefsCmd::kCustomResolution, value);
    }
    ZqReal GetUIBrightness() override { return Read<&Prefs::GetUIBrightness>(); }
    ErrorCode SetUIBrightness(ZqReal value) override
    {
        return Run<&Prefs::SetUIBrightness>(PrefsCmd::kBrightness, value);
    }
    int32_t GetPasteboardColor() override { return Read<&Prefs::GetPasteboardColor>(); }
    ErrorCode SetPasteboardColor(int32_t value) override
    {
        return Run<&Prefs::SetPasteboardColor>(PrefsCmd::kPasteboardColor, value);
    }
    bool GetWhatsNewDialogStartup() override { return Read<&Prefs::GetWhatsNewDialogStartup>(); }
    ErrorCode SetWhatsNewDialogStartup(bool value) override
    {
        return Run<&Prefs::SetWhatsNewDialogStartup>(PrefsCmd::kWhatsNewAtStartup, value);
    }
    bool GetAutoAddSwatchToNBLibraries() override { return Read<&Prefs::GetAutoAddSwatchToNBLibraries>(); }
    ErrorCode SetAutoAddSwatchToNBLibraries(bool value) override
    {
        return Run<&Prefs::SetAutoAddSwatchToNBLibraries>(PrefsCmd::kAutoAddSwatch, value);
    }
    bool GetAutoAddCharStyleToNBLibraries() override { return Read<&Prefs::GetAutoAddCharStyleToNBLibraries>(); }
    ErrorCode SetAutoAddCharStyleToNBLibraries(bool value) override
    {
        return Run<&Prefs::SetAutoAddCharStyleToNBLibraries>(PrefsCmd::kAutoAddCharStyle, value);
    }
    bool GetAutoAddParaStyleToNBLibraries() override { return Read<&Prefs::GetAutoAddParaStyleToNBLibraries>(); }
    ErrorCode SetAutoAddParaStyleToNBLibraries(bool value) override
    {
        return Run<&Prefs::SetAutoAddParaStyleToNBLibraries>(PrefsCmd::kAutoAddParaStyle, value);
    }
    bool GetNBXStart() override { return Read<&Prefs::GetNBXStart>(); }
    ErrorCode SetNBXStart(bool value) override { return Run<&Prefs::SetNBXStart>(PrefsCmd::kHomeScreen, value); }
    bool GetShowVaultaPurchaseAdornment() override { return Read<&Prefs::GetShowVaultaPurchaseAdornment>(); }
    ErrorCode SetShowVaultaPurchaseAdornment(bool value) override
    {
        return Run<&Prefs::SetShowVaultaPurchaseAdornment>(PrefsCmd::kShowVaultaAdornment, value);
    }
    bool GetPanelTabHeight() override { return Read<&Prefs::GetPanelTabHeight>(); }
    ErrorCode SetPanelTabHeight(bool value) override
    {
        return Run<&Prefs::SetPanelTabHeight>(PrefsCmd::kPanelTabHeight, value);
    }
    bool GetLegacyNewDocDlg() override { return Read<&Prefs::GetLegacyNewDocDlg>(); }
    ErrorCode SetLegacyNewDocDlg(bool value) override
    {
        return Run<&Prefs::SetLegacyNewDocDlg>(PrefsCmd::kLegacyNewDocDialog, value);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(UserInterfacePreferencesFacade, kUserInterfacePreferencesFacadeImpl);

const AddIn kUtilsUserInterfacePreferencesFacade{kUtilsBoss, {kUserInterfacePreferencesFacadeImpl}};
const AddIn kSessionWorkspaceUserInterfacePreferences{kSessionWorkspaceBoss, {kUserInterfacePreferencesImpl}};
