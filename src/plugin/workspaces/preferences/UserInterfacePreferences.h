#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

class IZqStream;

/// The interface preferences as one record, saved with the session workspace. On any other boss, such as a command
/// carrying it as data, it is a plain value holder: only the floating-docking and panel-tab setters reach outside it.
class UserInterfacePreferences final : public CZqUnknown<IUserInterfacePreferences> {
public:
    using CZqUnknown::CZqUnknown;

    int32_t GetToolbox() const override { return fields_.toolbox; }
    void SetToolbox(int32_t toolbox) override { Change(fields_.toolbox, toolbox); }
    int32_t GetTips() const override { return fields_.tips; }
    void SetTips(int32_t mode) override;
    bool GetDrawers() const override { return fields_.drawers; }
    void SetDrawers(bool drawers) override;
    bool GetAutoShow() const override { return fields_.autoShow; }
    void SetAutoShow(bool autoShow) override;
    bool GetUseApplicationFrame() const override { return fields_.useApplicationFrame; }
    void SetUseApplicationFrame(bool) override { }
    bool GetShowAppBar() const override { return fields_.showAppBar; }
    void SetShowAppBar(bool) override { }
    bool GetOpenNewDocumentsInTabs() const override { return fields_.openNewDocumentsInTabs; }
    void SetOpenNewDocumentsInTabs(bool inTabs) override { Change(fields_.openNewDocumentsInTabs, inTabs); }
    bool GetEnableFloatingPresentationDocking() const override { return fields_.floatingDocking; }
    void SetEnableFloatingPresentationDocking(bool enable) override;
    bool GetThumbnails() const override { return fields_.thumbnails; }
    void SetThumbnails(bool thumbnails) override { Change(fields_.thumbnails, thumbnails); }
    bool GetShowDimensionsCursor() const override { return fields_.showDimensionsCursor; }
    void SetShowDimensionsCursor(bool show) override { Change(fields_.showDimensionsCursor, show); }
    int32_t GetOpenRecent() const override { return fields_.openRecent; }
    void SetOpenRecent(int32_t count) override;
    bool GetShowContentGrabber() const override { return fields_.showContentGrabber; }
    void SetShowContentGrabber(bool show) override { Change(fields_.showContentGrabber, show); }
    bool GetShowLiveCorners() const override { return fields_.showLiveCorners; }
    void SetShowLiveCorners(bool show) override { Change(fields_.showLiveCorners, show); }
    bool GetShowAnchorAdornment() const override { return fields_.showAnchorAdornment; }
    void SetShowAnchorAdornment(bool show) override { Change(fields_.showAnchorAdornment, show); }
    bool GetShowMasterPageOverlay() const override { return fields_.showMasterPageOverlay; }
    void SetShowMasterPageOverlay(bool show) override { Change(fields_.showMasterPageOverlay, show); }
    bool GetObjectsMoveWithPage() const override { return fields_.objectsMoveWithPage; }
    void SetObjectsMoveWithPage(bool move) override { Change(fields_.objectsMoveWithPage, move); }
    bool GetEnableMultiTouchGestures() const override { return fields_.multiTouchGestures; }
    void SetEnableMultiTouchGestures(bool enable) override { Change(fields_.multiTouchGestures, enable); }
    bool GetPreventSelectingLockedItems() const override { return fields_.preventSelectingLocked; }
    void SetPreventSelectingLockedItems(bool prevent) override { Change(fields_.preventSelectingLocked, prevent); }
    bool GetObjectFrameHighlighting() const override { return fields_.frameHighlighting; }
    void SetObjectFrameHighlighting(bool highlight) override { Change(fields_.frameHighlighting, highlight); }
    bool GetScrollAllWindows() const override { return fields_.scrollAllWindows; }
    void SetScrollAllWindows(bool all) override { Change(fields_.scrollAllWindows, all); }
    bool GetZoomAllWindows() const override { return fields_.zoomAllWindows; }
    void SetZoomAllWindows(bool all) override { Change(fields_.zoomAllWindows, all); }
    bool GetEnableDrawProxyOnDrag() const override { return fields_.drawProxyOnDrag; }
    void SetEnableDrawProxyOnDrag(bool enable) override { Change(fields_.drawProxyOnDrag, enable); }
    bool GetShowRibbon() const override { return fields_.showRibbon; }
    void SetShowRibbon(bool show) override { Change(fields_.showRibbon, show); }
    bool GetEnableCreateLinks() const override { return fields_.createLinks; }
    void SetEnableCreateLinks(bool enable) override { Change(fields_.createLinks, enable); }
    bool GetEnableMapStyles() const override { return fields_.mapStyles; }
    void SetEnableMapStyles(bool enable) override { Change(fields_.mapStyles, enable); }
    void SetUseCustomMonitorResolution(bool use) override { Change(fields_.useCustomResolution, use); }
    bool GetUseCustomMonitorResolution() const override { return fields_.useCustomResolution; }
    void SetCustomMonitorResolution(const ZqReal& resolution) override;
    ZqReal GetCustomMonitorResolution() const override { return fields_.customResolution; }
    void SetUIBrightness(ZqReal level) override;
    ZqReal GetUIBrightness() const override { return fields_.brightness; }
    void SetPasteboardColor(int32_t color) override;
    int32_t GetPasteboardColor() const override { return fields_.pasteboardColor; }
    void SetWhatsNewDialogStartup(bool show) override { Change(fields_.whatsNewAtStartup, show); }
    bool GetWhatsNewDialogStartup() const override { return fields_.whatsNewAtStartup; }
    void SetAutoAddSwatchToNBLibraries(bool add) override { Change(fields_.autoAddSwatch, add); }
    bool GetAutoAddSwatchToNBLibraries() const override { return fields_.autoAddSwatch; }
    void SetAutoAddCharStyleToNBLibraries(bool add) override { Change(fields_.autoAddCharStyle, add); }
    bool GetAutoAddCharStyleToNBLibraries() const override { return fields_.autoAddCharStyle; }
    void SetAutoAddParaStyleToNBLibraries(bool add) override { Change(fields_.autoAddParaStyle, add); }
    bool GetAutoAddParaStyleToNBLibraries() const override { return fields_.autoAddParaStyle; }
    void SetNBXStart(bool enable) override { Change(fields_.homeScreen, enable); }
    bool GetNBXStart() const override { return fields_.homeScreen; }
    bool GetShowVaultaPurchaseAdornment() const override { return fields_.showVaultaAdornment; }
    void SetShowVaultaPurchaseAdornment(bool show) override { Change(fields_.showVaultaAdornment, show); }
    bool GetPanelTabHeight() const override { return fields_.largePanelTabs; }
    void SetPanelTabHeight(bool large) override;
    void SetLegacyNewDocDlg(bool legacy) override { Change(fields_.legacyNewDocDialog, legacy); }
    bool GetLegacyNewDocDlg() const override { return fields_.legacyNewDocDialog; }

