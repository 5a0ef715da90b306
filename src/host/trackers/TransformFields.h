#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"

/// The transform fields of a drag: the position and size of what it makes, moves or resizes, as text, in the fields
/// from which the transform feedback service reads the readout beside the pointer: that service's cursor panel, which
/// no window shows.
class TransformFields {
public:
    TransformFields();

    /// Shows the box's left top and its size, in points.
    void Show(const ZqRect& box);
    /// The panel that holds the fields.
    [[nodiscard]] InterfacePtr<IControlView> GetPanel() const;

private:
    InterfacePtr<IControlView> panel_;
};
