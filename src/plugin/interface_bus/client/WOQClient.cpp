/*
 * Connects the client to the bus and disconnects it. The resolver is stored first because suite
 * loading goes through it, and the lazy elements start last because they may use the suites.
 * Unbinding runs the other way round: the elements end while the bus can still be called, and then
 * the resolver is dropped.
 */
#include "plugin/interface_bus/api/WOQClient.h"

#include "plugin/interface_bus/api/CWOQError.h"
#include "plugin/interface_bus/client/Binding.h"
#include "plugin/interface_bus/client/LazyTerminate.h"

using namespace WOQ_NT_MT;

constinit Binding WOQ_NT_MT::gBinding;

namespace {

CWOQError gOutOfMemoryError;
CWOQError gUnknownError;

bool ResolveCoreProcs()
{
    WOQCoreProcs& core = gBinding.core;
    if (!ResolveSuiteProcs(WOQCoreProcs::kNames, WOQCoreProcs::kInterface, AddressesOf(core)))
        return false;

    // Must precede the suite loads, which stamp their tables with this count.
    gBinding.unregisterCount = core.WOQGetUnregisterCountAddr();
    return true;
}

bool LoadContainerSuite()
{
    if (!gBinding.containers.Load())
        return false;

    gBinding.offsetToPrimaryInstance = gBinding.containers->GetOffsetToPrimaryInstance();
    return true;
}

bool LoadErrorSuite()
{
    if (!gBinding.errors.Load())
        return false;

    gOutOfMemoryError = CWOQError(gBinding.errors->GetCoreError(WOQCoreError::kOutOfMemory));
    gUnknownError = CWOQError(gBinding.errors->GetCoreError(WOQCoreError::kUnknown));
    // Binding fails without the out-of-memory error, but goes on without the unknown one.
    return gOutOfMemoryError.Get() != nullptr;
}

void LeaveBus()
{
    gOutOfMemoryError = CWOQError();
    gUnknownError = CWOQError();
    gBinding.getAddrProc = nullptr;
}

} // namespace

bool BindWOQClient(WOQGetAddrProc getAddrProc)
{
    // A second call keeps the first resolver and ignores its argument.
    if (gBinding.getAddrProc)
        return true;
    if (!getAddrProc)
        return false;

    gBinding.getAddrProc = getAddrProc;
    const bool bound = ResolveCoreProcs() && LoadContainerSuite() && LoadErrorSuite() && gBinding.strings.Load()
                       && gBinding.memory.Load() && LazyTerminate::InitializeAll();

    // A resolver left behind would make the next attempt report success.
    if (!bound)
        LeaveBus();
    return bound;
}

void UnbindWOQClient()
{
    if (!gBinding.getAddrProc)
        return;

    LazyTerminate::TerminateAll();
    LeaveBus();
}
