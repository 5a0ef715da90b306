/*
 * Resizes a widget to what its content asks for, then carries the change outward through the boxes
 * that hold it, and last has the dialog fit its window. The implementation is registered on
 * kUtilsBoss. A widget without a hosted node is left alone.
 */
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IViewAdjustmentUtils.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "platform/lumo/controls/containers/Box.h"

#include <cmath>

namespace {

class ViewAdjustmentUtils final : public CZqUnknown<IViewAdjustmentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool CanAdjustLayout(IControlView* widget) const override
    {
        const InterfacePtr<IHostedWidgetNode> hosted(widget);
        return hosted && hosted->GetNode();
    }

    void AdjustLayout(IControlView* widget) override
    {
        const InterfacePtr<IHostedWidgetNode> hosted(widget);
        lumoui::ui::UI_Node* node = hosted ? hosted->GetNode() : nullptr;
        if (!node)
            return;
        const auto size = lumoui::controls::PreferredSizeOf(*node);
        const auto bounds = node->GetBounds();
        // The position is kept and the size rounded up, so content is not cut by a fraction: 40.2
        // by 17 becomes 41 by 17.
        node->SetBounds({bounds.x, bounds.y, std::ceil(size.width), std::ceil(size.height)});
        // Same size, yet what shows inside may have changed.
        if (auto* box = dynamic_cast<lumoui::controls::Box*>(node))
            box->Layout();
        // The rows and columns that hold it take their new sizes too, up to the view's own.
        for (auto* parent = dynamic_cast<lumoui::controls::Box*>(node->GetParent()); parent;
             parent = dynamic_cast<lumoui::controls::Box*>(parent->GetParent())) {
            // The walk stops at the first ancestor that is not a Box; boxes beyond it keep their
            // bounds.
            const auto wanted = lumoui::controls::PreferredSizeOf(*parent);
            const auto at = parent->GetBounds();
            parent->SetBounds({at.x, at.y, std::ceil(wanted.width), std::ceil(wanted.height)});
            parent->Layout();
        }
        const InterfacePtr<IWidgetParent> parent(widget);
        // Runs after the boxes have their new sizes. The second branch serves a widget that
        // carries IDialog itself, as a dialog's top panel does.
        if (const auto window = parent ? parent->QueryParent<IDialog>() : InterfacePtr<IDialog>{}; window)
            window->FitToContent();
        else if (const InterfacePtr<IDialog> own(widget); own)
            own->FitToContent();
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<ViewAdjustmentUtils>()}};

} // namespace
