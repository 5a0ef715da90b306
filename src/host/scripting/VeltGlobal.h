#pragma once

#include "libs/scripting_ui/VeltBase.h"

/// The reference host's global `Velt`: the library's entry point as scripts see it. The host's factory makes it and
/// initializes it, and terminates it before the factory goes.
class VeltGlobal : public Velt::VeltBase {
public:
    [[nodiscard]] bool isInitialized() const override { return initialized_; }
    int initialize(ModalCallback modalCallback, void* data, JqCore::Error* error) override;
    using VeltBase::initialize;
    void terminate() override;

private:
    bool initialized_ = false;
};
