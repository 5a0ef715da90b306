#pragma once

#include "platform/lumo/controls/Control.h"
#include "platform/windows/core/Types.h"

#include <functional>
#include <memory>

namespace lumoui::ui {
class UI_PopupWindow;
}

namespace lumoui::controls {

/// A panel that floats above everything in a window beside the control that opened it, as a drop-down's list. In a
/// window it has a pop-up window of its own, above the window's child windows and free to reach past its edge; a tree
/// in no window shows it among its own nodes. A press outside it, or Escape, closes it, and that press goes no further.
class Popup : public Control {
public:
    explicit Popup(IntrusivePtr<UI_Node> content);
    ~Popup() override;

    /// Shows it below the anchor, or above where there is no room below, inside the screen's work area (or the tree,
    /// when that is in no window), at least as wide as the anchor. Answers false when the anchor is in no tree.
    bool Open(UI_Node& anchor);
    void Close();
    [[nodiscard]] bool IsOpen() const { return GetParent() != nullptr; }
    /// Its own window while it is open in one, or null.
    [[nodiscard]] HWND GetWindow() const;
    [[nodiscard]] UI_Node& GetContent() const { return *content_; }
    /// Told once it has closed, by whatever closed it.
    void SetOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }

    SizeF GetPreferredSize() const override;
    bool UI_DoPreMouseEvent(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoPreKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;

protected:
    void UI_DoBoundsChanged() override;
    void UI_DrawContent(Scrivet& context) override;

private:
    void StopFiltering();
    /// Its bounds beside `anchor` within `room`, both in one space.
    [[nodiscard]] RectF Place(const RectF& anchor, const RectF& room) const;

    std::unique_ptr<ui::UI_PopupWindow> window_;

    IntrusivePtr<UI_Node> content_;
    std::function<void()> onClose_;
};

/// Closes every open pop-up of every window, as the application does before its windows go.
void DismissPopupWindows();
/// Whether a pop-up is open, such as the list of a drop-down.
[[nodiscard]] bool IsAnyPopupOpen();

} // namespace lumoui::controls
