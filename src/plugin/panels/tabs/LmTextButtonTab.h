#pragma once

// The framework node of a panel tab: a text button, which leaves all of the drawing to the tab's host view. The
// palette library keeps the mouse and the keys of the strip that the tabs are drawn in, so the node takes no input.

#include "platform/lumo/controls/buttons/Button.h"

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
