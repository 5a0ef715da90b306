/*
 * Defines and registers the commands that each change one interface preference. A command's boss
 * carries a second preferences record as its data; the base class passes that record and the
 * session workspace's to Apply, which copies a single value and then does whatever must follow,
 * such as setting the theme or logging usage. Nearly all are instances of one template, given a
 * getter and a setter. The macro lines at the end tie each class to its implementation number and
 * its command class.
 */
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/IRecentFilesUtils.h"
#include "plugin/workspaces/preferences/BrightnessLevel.h"
#include "plugin/workspaces/preferences/CSetUserInterfacePrefsCmd.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"
#include "plugin/workspaces/preferences/ThemeChangedEvent.h"

#include <functional>
#include <string_view>

namespace {

using Prefs = IUserInterfacePreferences;

// An event is sent only while the session has a logger and logging is enabled; otherwise it is
// dropped, not kept for later.
void LogUsage(std::string_view category, std::string_view name, std::string_view value)
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (logger && logger->IsEnabled())
        logger->LogEvent(category, name, value);
}

/// Copies the one preference that `Get` reads from the data to the workspace through `Set`, then hands the value
/// to `Then` for whatever must follow the change. `Get` is a member of the preferences or a function of them.
template <auto Get, auto Set, auto Then = nullptr>
class SetPreferenceCmd : public CSetUserInterfacePrefsCmd {
public:
    using CSetUserInterfacePrefsCmd::CSetUserInterfacePrefsCmd;

protected:
    // Only the one preference is copied, so whatever else the command's record holds has no effect
    // on the workspace.
    void Apply(const Prefs& data, Prefs* target) override
    {
        // Without a workspace the follow-up is skipped too: the theme reads its level from the
        // workspace, and a usage event would report a setting that was not stored.
        if (!target)
            return;
        // std::invoke accepts both forms of Get: a member such as &Prefs::GetTips is called on the
        // data, and a free function such as SnappedBrightness is called with it.
        const auto value = std::invoke(Get, data);
        (target->*Set)(value);
        // Then runs after the setter, so it finds the new value in the workspace. It runs even if
        // the setter saw no difference, so it must tolerate repeats. The test is made at compile
        // time, because a call through nullptr would not compile.
        if constexpr (Then != nullptr)
            Then(value);
    }
};

/// Only the four levels are ever stored.
ZqReal SnappedBrightness(const Prefs& data)
{
    // The half is chosen first, so a value a little above medium dark becomes medium light. Values
    // beyond either end go to dark or light and so pass the setter's range check, and NaN, failing
    // each comparison, ends up as dark.
    return SnapToBrightnessLevel(data.GetUIBrightness());
}

/// The theme follows the brightness, and is told even when the level stays.
void TellTheme(ZqReal)
{
    // The level is read from the workspace, so the argument is not needed. When preferences are
    // read from a stream, the record already holds the level before the brightness command runs
    // and the setter may find nothing to change; without this call the theme would then keep its
    // old state.
    RaiseThemeChangedEvent();
}

// Given to the template as Then, so it must accept what the panel-tab getter returns.
void LogPanelTabHeight(bool large)
{
    LogUsage("PanelTabHeight", "PanelTabHeight", large ? "Large Panel Tabs" : "Small Panel Tabs");
}

// Logged on each run that finds a workspace, so the events count commands run, not changes of the
// setting.
void LogVaultaAdornment(bool show)
{
    LogUsage("CorvaneVaulta", "onObjectPreference", show ? "enabled" : "disabled");
}

/// The recent-files utility hears the count even when there is no workspace to keep it in.
class SetUserInterfacePrefsOpenRecentCmd : public CSetUserInterfacePrefsCmd {
public:
    using CSetUserInterfacePrefsCmd::CSetUserInterfacePrefsCmd;

protected:
    // Written out instead of using the template, whose Apply returns as soon as the target is
    // null.
    void Apply(const Prefs& data, Prefs* target) override
    {
        // The data is the same kind of record as the workspace's, and its setter clamps to the
        // range from 0 to kMaxOpenRecent, so a count set through it is already in range when the
        // utility gets it.
        const std::int32_t count = data.GetOpenRecent();
        if (target)
            target->SetOpenRecent(count);
        // The utility may be absent; the count is then stored at most.
        if (const Utils<IRecentFilesUtils> recent; recent)
            recent->SetOpenRecentCount(count);
    }
};

