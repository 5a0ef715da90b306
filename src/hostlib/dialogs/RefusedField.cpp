/*
 * Focuses a field through its root node, if it has one; a text field gets its text selected even
 * without a root.
 */
#include "hostlib/dialogs/RefusedField.h"

#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/ui/UI_RootNode.h"

void FocusRefusedField(lumoui::ui::UI_Node& field)
{
    if (auto* root = field.GetRootNode())
        (void)root->SetFocusedNode(&field, lumoui::ui::FocusReason::kProgram);
    if (auto* text = dynamic_cast<lumoui::controls::TextField*>(&field)) {
        text->GetModel().SelectAll();
        text->Invalidate();
    }
}
