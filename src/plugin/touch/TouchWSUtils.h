/*
 * Declares the object behind ITouchWSUtils, which the touch code reaches through
 * Utils<ITouchWSUtils>. Its answers on mode, window and documents are looked up afresh at the
 * call, so they follow the current state and nothing here has to be refreshed. The exception is
 * the switching flag, which holds whatever its last setter left.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/application/ITouchWSUtils.h"

/// The touch workspace's utility: whether it is offered and whether it shows, its window and containers, a few
/// document services of its bars, and its usage events. Its one state is the flag of a running switch.
class TouchWSUtils final : public CZqUnknown<ITouchWSUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void MaximizeTouchWindow() override;
    void SetTouchDPISelection(bool touch) override;
    void ShowAllTouchContainers(bool show, bool relayout) override;
    lumoworkspace::workspace::TouchTopLevelWindow* GetTouchTopLevelWindow() const override;
    TouchContainerPtr
    CreateTouchContainer(const lumoworkspace::sharedui::TouchContainerCreationParams& params) override;
    TouchContainerPtr
    CreateTouchContainerWithGripper(const lumoworkspace::sharedui::TouchContainerCreationParams& params) override;
    TouchContainerPtr CreateTouchPalette(const TouchPaletteCreationParams& params) override;
    void RemoveTouchContainer(TouchContainerPtr& container) override;
    bool IsOSVersionSupported() const override;
    bool IsTouchInputAvailable() const override;
    // One of the conditions that IsTouchWorkspaceRelevant joins; as it is constant, the feature
    // set, the system version and the input devices decide, or else the cookie.
    bool IsTouchWorkspaceSupported() const override { return true; }
    // A flag, not a count: of two nested switches, the first to end clears it for both.
    void SetSwitchingFlag(bool switching) override { switching_ = switching; }
    bool IsSwitching() const override { return switching_; }
    // Returns the very string passed in, left as it was when there is no document.
    ZqString& GetDocumentTitle(ZqString& title, IDocument* document, bool withZoom) override;
    void OpenTouchPreferences() override;
    void OpenTouchNewDocumentDialog() override;
    bool ApplyPlaceholderFill(const UIDList& items) override;
    void RefreshTouchViews() override;
    void SetTouchWindowTitle(const std::u16string& title) override;
    void LogTouchEvent(const char* name, const char* value) override;
    bool ShouldStartInTouchWorkspace(bool& showHelp) override;
    void LogTouchEnabled() override;
    bool IsAppInTouchWSMode() const override;
    void SelectToolInToolBar(IZqUnknown* tool) override;
    bool IsTouchWorkspaceRelevant() const override;
    std::optional<std::int32_t> GetDocumentZoomPercent(IDocument* document) const override;

private:
    bool switching_ = false;
};
