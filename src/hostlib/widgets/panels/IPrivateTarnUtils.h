#pragma once

// The palette library's services that the panel manager, the workspaces and the application object reach through the
// utilities boss: the screen mode of a document window and of the current target, the application menu and
// message-filter state, the lock of the document focus, hiding or showing every palette at once, and building and
// taking down the application bar that stands in the frame.

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

class IPrivateTarnUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91141};

    /// Called once the library has started; nothing is left to do then.
    virtual void PaletteLibraryInitialized() = 0;
    /// The panel manager is shutting down: the application bar goes.
    virtual void Shutdown() = 0;
    /// Builds the application bar's views in the frame; when one of them cannot be built, the bar is shown or not as
    /// the interface preferences say.
    virtual void CreateApplicationBar() = 0;
    /// Turns the application bar off and gives up its views.
    virtual void DestroyApplicationBar() = 0;
    /// Where the application bar's node with that id lies on the screen; false when the bar has no such node.
    [[nodiscard]] virtual bool GetAppBarNodeGlobalRect(ZqRect& rect, const std::string& node) = 0;
    virtual void SystemColorsChanged() = 0;

    /// The document windows of the library's workspace.
    [[nodiscard]] virtual std::uint32_t CountTarnDocuments() = 0;

    /// Whether the target, or the document window that the presentation (a boss with `IPalettePresentation`) shows,
    /// is full screen with no palettes.
    [[nodiscard]] virtual bool IsTargetFullScreenWithoutUI() = 0;
    [[nodiscard]] virtual bool IsFullScreenWithoutUI(IZqUnknown* presentation) = 0;
    /// Switches between normal and full screen without palettes; a window in another mode is left alone.
    virtual void SetFullScreenWithoutUI(bool on, IZqUnknown* presentation) = 0;

    [[nodiscard]] virtual bool IsApplicationMenuActive() = 0;
    [[nodiscard]] virtual std::int32_t GetMessageFilterCode() = 0;
    virtual void LockDocumentFocus(bool lock) = 0;
    /// Has the panel manager keep where the library last showed its target document.
    virtual void UpdateLastTargetDisplayRect() = 0;

    /// Hides or shows the workspace, the bars, the toolbars and the tab groups, all at once.
    virtual void SetPalettesVisible(bool show) = 0;
    /// False only while all of them are hidden.
    [[nodiscard]] virtual bool ArePalettesVisible() = 0;

    // Passed on to the application bar, which does nothing before it is built.
    /// Arranges the frame's document windows: 1 to 6 up, or 0, which leaves them where they are. The bar first gives
    /// up the keyboard, so that an edit in it does not end under the new arrangement.
    virtual void ApplyAppContainerDocumentLayout(std::int32_t layout) = 0;
    /// Has the share button's area redrawn.
    virtual void InvalidateAppBarShareButton() = 0;
    virtual void SetTextShareButtonDownState(bool down) = 0;
    /// Shows or hides the dot that tells of something new on the share button.
    virtual void SetTextShareButtonIndicator(bool on) = 0;
    /// While the assistant is switched on, shows its blue dot as the application says, or hides it.
    virtual void RefreshAIAssistantBlueDot(bool recompute) = 0;
    virtual void HideUAMAvatarContainerPanel() = 0;
    /// Places the account avatar in the bar, once, while that feature is on.
    virtual void InstallUAMAvatarView() = 0;
};