    /// The 37 fields in a fixed order, without version or count: stored workspaces are exactly this sequence. A
    /// stream that ends early leaves every field as it was.
    void ReadWrite(IZqStream& stream);

private:
    /// In stream order; the defaults are those of a new profile.
    struct Fields {
        int32_t tips = 3;
        int32_t toolbox = 1;
        bool drawers = true;
        bool thumbnails = true;
        int32_t openRecent = 20;
        bool showDimensionsCursor = true;
        bool useApplicationFrame = true;
        bool openNewDocumentsInTabs = true;
        bool autoShow = true;
        bool showAppBar = true;
        bool floatingDocking = true;
        bool showContentGrabber = true;
        bool showLiveCorners = true;
        bool showMasterPageOverlay = false;
        bool multiTouchGestures = true;
        bool preventSelectingLocked = true;
        bool objectsMoveWithPage = false;
        bool showAnchorAdornment = true;
        bool frameHighlighting = true;
        bool scrollAllWindows = false;
        bool zoomAllWindows = false;
        bool drawProxyOnDrag = false;
        bool showRibbon = true;
        bool createLinks = false;
        bool mapStyles = false;
        bool useCustomResolution = false;
        ZqReal customResolution = 96.0;
        ZqReal brightness = 0.5;
        int32_t pasteboardColor = 1;
        bool whatsNewAtStartup = true;
        bool autoAddSwatch = false;
        bool autoAddCharStyle = false;
        bool autoAddParaStyle = false;
        bool homeScreen = true;
        bool showVaultaAdornment = true;
        bool largePanelTabs = true;
        bool legacyNewDocDialog = false;

        void ReadWrite(IZqStream& stream);
    };

    template <class Value>
    void Change(Value& field, Value value)
    {
        if (field == value)
            return;
        PreDirty();
        field = value;
    }

    [[nodiscard]] bool IsOnSessionWorkspace() const;
    /// The user's own drawer and auto-show choices are what the palette library's theme holds.
    void MirrorIntoTheme(const char* themeKey, bool value) const;
    void BroadcastAppearanceChange();
    void BroadcastPanelTabHeightChange();

    Fields fields_;
    /// Until the session workspace has announced its brightness once, an unchanged level is announced all the same,
    /// so that observers learn it after start-up. Not saved.
    bool brightnessBroadcastPending_ = true;
};
