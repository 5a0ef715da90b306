#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class SelectionMessage;

/// On the utilities boss: hears of the active selection's changes from the generative features' observers, for the
/// host's own followers of the selection. `message` is null when another view came to the front.
class ISelectionForwardingUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{148750};

    virtual void ForwardSelectionChanged(const SelectionMessage* message) = 0;
    virtual void ForwardSelectionAttributeChanged(const SelectionMessage* message) = 0;
};
