#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

namespace Facade {

/// The one way for the rest of the interface to read and change the interface preferences: each getter reads the
/// session workspace's, each setter runs the setting's own command and answers its result. A utility:
/// `Utils<Facade::IUserInterfacePreferencesFacade>()`.
class IUserInterfacePreferencesFacade : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91155};

    /// Runs no command when the toolbox is already the one asked for.
    virtual ErrorCode SetToolbox(int32_t toolbox) = 0;
    virtual ErrorCode SetTips(int32_t mode) = 0;
    virtual ErrorCode SetDrawers(bool drawers) = 0;
    virtual ErrorCode SetAutoShow(bool autoShow) = 0;
    virtual bool GetAutoShow() = 0;
    virtual ErrorCode SetUseApplicationFrame(bool use) = 0;
    virtual bool GetUseApplicationFrame() = 0;
    /// The stored value only for the products that let the bar be hidden; true for the others.
    virtual bool GetShowAppBar() = 0;
    virtual ErrorCode SetShowAppBar(bool show) = 0;
    virtual bool GetOpenNewDocumentsInTabs() = 0;
    virtual ErrorCode SetOpenNewDocumentsInTabs(bool inTabs) = 0;
    virtual bool GetEnableFloatingPresentationDocking() = 0;
    virtual ErrorCode SetEnableFloatingPresentationDocking(bool enable) = 0;
    virtual ErrorCode SetThumbnails(bool thumbnails) = 0;
    virtual bool GetThumbnails() = 0;
    virtual ErrorCode SetShowDimensionsCursor(bool show) = 0;
    virtual bool GetShowDimensionsCursor() = 0;
    virtual ErrorCode SetOpenRecent(int32_t count) = 0;
    virtual int32_t GetOpenRecent() = 0;
    /// The host's drag delay in milliseconds: -1 draws dragged items at once, 0 never, 330 after a pause.
    virtual ErrorCode SetHostChoicePreference(const int32_t& delay) = 0;
    virtual int32_t GetHostChoicePreference() = 0;
    /// What the hand tool draws as grey while it scrolls: -1 nothing, 0 images, 1 images and text.
    virtual ErrorCode SetGreekingPreference(int32_t mode) = 0;
    /// -1 when the session keeps no greeking mode.
    virtual int32_t GetGreekingPreference() = 0;
    virtual ErrorCode SetShowContentGrabber(bool show) = 0;
    virtual bool GetShowContentGrabber() = 0;
    virtual ErrorCode SetShowLiveCorners(bool show) = 0;
    virtual bool GetShowLiveCorners() = 0;
    virtual ErrorCode SetShowAnchorAdornment(bool show) = 0;
    virtual bool GetShowAnchorAdornment() = 0;
    virtual ErrorCode SetShowMasterPageOverlay(bool show) = 0;
    virtual bool GetShowMasterPageOverlay() = 0;
    virtual ErrorCode SetObjectsMoveWithPage(bool move) = 0;
    virtual bool GetObjectsMoveWithPage() = 0;
    virtual ErrorCode SetEnableMultiTouchGestures(bool enable) = 0;
    virtual bool GetEnableMultiTouchGestures() = 0;
    virtual ErrorCode SetPreventSelectingLockedItems(bool prevent) = 0;
    virtual bool GetPreventSelectingLockedItems() = 0;
    virtual ErrorCode SetObjectFrameHighlighting(bool highlight) = 0;
    virtual bool GetObjectFrameHighlighting() = 0;
    virtual ErrorCode SetScrollAllWindows(bool all) = 0;
    virtual bool GetScrollAllWindows() = 0;
    virtual ErrorCode SetZoomAllWindows(bool all) = 0;
    virtual bool GetZoomAllWindows() = 0;
    virtual ErrorCode SetEnableDrawProxyOnDrag(bool enable) = 0;
    virtual bool GetEnableDrawProxyOnDrag() = 0;
    virtual ErrorCode SetShowRibbon(bool show) = 0;
    virtual bool GetShowRibbon() = 0;
    virtual ErrorCode SetEnableCreateLinks(bool enable) = 0;
    virtual bool GetEnableCreateLinks() = 0;
    virtual ErrorCode SetEnableMapStyles(bool enable) = 0;
    virtual bool GetEnableMapStyles() = 0;
    virtual ErrorCode SetUseCustomMonitorResolution(bool use) = 0;
    virtual bool GetUseCustomMonitorResolution() = 0;
    virtual ErrorCode SetCustomMonitorResolution(const ZqReal& resolution) = 0;
    virtual ZqReal GetCustomMonitorResolution() = 0;
    /// Snapped to one of the four levels; the theme of every window follows.
    virtual ErrorCode SetUIBrightness(ZqReal level) = 0;
    virtual ZqReal GetUIBrightness() = 0;
    virtual ErrorCode SetPasteboardColor(int32_t color) = 0;
    virtual int32_t GetPasteboardColor() = 0;
    virtual ErrorCode SetWhatsNewDialogStartup(bool show) = 0;
    virtual bool GetWhatsNewDialogStartup() = 0;
    virtual ErrorCode SetAutoAddSwatchToNBLibraries(bool add) = 0;
    virtual bool GetAutoAddSwatchToNBLibraries() = 0;
    virtual ErrorCode SetAutoAddCharStyleToNBLibraries(bool add) = 0;
    virtual bool GetAutoAddCharStyleToNBLibraries() = 0;
    virtual ErrorCode SetAutoAddParaStyleToNBLibraries(bool add) = 0;
    virtual bool GetAutoAddParaStyleToNBLibraries() = 0;
    virtual ErrorCode SetNBXStart(bool enable) = 0;
    virtual bool GetNBXStart() = 0;
    virtual ErrorCode SetShowVaultaPurchaseAdornment(bool show) = 0;
    virtual bool GetShowVaultaPurchaseAdornment() = 0;
    virtual ErrorCode SetPanelTabHeight(bool large) = 0;
    virtual bool GetPanelTabHeight() = 0;
    virtual ErrorCode SetLegacyNewDocDlg(bool legacy) = 0;
    virtual bool GetLegacyNewDocDlg() = 0;
};

} // namespace Facade
