/*
 * Sets a theme on a framework node, given directly or found through the widget that hosts it.
 */
#include "hostlib/widgets/WidgetThemes.h"

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"

namespace lm_utils {

bool SetThemeForUINode(lumoui::ui::UI_Node* node, int theme)
{
    if (!node)
        return false;
    node->UI_SetThemeID(theme);
    return true;
}

bool SetThemeForView(IControlView* view, int theme)
{
    const InterfacePtr<IHostedWidgetNode> hosted(view);
    // A widget without a hosted node passes null on, so the one check in `SetThemeForUINode`
    // covers both entries.
    return SetThemeForUINode(hosted ? hosted->GetNode() : nullptr, theme);
}

} // namespace lm_utils
