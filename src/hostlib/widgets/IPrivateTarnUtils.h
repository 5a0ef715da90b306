#pragma once

// The palette library's services that the panel manager, the workspaces and the application object reach through the
// utilities boss: the screen mode of a document window and of the current target, the application menu and
// message-filter state, the lock of the document focus, and hiding or showing every palette at once.

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

class IPrivateTarnUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91141};

    /// Called once the library has started; nothing is left to do then.
    virtual void PaletteLibraryInitialized() = 0;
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
};