// clang-format off
using SetUserInterfacePrefsTipsCmd = SetPreferenceCmd<&Prefs::GetTips, &Prefs::SetTips>;
using SetUserInterfacePrefsToolboxCmd = SetPreferenceCmd<&Prefs::GetToolbox, &Prefs::SetToolbox>;
using SetUserInterfacePrefsDrawersCmd = SetPreferenceCmd<&Prefs::GetDrawers, &Prefs::SetDrawers>;
using SetUserInterfacePrefsThumbnailsCmd = SetPreferenceCmd<&Prefs::GetThumbnails, &Prefs::SetThumbnails>;
using SetUserInterfaceShowDimensionsCursorCmd = SetPreferenceCmd<&Prefs::GetShowDimensionsCursor, &Prefs::SetShowDimensionsCursor>;
using SetUserInterfacePrefsUseApplicationFrameCmd = SetPreferenceCmd<&Prefs::GetUseApplicationFrame, &Prefs::SetUseApplicationFrame>;
using SetUserInterfacePrefsOpenNewDocumentsInTabsCmd = SetPreferenceCmd<&Prefs::GetOpenNewDocumentsInTabs, &Prefs::SetOpenNewDocumentsInTabs>;
using SetUserInterfacePrefsAutoShowCmd = SetPreferenceCmd<&Prefs::GetAutoShow, &Prefs::SetAutoShow>;
using SetUserInterfacePrefsShowAppBarCmd = SetPreferenceCmd<&Prefs::GetShowAppBar, &Prefs::SetShowAppBar>;
using SetUserInterfacePrefsEnableFloatingPresentationDockingCmd = SetPreferenceCmd<&Prefs::GetEnableFloatingPresentationDocking, &Prefs::SetEnableFloatingPresentationDocking>;
using SetUserInterfacePrefsShowContentGrabberCmd = SetPreferenceCmd<&Prefs::GetShowContentGrabber, &Prefs::SetShowContentGrabber>;
using SetUserInterfacePrefsShowLiveCornersCmd = SetPreferenceCmd<&Prefs::GetShowLiveCorners, &Prefs::SetShowLiveCorners>;
using SetUserInterfacePrefsShowMasterPageOverlayCmd = SetPreferenceCmd<&Prefs::GetShowMasterPageOverlay, &Prefs::SetShowMasterPageOverlay>;
using SetUserInterfacePrefsEnableMultiTouchGesturesCmd = SetPreferenceCmd<&Prefs::GetEnableMultiTouchGestures, &Prefs::SetEnableMultiTouchGestures>;
using SetUserInterfacePrefsPreventSelectingLockedItemsCmd = SetPreferenceCmd<&Prefs::GetPreventSelectingLockedItems, &Prefs::SetPreventSelectingLockedItems>;
using SetUserInterfacePrefsObjectsMoveWithPageCmd = SetPreferenceCmd<&Prefs::GetObjectsMoveWithPage, &Prefs::SetObjectsMoveWithPage>;
using SetUserInterfacePrefsShowAnchorAdornmentCmd = SetPreferenceCmd<&Prefs::GetShowAnchorAdornment, &Prefs::SetShowAnchorAdornment>;
using SetUserInterfacePrefsObjectFrameHighlightingCmd = SetPreferenceCmd<&Prefs::GetObjectFrameHighlighting, &Prefs::SetObjectFrameHighlighting>;
using SetUserInterfacePrefsScrollAllWindowsCmd = SetPreferenceCmd<&Prefs::GetScrollAllWindows, &Prefs::SetScrollAllWindows>;
using SetUserInterfacePrefsZoomAllWindowsCmd = SetPreferenceCmd<&Prefs::GetZoomAllWindows, &Prefs::SetZoomAllWindows>;
using SetEnableDrawProxyOnDragCmd = SetPreferenceCmd<&Prefs::GetEnableDrawProxyOnDrag, &Prefs::SetEnableDrawProxyOnDrag>;
using SetUserInterfacePrefsShowRibbonCmd = SetPreferenceCmd<&Prefs::GetShowRibbon, &Prefs::SetShowRibbon>;
using SetUserInterfacePrefsEnableCreateLinksCmd = SetPreferenceCmd<&Prefs::GetEnableCreateLinks, &Prefs::SetEnableCreateLinks>;
using SetUserInterfacePrefsEnableMapStylesCmd = SetPreferenceCmd<&Prefs::GetEnableMapStyles, &Prefs::SetEnableMapStyles>;
using SetUserInterfacePrefsUseCustomMonitorResolutionCmd = SetPreferenceCmd<&Prefs::GetUseCustomMonitorResolution, &Prefs::SetUseCustomMonitorResolution>;
using SetUserInterfacePrefsSetCustomMonitorResolutionCmd = SetPreferenceCmd<&Prefs::GetCustomMonitorResolution, &Prefs::SetCustomMonitorResolution>;
using SetUserInterfacePrefsPasteboardColorCmd = SetPreferenceCmd<&Prefs::GetPasteboardColor, &Prefs::SetPasteboardColor>;
using SetWhatsNewDialogStartupPreferenceCmd = SetPreferenceCmd<&Prefs::GetWhatsNewDialogStartup, &Prefs::SetWhatsNewDialogStartup>;
using SetAutoAddSwatchToNBLibrariesPreferenceCmd = SetPreferenceCmd<&Prefs::GetAutoAddSwatchToNBLibraries, &Prefs::SetAutoAddSwatchToNBLibraries>;
using SetAutoAddCharStyleToNBLibrariesPreferenceCmd = SetPreferenceCmd<&Prefs::GetAutoAddCharStyleToNBLibraries, &Prefs::SetAutoAddCharStyleToNBLibraries>;
using SetAutoAddParaStyleToNBLibrariesPreferenceCmd = SetPreferenceCmd<&Prefs::GetAutoAddParaStyleToNBLibraries, &Prefs::SetAutoAddParaStyleToNBLibraries>;
using SetUserInterfacePrefsNBXStartCmd = SetPreferenceCmd<&Prefs::GetNBXStart, &Prefs::SetNBXStart>;
using SetUserInterfacePrefsLegacyNewDocDlgCmd = SetPreferenceCmd<&Prefs::GetLegacyNewDocDlg, &Prefs::SetLegacyNewDocDlg>;
using SetUserInterfacePrefsUIBrightnessCmd = SetPreferenceCmd<&SnappedBrightness, &Prefs::SetUIBrightness, &TellTheme>;
using SetUserInterfacePrefsPanelTabHeightCmd = SetPreferenceCmd<&Prefs::GetPanelTabHeight, &Prefs::SetPanelTabHeight, &LogPanelTabHeight>;
using SetUserInterfacePrefsShowVaultaPurchaseAdornmentCmd = SetPreferenceCmd<&Prefs::GetShowVaultaPurchaseAdornment, &Prefs::SetShowVaultaPurchaseAdornment, &LogVaultaAdornment>;
// clang-format on

} // namespace

