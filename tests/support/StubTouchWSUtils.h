/*
 * Describes a system that supports the touch workspace but isn't using it: the support queries
 * give true, while touch input, touch mode and relevance give false. Creating a container or
 * palette gives null, and commands change nothing that a later query could see. A few members
 * still write to or return their reference arguments, because callers read those afterwards.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "platform/lumo/app/TouchContainer.h"

/// A touch-workspace utility for tests of its callers: no touch window, never in touch mode, nothing logged. A test
/// overrides what it asks about.
class StubTouchWSUtils : public CZqUnknown<ITouchWSUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void MaximizeTouchWindow() override { }
    void SetTouchDPISelection(bool) override { }
    void ShowAllTouchContainers(bool, bool) override { }
    lumoworkspace::workspace::TouchTopLevelWindow* GetTouchTopLevelWindow() const override { return nullptr; }
    TouchContainerPtr CreateTouchContainer(const lumoworkspace::sharedui::TouchContainerCreationParams&) override
    {
        return nullptr;
    }
    TouchContainerPtr
    CreateTouchContainerWithGripper(const lumoworkspace::sharedui::TouchContainerCreationParams&) override
    {
        return nullptr;
    }
    TouchContainerPtr CreateTouchPalette(const TouchPaletteCreationParams&) override { return nullptr; }
    // Clears the caller's own pointer, so the caller holds no container after the call even though
    // none was made here.
    void RemoveTouchContainer(TouchContainerPtr& container) override { container = nullptr; }
    bool IsOSVersionSupported() const override { return true; }
    bool IsTouchInputAvailable() const override { return false; }
    bool IsTouchWorkspaceSupported() const override { return true; }
    void SetSwitchingFlag(bool) override { }
    bool IsSwitching() const override { return false; }
    // Hands back the caller's own string unchanged, so the returned reference lives as long as
    // that argument.
    ZqString& GetDocumentTitle(ZqString& title, IDocument*, bool) override { return title; }
    void OpenTouchPreferences() override { }
    void OpenTouchNewDocumentDialog() override { }
    // Reports success for any list, including an empty one, without touching the items.
    bool ApplyPlaceholderFill(const UIDList&) override { return true; }
    void RefreshTouchViews() override { }
    void SetTouchWindowTitle(const std::u16string&) override { }
    void LogTouchEvent(const char*, const char*) override { }
    bool ShouldStartInTouchWorkspace(bool& showHelp) override
    {
        // Written before returning so that a caller who passed an uninitialised flag reads a
        // defined value.
        showHelp = false;
        return false;
    }
    void LogTouchEnabled() override { }
    bool IsAppInTouchWSMode() const override { return false; }
    void SelectToolInToolBar(IZqUnknown*) override { }
    bool IsTouchWorkspaceRelevant() const override { return false; }
    // No value means there is no zoom to report, which a caller can tell apart from a zoom of 0.
    std::optional<std::int32_t> GetDocumentZoomPercent(IDocument*) const override { return std::nullopt; }
};
