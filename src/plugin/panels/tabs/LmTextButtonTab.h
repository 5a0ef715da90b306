#pragma once

// The framework node of a panel tab: a text button that takes part in the framework's handling of the mouse and the
// keys like any other, while the tab's host view does all of the drawing.

#include "platform/lumo/controls/Button.h"

class PanelTabView;

class LmTextButtonTab final : public lumoui::controls::Button {
public:
    /// Reports a missing owner; the node then draws nothing.
    explicit LmTextButtonTab(PanelTabView* owner);

    [[nodiscard]] PanelTabView* GetOwner() const { return owner_; }
    /// The owner goes before its node, which the framework may still hold.
    void ForgetOwner() { owner_ = nullptr; }

protected:
    /// Only the owning view draws.
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override;

private:
    PanelTabView* owner_;
};
