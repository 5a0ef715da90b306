#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace lumoui;

namespace {

ui::UI_Node* NodeOf(const IZqUnknown* widget)
{
    const InterfacePtr<IHostedWidgetNode> hosted(widget);
    return hosted ? hosted->GetNode() : nullptr;
}

/// The children of a panel, which it holds alive, in the order of their nodes.
class PanelControlData final : public CZqUnknown<IPanelControlData> {
public:
    using CZqUnknown::CZqUnknown;

    ~PanelControlData() override
    {
        for (const auto& child : children_)
            SetParentOf(child, nullptr);
    }

    [[nodiscard]] int32_t Length() const override { return int32_t(children_.size()); }

    [[nodiscard]] InterfacePtr<IControlView> GetWidget(int32_t index) const override
    {
        if (index < 0 || std::size_t(index) >= children_.size())
            return {};
        return children_[std::size_t(index)];
    }

    [[nodiscard]] int32_t GetIndex(const IControlView* widget) const override
    {
        for (std::size_t index = 0; index < children_.size(); ++index) {
            if (IsSameBoss(children_[index], widget))
                return int32_t(index);
        }
        return -1;
    }

    [[nodiscard]] InterfacePtr<IControlView> FindWidget(WidgetID widget, int depth) const override
    {
        return Find([widget](const IControlView& child) { return child.GetWidgetID() == widget; }, depth);
    }

    [[nodiscard]] InterfacePtr<IControlView> FindWidgetWith(ZqIID iid, int depth) const override
    {
        return Find([iid](const IControlView& child) { return InterfacePtr<IZqUnknown>(&child, iid) != nullptr; },
                    depth);
    }

    void AddWidget(const InterfacePtr<IControlView>& widget, int32_t index) override
    {
        if (!widget || GetIndex(widget) >= 0)
            return;
        const auto at = index < 0 || std::size_t(index) > children_.size() ? children_.size() : std::size_t(index);
        children_.insert(children_.begin() + std::ptrdiff_t(at), widget);
        SetParentOf(widget, this);
        JoinNode(*widget, at);
    }

    void RemoveWidget(int32_t index) override
    {
        if (index < 0 || std::size_t(index) >= children_.size())
            return;
        const auto widget = children_[std::size_t(index)];
        children_.erase(children_.begin() + index);
        SetParentOf(widget, nullptr);
        if (auto* node = NodeOf(widget); node && node->GetParent() == NodeOf(this))
            node->RemoveFromParent();
    }

    bool SetKeyboardFocus(WidgetID widget) override
    {
        if (widget == kInvalidWidgetID) {
            auto* root = NodeOf(this) ? NodeOf(this)->GetRootNode() : nullptr;
            return root && !root->SetFocusedNode(nullptr, ui::FocusReason::kProgram);
        }
        const auto found = FindWidget(widget, kSearchAllLevels);
        auto* node = NodeOf(found);
        auto* root = node ? node->GetRootNode() : nullptr;
        if (!root || !node->IsFocusable() || !node->IsEnabledInTree())
            return false;
        return root->SetFocusedNode(node, ui::FocusReason::kProgram);
    }

    [[nodiscard]] InterfacePtr<IControlView> GetKeyboardFocus() const override
    {
        const auto* own = NodeOf(this);
        const auto* root = own ? own->GetRootNode() : nullptr;
        const auto* focused = root ? root->GetFocusedNode() : nullptr;
        if (!focused)
            return {};
        return Find([focused](const IControlView& child) { return NodeOf(&child) == focused; }, kSearchAllLevels);
    }

private:
    using Test = std::function<bool(const IControlView&)>;

    /// Each level in turn, so that a near match wins over a deeper one.
    [[nodiscard]] InterfacePtr<IControlView> Find(const Test& test, int depth) const
    {
        std::vector<InterfacePtr<IControlView>> level = children_;
        for (int reached = 1; reached <= depth && !level.empty(); ++reached) {
            std::vector<InterfacePtr<IControlView>> next;
            for (const auto& child : level) {
                if (test(*child))
                    return child;
                if (const InterfacePtr<IPanelControlData> panel{child.get()})
                    for (int32_t index = 0; index < panel->Length(); ++index)
                        next.push_back(panel->GetWidget(index));
            }
            level = std::move(next);
        }
        return {};
    }

    static void SetParentOf(const IZqUnknown* widget, IZqUnknown* parent)
    {
        if (const InterfacePtr<IWidgetParent> link{widget})
            link->SetParent(parent);
    }

    /// A child's node is placed among the panel's nodes by its place among the widgets.
    void JoinNode(const IControlView& widget, std::size_t at)
    {
        auto* node = NodeOf(&widget);
        auto* own = NodeOf(this);
        if (!node || !own || node->GetParent() == own)
            return;
        const IntrusivePtr<ui::UI_Node> keep(node);
        node->RemoveFromParent();
        std::size_t position = 0;
        for (std::size_t index = 0; index < at; ++index) {
            if (NodeOf(children_[index]) && NodeOf(children_[index])->GetParent() == own)
                ++position;
        }
        own->InsertChild(std::min(position, own->GetChildren().size()), keep);
    }

    std::vector<InterfacePtr<IControlView>> children_;
};

REGISTER_IMPLEMENTATION(PanelControlData, kPanelControlDataImpl);

} // namespace
