#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/widgets/trees/NodeID.h"

/// The node that a row of a tree view shows; the widgets in the row find it among their parents.
class ITreeRowNode : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1649};

    virtual void SetNodeID(const NodeID& node) = 0;
    [[nodiscard]] virtual NodeID GetNodeID() const = 0;
};
