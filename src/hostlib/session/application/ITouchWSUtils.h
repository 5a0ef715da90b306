#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/lumo/core/RefCounted.h"

#include <cstdint>
#include <optional>
#include <string>

class IDocument;
class UIDList;
class IZqUnknown;

namespace lumoworkspace::workspace {
class TouchTopLevelWindow;
}
namespace lumoworkspace::sharedui {
class UI_TouchContainerInterface;
struct TouchContainerCreationParams;
} // namespace lumoworkspace::sharedui
struct TouchPaletteCreationParams;

/// What the touch workspace tells the rest of the interface, and the one way to its window. A utility:
/// `Utils<ITouchWSUtils>()`; where there is no touch workspace there is none. Operations that need the touch window
/// do nothing without one.
class ITouchWSUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91228};

    /// Maximises the application's top-level window.
    virtual void MaximizeTouchWindow() = 0;
    /// The framework picks its images for touch (2) or for the mouse (1).
    virtual void SetTouchDPISelection(bool touch) = 0;
    /// Shows or hides the touch window's bars, and hides its floating containers; with `relayout` the window lays them
    /// out again at once. Shown, the window takes the keyboard focus.
    virtual void ShowAllTouchContainers(bool show, bool relayout) = 0;
    /// The application's top-level window as a touch window; null, with an assertion, when it is none.
    [[nodiscard]] virtual lumoworkspace::workspace::TouchTopLevelWindow* GetTouchTopLevelWindow() const = 0;

    using TouchContainerPtr = lumocore::IntrusivePtr<lumoworkspace::sharedui::UI_TouchContainerInterface>;
    /// The touch window's containers: a plain one, one with a gripper, and a floating palette, each added to the
    /// window; null without a touch window.
    [[nodiscard]] virtual TouchContainerPtr
    CreateTouchContainer(const lumoworkspace::sharedui::TouchContainerCreationParams& params) = 0;
    [[nodiscard]] virtual TouchContainerPtr
    CreateTouchContainerWithGripper(const lumoworkspace::sharedui::TouchContainerCreationParams& params) = 0;
    [[nodiscard]] virtual TouchContainerPtr CreateTouchPalette(const TouchPaletteCreationParams& params) = 0;
    /// Takes the container out of the touch window; the caller's pointer is released and set to null in every case.
    virtual void RemoveTouchContainer(TouchContainerPtr& container) = 0;

    /// Windows 8 or later.
    [[nodiscard]] virtual bool IsOSVersionSupported() const = 0;
    /// The machine has a touch screen or a pen.
    [[nodiscard]] virtual bool IsTouchInputAvailable() const = 0;
    [[nodiscard]] virtual bool IsTouchWorkspaceSupported() const = 0;

    /// Set for the length of a mode switch, so that what the switch's notices reach can tell it from other changes.
    virtual void SetSwitchingFlag(bool switching) = 0;
    [[nodiscard]] virtual bool IsSwitching() const = 0;

    /// The document's name, "*" when it is modified, and with `withZoom` the zoom of its first layout window.
    virtual ZqString& GetDocumentTitle(ZqString& title, IDocument* document, bool withZoom) = 0;
    /// Opens the preferences at the Touch Workspace panel.
    virtual void OpenTouchPreferences() = 0;
    /// The new-document dialog of the touch workspace.
    virtual void OpenTouchNewDocumentDialog() = 0;
    /// Fills the placeholder frames among the items with the document's light grey swatch, made when the document has
    /// none. True when none is a placeholder; false when there is no swatch to apply, or it could not be applied.
    virtual bool ApplyPlaceholderFill(const UIDList& items) = 0;
    /// Shows every touch view again where it is visible.
    virtual void RefreshTouchViews() = 0;
    virtual void SetTouchWindowTitle(const std::u16string& title) = 0;
    /// A usage event of the touch workspace, under the category "TWS".
    virtual void LogTouchEvent(const char* name, const char* value) = 0;
    /// Whether the application opens in the touch workspace at start-up; `showHelp` tells whether it shows its help.
    virtual bool ShouldStartInTouchWorkspace(bool& showHelp) = 0;
    /// Logs, once the touch workspace has opened at start-up, that it is in use and on which device.
    virtual void LogTouchEnabled() = 0;
    /// The session is in the touch mode.
    [[nodiscard]] virtual bool IsAppInTouchWSMode() const = 0;
    /// The touch tool bar shows the tool as chosen; null stands for the touch selection tool.
    virtual void SelectToolInToolBar(IZqUnknown* tool) = 0;
    /// Whether this installation offers the touch workspace at all, on this machine and in this interface language.
    [[nodiscard]] virtual bool IsTouchWorkspaceRelevant() const = 0;

    /// The zoom of the document's first layout window as the title gives it, a whole percentage; none without one.
    /// It stands apart from the title so that the app bar's idle task can tell that the zoom changed without making a
    /// string, as it must allocate nothing while nothing changes; it follows the operations above, which keep their
    /// order.
    [[nodiscard]] virtual std::optional<std::int32_t> GetDocumentZoomPercent(IDocument* document) const = 0;
};
