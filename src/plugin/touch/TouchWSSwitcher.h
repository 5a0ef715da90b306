#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"

#include <cstdint>
#include <string>

/// The session's workspace mode and the switch between the classic and the touch workspace. It draws nothing: a
/// switch runs its steps, in a fixed order, against the touch views, the touch window, the interface preferences, the
/// workspaces and the active tool.
class TouchWSSwitcher final : public CZqUnknown<ITouchWSSwitcher> {
public:
    /// What entering touch mode changes of the interface settings, kept to be put back on leaving it.
    struct ClassicViewSettings {
        /// The drag delay: -1, 0 or 330.
        std::int32_t hostPref2110 = 0;
        bool showContentGrabber = false;
    };

    // The classic settings are captured as touch mode is entered, which is the only way to a mode whose leaving puts
    // them back; the session's services are not asked for them while the session is still being made.
    using CZqUnknown::CZqUnknown;

    ZqString GetTouchWorkspaceName(std::int32_t kind) const override;
    std::int32_t GetWorkspaceMode() const override { return currentMode_; }
    bool SetWorkspaceMode(std::int32_t mode) override;
    bool IsTouchWorkspaceName(const ZqString& name) const override;
    bool GetTouchWorkspaceNames(std::vector<ZqString>& names) const override;
    ZqString GetClassicWorkspaceName() const override;
    bool LoadTouchWorkspace(bool showHelp) override;
    bool LoadClassicWorkspace(const ZqString& name) override;
    void RestoreClassicViewSettings() override;

    [[nodiscard]] const ClassicViewSettings& GetSavedViewSettings() const { return saved_; }

private:
    static void CaptureViewSettings(ClassicViewSettings& settings);
    static void ApplyModeViewSettings(ClassicViewSettings& settings, std::int32_t mode);
    static void ApplyHostPref2110(std::int32_t value);
    void EnterTouch();
    void LeaveTouch();
    static void ActivateLayoutSelectionTool();
    static void RestoreClassicLayoutWidgets();
    static void ResetClassicDocumentWindows();

    std::int32_t currentMode_ = kWorkspaceModeClassic;
    ZqString classicName_;
    ClassicViewSettings saved_;
    /// The frame's title as the classic workspace shows it; the touch workspace titles the frame by its document.
    std::u16string classicTitle_;
};
