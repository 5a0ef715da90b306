/*
 * Looks up bus procedures through the bound resolver and supplies the count by which tables are
 * found stale.
 */
#include "plugin/interface_bus/client/WOQSuiteTable.h"

#include "plugin/interface_bus/client/Binding.h"

using WOQ_NT_MT::gBinding;

std::uint32_t CurrentWOQUnregisterCount()
{
    constexpr std::uint32_t kNoCount = 0xFFFFFFFF;
    return gBinding.unregisterCount ? gBinding.unregisterCount->load() : kNoCount;
}

bool ResolveSuiteProcs(std::span<const WOQProcName> names, const char* interfaceName, std::span<WOQProc> destination)
{
    const WOQGetAddrProc getAddrProc = gBinding.getAddrProc;
    // The test comes before the decrement: three names give indices 2, 1 and 0, and no names give
    // success.
    for (std::size_t i = names.size(); i-- > 0;) {
        destination[i] = getAddrProc ? getAddrProc(interfaceName, names[i].selector, names[i].name) : nullptr;
        if (!destination[i])
            return false;
    }
    return true;
}
