#pragma once

#include "platform/bus/ProcTable.h"

#include <cstdint>
#include <optional>

/// The bus's unregister count; a constant when the bus keeps none.
[[nodiscard]] std::uint32_t CurrentWOQUnregisterCount();

/// Resolves from the last name to the first, and stops at one that is missing.
[[nodiscard]] bool ResolveSuiteProcs(std::span<const WOQProcName> names, const char* interfaceName,
                                     std::span<WOQProc> destination);

/// The client's copy of a suite, stamped with the unregister count at which it was last complete. It has no lock.
template <typename Procs>
class WOQSuiteTable {
public:
    /// The suite, resolved anew if it is stale; null when it cannot be completed.
    [[nodiscard]] const Procs* Load()
    {
        const std::uint32_t count = CurrentWOQUnregisterCount();
        if (stamp_ == count)
            return &procs_;
        if (!ResolveSuiteProcs(Procs::kNames, Procs::kInterface, AddressesOf(procs_)))
            return nullptr;

        stamp_ = count;
        return &procs_;
    }

    /// The entries as far as they are loaded.
    const Procs* operator->() const { return &procs_; }

private:
    Procs procs_;
    std::optional<std::uint32_t> stamp_;
};
