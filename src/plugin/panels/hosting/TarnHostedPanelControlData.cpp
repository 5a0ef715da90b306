#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/controls/containers/Box.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"

#include <cmath>

namespace {

constexpr auto kChildListBoss = IdFromName<ClassID>("PanelWrapperChildListBoss");
const BossClass kChildList{kChildListBoss, {kPanelControlDataImpl, kHostedWidgetNodeImpl, kWidgetParentImpl}};

lumoui::ui::UI_Node* NodeOf(const IZqUnknown* widget)
{
    const InterfacePtr<IHostedWidgetNode> hosted(widget);
    return hosted ? hosted->GetNode() : nullptr;
}

/// The wrapper's child list: the panel. The list itself is the widgets' own, kept on a helper whose node is the
/// wrapper's and whose parent is the wrapper, so that the panel finds the wrapper among its ancestors. A panel that
/// comes without a size of its own gets its preferred one, and a change of the panel's size carries the wrapper and
/// the palette along.
class TarnHostedPanelControlData final : public CZqUnknown<IPanelControlData> {
public:
    explicit TarnHostedPanelControlData(IZqUnknown* boss)
        : CZqUnknown(boss)
        , list_(CreateObject<IPanelControlData>(kChildListBoss))
    {
        InterfacePtr<IWidgetParent>(list_)->SetParent(boss);
    }

    [[nodiscard]] int32_t Length() const override { return list_->Length(); }
    [[nodiscard]] InterfacePtr<IControlView> GetWidget(int32_t index) const override { return list_->GetWidget(index); }
    [[nodiscard]] int32_t GetIndex(const IControlView* widget) const override { return list_->GetIndex(widget); }
    [[nodiscard]] InterfacePtr<IControlView> FindWidget(WidgetID widget, int depth) const override
    {
        return list_->FindWidget(widget, depth);
    }
    [[nodiscard]] InterfacePtr<IControlView> FindWidgetWith(ZqIID iid, int depth) const override
    {
        return list_->FindWidgetWith(iid, depth);
    }

    void AddWidget(const InterfacePtr<IControlView>& widget, int32_t index) override
    {
        JoinWrapperNode();
        list_->AddWidget(widget, index);
        if (auto* node = NodeOf(widget.get()); node && node->GetBounds().width <= 0 && node->GetBounds().height <= 0) {
            const auto preferred = lumoui::controls::PreferredSizeOf(*node);
            node->SetBounds({0, 0, std::ceil(preferred.width), std::ceil(preferred.height)});
        }
        if (widget)
            ChildWidgetChanged(*widget);
    }
    void RemoveWidget(int32_t index) override { list_->RemoveWidget(index); }
    bool SetKeyboardFocus(WidgetID widget) override { return list_->SetKeyboardFocus(widget); }
    [[nodiscard]] InterfacePtr<IControlView> GetKeyboardFocus() const override { return list_->GetKeyboardFocus(); }

private:
    /// The wrapper takes the panel's size, and the palette is fitted to it.
    void ChildWidgetChanged(IControlView& child)
    {
        const InterfacePtr<IPanelWrapperView> wrapper(this);
        if (!wrapper)
            return;
        const double scale = wrapper->GetScaleFactor();
        const ZqPoint own = wrapper->GetFrame().Dimensions();
        const ZqPoint wanted = child.GetFrame().Dimensions();
        if (std::abs(own.x - wanted.x * scale) < 1e-8 && std::abs(own.y - wanted.y * scale) < 1e-8)
            return;
        wrapper->Resize(wanted, false);
        if (const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss))
            manager->FitPaletteToPanel(&child);
        wrapper->Invalidate();
    }

    void JoinWrapperNode()
    {
        const InterfacePtr<IHostedWidgetNode> helper(list_);
        if (helper && !helper->GetNode())
            helper->SetNode(lumoui::IntrusivePtr<lumoui::ui::UI_Node>(NodeOf(this)));
    }

    InterfacePtr<IPanelControlData> list_;
};

REGISTER_IMPLEMENTATION(TarnHostedPanelControlData, kTarnHostedPanelControlDataImpl);

} // namespace
