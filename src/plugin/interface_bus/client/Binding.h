#pragma once

#include "platform/bus/WOQSuites.h"
#include "plugin/interface_bus/client/WOQSuiteTable.h"

namespace WOQ_NT_MT {

/// What binding learns of the bus. All but the resolver survives unbinding, so that objects can still be released.
struct Binding {
    /// The object must not be null.
    [[nodiscard]] const WOQPrimaryInstance& PrimaryInstanceOf(const WOQContainer* object) const
    {
        const auto* bytes = reinterpret_cast<const std::byte*>(object);
        return *reinterpret_cast<const WOQPrimaryInstance*>(bytes + offsetToPrimaryInstance);
    }

    WOQGetAddrProc getAddrProc = nullptr; ///< Set while the client is bound.
    WOQCoreProcs core;
    const WOQUnregisterCount* unregisterCount = nullptr;
    std::int32_t offsetToPrimaryInstance = 0;

    WOQSuiteTable<WOQContainerProcs> containers;
    WOQSuiteTable<WOQErrorProcs> errors;
    WOQSuiteTable<WOQStringProcs> strings;
    WOQSuiteTable<WOQMemoryProcs> memory;
};

extern constinit Binding gBinding;

} // namespace WOQ_NT_MT
