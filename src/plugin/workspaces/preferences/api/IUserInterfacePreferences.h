#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// The application-wide settings of the user interface that belong to no document: tool tips, toolbox, Open Recent,
/// panel behaviour, on-canvas adornments, brightness and pasteboard colour, a custom monitor resolution and a handful
/// of feature switches.
///
/// The session workspace's instance is the one that counts, and is saved with the workspace; change it through the
/// facade, which runs one command per setting. Every command carries another instance as its data. Setters do nothing
/// when the value is unchanged (reals within 1e-8).
class IUserInterfacePreferences : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91154};

    /// Announced on protocol `kIID` by the session workspace's subject when brightness or pasteboard colour changes.
    static constexpr ClassID kAppearanceChange{91271};
    /// Announced on protocol `kIID` by the instance's own boss when the panel-tab height changes.
    static constexpr ClassID kPanelTabHeightChange{91276};

    /// The most files that Open Recent lists.
    static constexpr int32_t kMaxOpenRecent = 30;

    /// The four brightness levels; anything in between is snapped to one of them by the brightness command.
    static constexpr ZqReal kDark = 0.0;
    static constexpr ZqReal kMediumDark = 0.5;
    static constexpr ZqReal kMediumLight = 0.51;
    static constexpr ZqReal kLight = 1.0;

    virtual int32_t GetToolbox() const = 0;
    virtual void SetToolbox(int32_t toolbox) = 0;
    /// 0 means no tool tips.
    virtual int32_t GetTips() const = 0;
    virtual void SetTips(int32_t mode) = 0;
    virtual bool GetDrawers() const = 0;
    virtual void SetDrawers(bool drawers) = 0;
    virtual bool GetAutoShow() const = 0;
    virtual void SetAutoShow(bool autoShow) = 0;
    virtual bool GetUseApplicationFrame() const = 0;
    /// Does nothing: the value read from the workspace stays.
    virtual void SetUseApplicationFrame(bool use) = 0;
    virtual bool GetShowAppBar() const = 0;
    /// Does nothing: the value read from the workspace stays.
    virtual void SetShowAppBar(bool show) = 0;
    virtual bool GetOpenNewDocumentsInTabs() const = 0;
    virtual void SetOpenNewDocumentsInTabs(bool inTabs) = 0;
    virtual bool GetEnableFloatingPresentationDocking() const = 0;
    virtual void SetEnableFloatingPresentationDocking(bool enable) = 0;
    virtual bool GetThumbnails() const = 0;
    virtual void SetThumbnails(bool thumbnails) = 0;
    virtual bool GetShowDimensionsCursor() const = 0;
    virtual void SetShowDimensionsCursor(bool show) = 0;
    virtual int32_t GetOpenRecent() const = 0;
    /// A count outside 0 to `kMaxOpenRecent` is reported and clamped.
    virtual void SetOpenRecent(int32_t count) = 0;
    virtual bool GetShowContentGrabber() const = 0;
    virtual void SetShowContentGrabber(bool show) = 0;
    virtual bool GetShowLiveCorners() const = 0;
    virtual void SetShowLiveCorners(bool show) = 0;
    virtual bool GetShowAnchorAdornment() const = 0;
    virtual void SetShowAnchorAdornment(bool show) = 0;
    virtual bool GetShowMasterPageOverlay() const = 0;
    virtual void SetShowMasterPageOverlay(bool show) = 0;
    virtual bool GetObjectsMoveWithPage() const = 0;
    virtual void SetObjectsMoveWithPage(bool move) = 0;
    virtual bool GetEnableMultiTouchGestures() const = 0;
    virtual void SetEnableMultiTouchGestures(bool enable) = 0;
    virtual bool GetPreventSelectingLockedItems() const = 0;
    virtual void SetPreventSelectingLockedItems(bool prevent) = 0;
    virtual bool GetObjectFrameHighlighting() const = 0;
    virtual void SetObjectFrameHighlighting(bool highlight) = 0;
    virtual bool GetScrollAllWindows() const = 0;
    virtual void SetScrollAllWindows(bool all) = 0;
    virtual bool GetZoomAllWindows() const = 0;
    virtual void SetZoomAllWindows(bool all) = 0;
    virtual bool GetEnableDrawProxyOnDrag() const = 0;
    virtual void SetEnableDrawProxyOnDrag(bool enable) = 0;
    virtual bool GetShowRibbon() const = 0;
    virtual void SetShowRibbon(bool show) = 0;
    virtual bool GetEnableCreateLinks() const = 0;
    virtual void SetEnableCreateLinks(bool enable) = 0;
    virtual bool GetEnableMapStyles() const = 0;
    virtual void SetEnableMapStyles(bool enable) = 0;
    virtual void SetUseCustomMonitorResolution(bool use) = 0;
    virtual bool GetUseCustomMonitorResolution() const = 0;
    virtual void SetCustomMonitorResolution(const ZqReal& resolution) = 0;
    virtual ZqReal GetCustomMonitorResolution() const = 0;
    /// 0.0 (dark) to 1.0 (light); a level outside that is ignored.
    virtual void SetUIBrightness(ZqReal level) = 0;
    virtual ZqReal GetUIBrightness() const = 0;
    /// 0 white, 1 coloured like the interface; any other value is ignored.
    virtual void SetPasteboardColor(int32_t color) = 0;
    virtual int32_t GetPasteboardColor() const = 0;
    virtual void SetWhatsNewDialogStartup(bool show) = 0;
    virtual bool GetWhatsNewDialogStartup() const = 0;
    virtual void SetAutoAddSwatchToNBLibraries(bool add) = 0;
    virtual bool GetAutoAddSwatchToNBLibraries() const = 0;
    virtual void SetAutoAddCharStyleToNBLibraries(bool add) = 0;
    virtual bool GetAutoAddCharStyleToNBLibraries() const = 0;
    virtual void SetAutoAddParaStyleToNBLibraries(bool add) = 0;
    virtual bool GetAutoAddParaStyleToNBLibraries() const = 0;
    /// Whether the home screen is enabled.
    virtual void SetNBXStart(bool enable) = 0;
    virtual bool GetNBXStart() const = 0;
    virtual bool GetShowVaultaPurchaseAdornment() const = 0;
    virtual void SetShowVaultaPurchaseAdornment(bool show) = 0;
    /// True for large panel tabs, false for small ones.
    virtual bool GetPanelTabHeight() const = 0;
    virtual void SetPanelTabHeight(bool large) = 0;
    virtual void SetLegacyNewDocDlg(bool legacy) = 0;
    virtual bool GetLegacyNewDocDlg() const = 0;
};
