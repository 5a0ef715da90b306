/*
 * Creates colour spaces, images and image ports through the graphics suites, and binds ports to
 * the method tables of their class. Suites are loaded on demand, and one that cannot be loaded
 * gives an empty holder instead of an error. Errors that the bus returns go to HandleWOQError.
 */
#include "plugin/interface_bus/api/TQRClient.h"

#include "plugin/interface_bus/api/CWOQError.h"
#include "plugin/interface_bus/client/MethodTables.h"
#include "plugin/interface_bus/client/WOQSuiteTable.h"

namespace {

using CTQRPortTerminate = WOQ_NT_MT::TDelVTabList<TQRPortMethods>;
using CTQRGStatePortTerminate = WOQ_NT_MT::TDelVTabList<TQRGStatePortMethods>;

CTQRPortTerminate gPorts;
CTQRGStatePortTerminate gGStatePorts;

template <typename Procs>
const Procs* LoadSuite()
{
    // There is one table for each suite type. It has no lock, so calls for the same suite must not
    // overlap, and a later load may refill the entries behind a pointer given out before.
    static constinit WOQSuiteTable<Procs> table;
    return table.Load();
}

/// Calls a creation procedure that answers an error and takes the new object's place first.
template <typename Procs, typename Entry>
WOQContainerHolder Create(Entry Procs::*procedure, const auto&... arguments)
{
    // Stays null when the suite cannot be loaded, which makes the holder empty.
    WOQContainer* object = nullptr;
    if (const Procs* procs = LoadSuite<Procs>())
        HandleWOQError((procs->*procedure)(&object, arguments...));
    return WOQContainerHolder(object);
}

template <typename Methods>
const Methods* BindOrRelease(WOQ_NT_MT::TDelVTabList<Methods>& list, WOQContainerHolder& port)
{
    const Methods* methods = list.Bind(port.Get());
    // A port whose class lacks one of the listed methods is given up, so that the caller finds
    // null methods and an empty port together.
    if (!methods)
        ReleaseWOQContainer(port);
    return methods;
}

} // namespace

const TQRColorSpaceProcs* GetTQRColorSpaceProcs()
{
    return LoadSuite<TQRColorSpaceProcs>();
}

const TQRImageProcs* GetTQRImageProcs()
{
    return LoadSuite<TQRImageProcs>();
}

const TQRRasterPortProcs* GetTQRRasterPortProcs()
{
    return LoadSuite<TQRRasterPortProcs>();
}

WOQContainerHolder NewTQRBaseColorSpace(TQRColorFamily family, bool hasAlpha, bool dontSwapProfile,
                                        bool noSameFamilyConversion, bool forBlending, bool forProofing)
{
    const auto when = [](bool wanted, std::uint32_t option) { return wanted ? option : 0; };
    // Each flag adds its bit or 0: hasAlpha and forBlending alone give kTQRHasAlpha |
    // kTQRForBlending, and no flags give 0.
    const std::uint32_t options = when(hasAlpha, kTQRHasAlpha) | when(dontSwapProfile, kTQRDontSwapProfile)
                                  | when(noSameFamilyConversion, kTQRNoSameFamilyConversion)
                                  | when(forBlending, kTQRForBlending) | when(forProofing, kTQRForProofing);
    return Create(&TQRNewColorSpaceProcs::NewBaseColorSpace, family, options);
}

WOQContainerHolder NewTQRImage(const WOQContainerHolder& colorSpace, const TQRBounds& bounds,
                               std::uint32_t bitsPerPixel, const WOQSharedBufferHolder& buffer,
                               std::uint32_t bytesPerRow, std::uint32_t flags, const float* decode,
                               const float* chromaKey, const WOQContainerHolder& opi, const float* matteColor)
{
    // The holders lend their pointers and keep their references; an empty one passes null.
    return Create(&TQRNewImageProcs::NewImage, colorSpace.Get(), bounds, bitsPerPixel, buffer.get(), bytesPerRow, flags,
                  decode, chromaKey, opi.Get(), matteColor);
}

WOQContainerHolder NewTQRImagePort(const WOQContainerHolder& image)
{
    // This procedure returns the object and takes the error's place last, so Create does not fit
    // it.
    const auto* procs = LoadSuite<TQRNewRasterPortProcs>();
    if (!procs)
        return {};

    WOQError* error = nullptr;
    // Wrapped before the error is handled, so that the port is released if the handler throws.
    WOQContainerHolder port(procs->NewImagePort(image.Get(), &error));
    HandleWOQError(error);
    return port;
}

void BindTQRPortMethods(TQRPortHolder& holder)
{
    holder.methods = BindOrRelease(gPorts, holder.port);
}

void BindTQRGStatePortMethods(TQRPortHolder& holder)
{
    holder.gstateMethods = BindOrRelease(gGStatePorts, holder.port);
}
