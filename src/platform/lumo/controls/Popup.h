#pragma once

#include "platform/lumo/controls/Control.h"

#include <functional>

namespace lumoui::controls {

/// A panel that floats above a window's other nodes beside the control that opened it, as a drop-down's list. A press
/// outside it, or Escape, closes it, and that press goes no further.
class Popup : public Control {
public:
    explicit Popup(IntrusivePtr<UI_Node> content);
    ~Popup() override;

    /// Shows it below the anchor, or above where there is no room below, inside the window, at least as wide as the
    /// anchor. Answers false when the anchor is in no window.
    bool Open(UI_Node& anchor);
    void Close();
    [[nodiscard]] bool IsOpen() const { return GetParent() != nullptr; }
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

    IntrusivePtr<UI_Node> content_;
    std::function<void()> onClose_;
};

/// Closes every open pop-up of every window, as the application does before its windows go.
void DismissPopupWindows();

} // namespace lumoui::controls
