#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// A utility: receives what the start screen's panel hands the host, a text or a command without one.
class IPanelCommandReceiver : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143439};

    virtual void ReceiveText(const std::string& text) = 0;
    virtual void RunCommand() = 0;
};
