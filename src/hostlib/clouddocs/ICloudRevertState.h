#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On a document's root: whether the user goes back to the saved version of the cloud document that it shows. The
/// host acts on the decision.
class ICloudRevertState : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147737};

    virtual void SetRevertDecision(bool revert) = 0;
    [[nodiscard]] virtual bool GetRevertDecision() const = 0;
};
