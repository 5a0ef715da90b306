/*
 * Forwards the node's content drawing to the owning tab view, and draws nothing once ForgetOwner
 * has cleared it.
 */
#include "plugin/panels/tabs/LmTextButtonTab.h"

#include "platform/lumo/core/Assertions.h"
#include "plugin/panels/tabs/PanelTabView.h"

LmTextButtonTab::LmTextButtonTab(PanelTabView* owner)
    : owner_(owner)
{
    ASSERT_MSG(owner, "Constructing LmTextButtonTab with an invalid PanelTabView");
}

void LmTextButtonTab::UI_DrawContent(lumoui::scrivet::Scrivet& context)
{
    if (owner_)
        owner_->DrawTab(context);
}
