#pragma once

#include "platform/lumo/controls/Control.h"

#include <functional>

namespace lumoui::controls {

/// What every control that is clicked shares: a press of the left button or of Space that ends over the control
/// activates it, and so does Enter. A press that ends elsewhere does nothing.
class ButtonBase : public Control {
public:
    ButtonBase();

    /// Told after the control has done its own part, as a check box has changed its state.
    void SetOnActivate(std::function<void()> onActivate) { onActivate_ = std::move(onActivate); }

    /// As the user's click would.
    void Activate();

    /// A control that keeps the focus where it was when it is clicked still takes it from the keyboard.
    void SetChangeFocusOnClick(bool change) { changeFocusOnClick_ = change; }
    [[nodiscard]] bool ChangesFocusOnClick() const override { return changeFocusOnClick_; }

    bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseMove(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseUp(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;
    void UI_DoFocusChanged(bool focused) override;
    void UI_DoMouseCaptureLost() override;

protected:
    /// The control's own response, before the listener hears of it.
    virtual void UI_Activated() { }

    /// The face of a button that at rest is only its icon, as in a tool bar: filled while it is on, pressed or under
    /// the mouse.
    void DrawFlatFace(Scrivet& context, bool on) const;

private:
    std::function<void()> onActivate_;
    bool spaceHeld_ = false;
    bool mouseHeld_ = false;
    bool changeFocusOnClick_ = true;
};

} // namespace lumoui::controls
