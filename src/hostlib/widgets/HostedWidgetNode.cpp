#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"

namespace {

/// Holds the node that a widget boss stands for.
class HostedWidgetNode final : public CZqUnknown<IHostedWidgetNode> {
public:
    using CZqUnknown::CZqUnknown;

    void SetNode(lumoui::IntrusivePtr<lumoui::ui::UI_Node> node) override { node_ = std::move(node); }
    [[nodiscard]] lumoui::ui::UI_Node* GetNode() const override { return node_.get(); }
    void SetMuted(bool muted) override { muted_ = muted; }
    [[nodiscard]] bool IsMuted() const override { return muted_; }

private:
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> node_;
    bool muted_ = false;
};

REGISTER_IMPLEMENTATION(HostedWidgetNode, kHostedWidgetNodeImpl);

} // namespace
