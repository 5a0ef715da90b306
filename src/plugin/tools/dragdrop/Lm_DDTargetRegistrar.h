#pragma once

#include "hostlib/dataexchange/IDDTargetRegistrar.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/tools/dragdrop/WCOMDropTarget.h"

/// The registrar of a window's boss: it registers the boss's platform window with OLE, with a drop target of its own
/// that hands the calls to the controller.
class Lm_DDTargetRegistrar final : public CZqUnknown<IDDTargetRegistrar> {
public:
    explicit Lm_DDTargetRegistrar(IZqUnknown* boss);
    ~Lm_DDTargetRegistrar() override;

    void RegisterAsTarget() override;
    void UnregisterAsTarget() override;
    [[nodiscard]] bool IsRegistered() const override { return registered_; }

private:
    bool registered_ = false;
    HWND window_ = nullptr;
    WCOMDropTarget target_;
};