// Each command is a boss of its own class, carrying its data as a second instance of the preferences.
#define PREFERENCE_COMMAND(Class, implementation, commandClass)                                                        \
    constexpr ImplementationOf<ICommand> k##Class##Impl{implementation};                                               \
    REGISTER_IMPLEMENTATION(Class, k##Class##Impl);                                                                    \
    const BossClass k##Class                                                                                           \
    {                                                                                                                  \
        commandClass,                                                                                                  \
        {                                                                                                              \
            k##Class##Impl, kUserInterfacePreferencesImpl                                                              \
        }                                                                                                              \
    }

// For this line the macro makes the constant kSetUserInterfacePrefsTipsCmdImpl with number 91146
// and a boss of class PrefsCmd::kTips, 91219. The first number names the code, the second the
// class under which the command is found. A command without such a line has no boss, though its
// alias still compiles.
PREFERENCE_COMMAND(SetUserInterfacePrefsTipsCmd, 91146, PrefsCmd::kTips);
PREFERENCE_COMMAND(SetUserInterfacePrefsToolboxCmd, 91152, PrefsCmd::kToolbox);
// SetDrawers also writes the value into the theme, but only on the session workspace, so filling
// in the command's data leaves the theme alone until the command runs. Auto show works the same
// way.
PREFERENCE_COMMAND(SetUserInterfacePrefsDrawersCmd, 91153, PrefsCmd::kDrawers);
PREFERENCE_COMMAND(SetUserInterfacePrefsThumbnailsCmd, 91154, PrefsCmd::kThumbnails);
// The one class here that is not an instance of the template.
PREFERENCE_COMMAND(SetUserInterfacePrefsOpenRecentCmd, 91155, PrefsCmd::kOpenRecent);
PREFERENCE_COMMAND(SetUserInterfaceShowDimensionsCursorCmd, 91158, PrefsCmd::kShowDimensionsCursor);
PREFERENCE_COMMAND(SetUserInterfacePrefsUseApplicationFrameCmd, 91316, PrefsCmd::kUseApplicationFrame);
PREFERENCE_COMMAND(SetUserInterfacePrefsOpenNewDocumentsInTabsCmd, 91317, PrefsCmd::kOpenNewDocumentsInTabs);
PREFERENCE_COMMAND(SetUserInterfacePrefsAutoShowCmd, 91159, PrefsCmd::kAutoShow);
PREFERENCE_COMMAND(SetUserInterfacePrefsShowAppBarCmd, 91314, PrefsCmd::kShowAppBar);
// The setter writes the theme's grouping default on any instance, so the theme can change as soon
// as the command's data is filled in.
PREFERENCE_COMMAND(SetUserInterfacePrefsEnableFloatingPresentationDockingCmd, 91315, PrefsCmd::kFloatingDocking);
PREFERENCE_COMMAND(SetUserInterfacePrefsShowContentGrabberCmd, 91318, PrefsCmd::kShowContentGrabber);
PREFERENCE_COMMAND(SetUserInterfacePrefsShowLiveCornersCmd, 91319, PrefsCmd::kShowLiveCorners);
// The implementation numbers jump to another range here while the class numbers go on at 91262, so
// neither can be worked out from the other.
PREFERENCE_COMMAND(SetUserInterfacePrefsShowMasterPageOverlayCmd, 137216, PrefsCmd::kShowMasterPageOverlay);
PREFERENCE_COMMAND(SetUserInterfacePrefsEnableMultiTouchGesturesCmd, 137217, PrefsCmd::kMultiTouchGestures);
PREFERENCE_COMMAND(SetUserInterfacePrefsPreventSelectingLockedItemsCmd, 137218, PrefsCmd::kPreventSelectingLocked);
PREFERENCE_COMMAND(SetUserInterfacePrefsObjectsMoveWithPageCmd, 137223, PrefsCmd::kObjectsMoveWithPage);
PREFERENCE_COMMAND(SetUserInterfacePrefsShowAnchorAdornmentCmd, 91320, PrefsCmd::kShowAnchorAdornment);
PREFERENCE_COMMAND(SetUserInterfacePrefsObjectFrameHighlightingCmd, 137227, PrefsCmd::kFrameHighlighting);
PREFERENCE_COMMAND(SetUserInterfacePrefsScrollAllWindowsCmd, 137228, PrefsCmd::kScrollAllWindows);
PREFERENCE_COMMAND(SetUserInterfacePrefsZoomAllWindowsCmd, 137229, PrefsCmd::kZoomAllWindows);
PREFERENCE_COMMAND(SetEnableDrawProxyOnDragCmd, 137230, PrefsCmd::kDrawProxyOnDrag);
PREFERENCE_COMMAND(SetUserInterfacePrefsShowRibbonCmd, 137231, PrefsCmd::kShowRibbon);
PREFERENCE_COMMAND(SetUserInterfacePrefsEnableCreateLinksCmd, 137232, PrefsCmd::kCreateLinks);
PREFERENCE_COMMAND(SetUserInterfacePrefsEnableMapStylesCmd, 137233, PrefsCmd::kMapStyles);
// Whether a custom resolution is used and which one it is are separate settings, so changing both
// takes two commands.
PREFERENCE_COMMAND(SetUserInterfacePrefsUseCustomMonitorResolutionCmd, 137234, PrefsCmd::kUseCustomResolution);
PREFERENCE_COMMAND(SetUserInterfacePrefsSetCustomMonitorResolutionCmd, 137235, PrefsCmd::kCustomResolution);
// The value stored can differ from the one in the data, since this command reads it through
// SnappedBrightness.
PREFERENCE_COMMAND(SetUserInterfacePrefsUIBrightnessCmd, 137236, PrefsCmd::kBrightness);
// The setter takes only 0 and 1, on the data as well: a 2 is refused there, and the command then
// applies the color the data held before.
PREFERENCE_COMMAND(SetUserInterfacePrefsPasteboardColorCmd, 137237, PrefsCmd::kPasteboardColor);
PREFERENCE_COMMAND(SetWhatsNewDialogStartupPreferenceCmd, 137222, PrefsCmd::kWhatsNewAtStartup);
PREFERENCE_COMMAND(SetAutoAddSwatchToNBLibrariesPreferenceCmd, 137286, PrefsCmd::kAutoAddSwatch);
PREFERENCE_COMMAND(SetAutoAddCharStyleToNBLibrariesPreferenceCmd, 137287, PrefsCmd::kAutoAddCharStyle);
PREFERENCE_COMMAND(SetAutoAddParaStyleToNBLibrariesPreferenceCmd, 137288, PrefsCmd::kAutoAddParaStyle);
// Found under kHomeScreen, although the class and the accessors it uses say NBXStart.
PREFERENCE_COMMAND(SetUserInterfacePrefsNBXStartCmd, 91213, PrefsCmd::kHomeScreen);
// Together with brightness and panel tab height, one of the three commands with a follow-up; this
// one and panel tab height log usage.
PREFERENCE_COMMAND(SetUserInterfacePrefsShowVaultaPurchaseAdornmentCmd, 91323, PrefsCmd::kShowVaultaAdornment);
PREFERENCE_COMMAND(SetUserInterfacePrefsPanelTabHeightCmd, 137320, PrefsCmd::kPanelTabHeight);
PREFERENCE_COMMAND(SetUserInterfacePrefsLegacyNewDocDlgCmd, 91215, PrefsCmd::kLegacyNewDocDialog);
