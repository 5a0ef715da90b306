#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"

namespace {

/// The node of a tree's row, kept on the widget that holds the row.
class TreeRowNode final : public CZqUnknown<ITreeRowNode> {
public:
    using CZqUnknown::CZqUnknown;

    void SetNodeID(const NodeID& node) override { node_ = node; }
    [[nodiscard]] NodeID GetNodeID() const override { return node_; }

private:
    NodeID node_;
};

REGISTER_IMPLEMENTATION(TreeRowNode, kTreeRowNodeImpl);

} // namespace
