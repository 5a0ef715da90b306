#include "plugin/workspaces/preferences/UserInterfacePreferences.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "platform/tarn/api/TarnTheme.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/workspaces/preferences/BrightnessLevel.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"
#include "plugin/workspaces/preferences/RunsAsProduct.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

#include <algorithm>

void UserInterfacePreferences::Fields::ReadWrite(IZqStream& stream)
{
    stream.Xfer(tips, toolbox, drawers, thumbnails, openRecent, showDimensionsCursor, useApplicationFrame,
                openNewDocumentsInTabs, autoShow, showAppBar, floatingDocking, showContentGrabber, showLiveCorners,
                showMasterPageOverlay, multiTouchGestures, preventSelectingLocked, objectsMoveWithPage,
                showAnchorAdornment, frameHighlighting, scrollAllWindows, zoomAllWindows, drawProxyOnDrag, showRibbon,
                createLinks, mapStyles, useCustomResolution, customResolution, brightness, pasteboardColor,
                whatsNewAtStartup, autoAddSwatch, autoAddCharStyle, autoAddParaStyle, homeScreen, showVaultaAdornment,
                largePanelTabs, legacyNewDocDialog);
}

void UserInterfacePreferences::ReadWrite(IZqStream& stream)
{
    if (stream.IsWriting()) {
        fields_.ReadWrite(stream);
        return;
    }

    // Read aside first, so that a damaged workspace leaves the preferences whole and nothing is applied from it.
    Fields read;
    read.ReadWrite(stream);
    if (!stream.IsGood())
        return;
    // These products always show the application bar, whatever an older workspace says.
    if (RunsAsProduct({ProductFeatureSet::kTessary, ProductFeatureSet::kAllProducts}))
        read.showAppBar = true;
    const bool pasteboardChanged = read.pasteboardColor != fields_.pasteboardColor;
    const bool panelTabsChanged = read.largePanelTabs != fields_.largePanelTabs;
    fields_ = read;

    // Undo and redo bring the record back through here: what came back is announced as the setters announce it.
    if (pasteboardChanged)
        BroadcastAppearanceChange();
    if (panelTabsChanged)
        BroadcastPanelTabHeightChange();

    // The stored brightness goes through its command, so that the theme follows and observers hear of it. Snapping
    // a stored level is no step of the user's: it joins whatever brought the record back.
    if (const Utils<Facade::IUserInterfacePreferencesFacade> facade; facade) {
        const CmdUtils::AutoUndoSequencePtr noStepOfItsOwn;
        facade->SetUIBrightness(SnapToBrightnessLevel(read.brightness));
    }
}

void UserInterfacePreferences::SetTips(int32_t mode)
{
    if (mode == fields_.tips)
        return;
    PreDirty();
    // Only the user's own preferences turn the session's tool tips on and off; the modes other than none differ in
    // how soon a tip shows, which is not switched here.
    if (IsOnSessionWorkspace()) {
        if (const auto service = FromSession<IToolTipService>(); service) {
            if (fields_.tips == 0)
                service->EnableToolTips();
            else if (mode == 0)
                service->DisableToolTips();
        }
    }
    fields_.tips = mode;
}

namespace {

constexpr char kThemePersistentDrawers[] = "bool:use.persistent.drawer";
constexpr char kThemeAutoShowRevealStrip[] = "bool:use:autoshow.revealstrip";
constexpr char kThemeFloatingDocumentsGroup[] = "bool:documents.floating.group-default";

} // namespace

void UserInterfacePreferences::SetDrawers(bool drawers)
{
    if (drawers == fields_.drawers)
        return;
    Change(fields_.drawers, drawers);
    MirrorIntoTheme(kThemePersistentDrawers, drawers);
}

void UserInterfacePreferences::SetAutoShow(bool autoShow)
{
    if (autoShow == fields_.autoShow)
        return;
    Change(fields_.autoShow, autoShow);
    MirrorIntoTheme(kThemeAutoShowRevealStrip, autoShow);
}

void UserInterfacePreferences::SetEnableFloatingPresentationDocking(bool enableDocking)
{
    if (enableDocking == fields_.floatingDocking)
        return;
    Change(fields_.floatingDocking, enableDocking);
    // Whatever instance is set: the theme's grouping default follows the last choice made.
    if (TarnThemeHasBoolean(kThemeFloatingDocumentsGroup))
        TarnCheckResult(::TarnThemeChangeBoolean(kThemeFloatingDocumentsGroup, enableDocking),
                        "::TARNThemeChangeBoolean(TARN_BOOL_FLOATING_DOCUMENTS_GROUP_BY_DEFAULT, enableDocking)",
                        "components/frontis/tarnpalettes/UserInterfacePreferences", __LINE__);
}

void UserInterfacePreferences::MirrorIntoTheme(const char* themeKey, bool value) const
{
    if (!IsOnSessionWorkspace())
        return;
    // A theme that lacks the switch reads as differing, so that it gets the preference.
    bool current = !value;
    (void)::TarnThemeGetBoolean(themeKey, &current);
    if (current != value)
        (void)::TarnThemeChangeBoolean(themeKey, value);
}

void UserInterfacePreferences::SetOpenRecent(int32_t count)
{
    const bool inRange = count >= 0 && count <= kMaxOpenRecent;
    ASSERT_MSG(inRange, "numOfOpenRecentFilesToDisplay >= 0 && numOfOpenRecentFilesToDisplay <= maxNumOfOpenRecent");
    Change(fields_.openRecent, std::clamp(count, 0, kMaxOpenRecent));
}

void UserInterfacePreferences::SetCustomMonitorResolution(const ZqReal& resolution)
{
    if (IsNearlyEqual(resolution, fields_.customResolution))
        return;
    PreDirty();
    fields_.customResolution = resolution;
}

void UserInterfacePreferences::SetUIBrightness(ZqReal level)
{
    if (IsNearlyEqual(level, fields_.brightness)) {
        if (brightnessBroadcastPending_)
            BroadcastAppearanceChange();
        return;
    }
    // Written so that NaN, which compares false with everything, is refused as well.
    const bool inRange = level >= kDark - kRealTolerance && level <= kLight + kRealTolerance;
    if (!inRange)
        return;
    PreDirty();
    fields_.brightness = level;
    BroadcastAppearanceChange();
}

void UserInterfacePreferences::SetPasteboardColor(int32_t color)
{
    if (color == fields_.pasteboardColor) {
        BroadcastAppearanceChange();
        return;
    }
    if (color != 0 && color != 1)
        return;
    PreDirty();
    fields_.pasteboardColor = color;
    BroadcastAppearanceChange();
}

void UserInterfacePreferences::SetPanelTabHeight(bool large)
{
    if (large == fields_.largePanelTabs)
        return;
    PreDirty();
    fields_.largePanelTabs = large;
    BroadcastPanelTabHeightChange();
}

bool UserInterfacePreferences::IsOnSessionWorkspace() const
{
    return GetClass(this) == kSessionWorkspaceBoss;
}

void UserInterfacePreferences::BroadcastAppearanceChange()
{
    if (!IsOnSessionWorkspace())
        return;
    BroadcastChange(this, kAppearanceChange, kIID, static_cast<IUserInterfacePreferences*>(this));
    brightnessBroadcastPending_ = false;
}

void UserInterfacePreferences::BroadcastPanelTabHeightChange()
{
    BroadcastChange(this, kPanelTabHeightChange, kIID, static_cast<IUserInterfacePreferences*>(this));
}

REGISTER_IMPLEMENTATION(UserInterfacePreferences, kUserInterfacePreferencesImpl);
