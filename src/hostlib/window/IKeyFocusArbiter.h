#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

namespace lumoui::ui {
class UI_Node;
} // namespace lumoui::ui

/// Announced on the application's subject, protocol IHostApplication, as the first suspension of the keyboard focus
/// begins: a widget of the application's windows that holds the focus gives it up, so that when the suspension ends
/// the keys go back to the window and not to a control that was last pressed.
inline constexpr ClassID kKeyFocusSuspendedChange{91259};

/// On the application: the keyboard focus of the application's own windows. While a dialog of its own takes the
/// keyboard, the application's focus is suspended; when the last suspension ends, the focus goes back to the window
/// that had it, when that window is still there.
class IKeyFocusArbiter : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1731};

    /// True suspends and false resumes; suspensions nest, and each is matched by one resumption. A resumption with
    /// none to match does nothing.
    virtual void SuspendKeyFocus(bool suspend) = 0;
    [[nodiscard]] virtual bool IsKeyFocusSuspended() const = 0;

    /// The node that holds the keyboard focus in the window that has the system's focus; null when none does.
    [[nodiscard]] virtual lumoui::ui::UI_Node* GetFocusOwner() const { return nullptr; }
    /// The window whose nodes hold the keyboard focus (that of the focus owner); null when no node holds it.
    [[nodiscard]] virtual HWND GetFocusOwnerWindow() const { return nullptr; }
    /// Takes the keyboard focus from the node that holds it; with `keepWindow` its window keeps the system's focus,
    /// so that its keys (Return, Escape) still reach it.
    virtual void ReleaseFocus(bool /*keepWindow*/) { }
};
