#pragma once

#include "platform/bus/ProcTable.h"

/// Where the host leaves the interface bus's resolver for its plug-ins.
class GRUser {
public:
    [[nodiscard]] static GRUser& Instance();

    /// Null until the host has set it.
    [[nodiscard]] WOQGetAddrProc GetAddrProc() const { return resolver_; }
    void SetAddrProc(WOQGetAddrProc resolver) { resolver_ = resolver; }

private:
    WOQGetAddrProc resolver_ = nullptr;
};
