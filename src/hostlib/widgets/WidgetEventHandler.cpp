#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/ui/UI_RootNode.h"

namespace {

/// The event handler of a widget whose control takes the keyboard focus when it is pressed. Events go to the control
/// itself; the handler only moves the focus to the control or away from it.
class WidgetEventHandler final : public CZqUnknown<IEventHandler> {
public:
    using CZqUnknown::CZqUnknown;

    bool HandleEvent(IEvent*) override { return false; }

    void SetKeyFocus(bool focus) override
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        lumoui::ui::UI_Node* node = hosted ? hosted->GetNode() : nullptr;
        if (!node)
            return;
        if (focus) {
            (void)node->UI_GainKeyboardFocus(lumoui::ui::FocusReason::kProgram);
            return;
        }
        lumoui::ui::UI_RootNode* root = node->GetRootNode();
        const lumoui::ui::UI_Node* focused = root ? root->GetFocusedNode() : nullptr;
        if (focused && node->IsAncestorOf(*focused))
            (void)root->SetFocusedNode(nullptr, lumoui::ui::FocusReason::kProgram);
    }
};

REGISTER_IMPLEMENTATION(WidgetEventHandler, kWidgetEventHandlerImpl);

} // namespace
