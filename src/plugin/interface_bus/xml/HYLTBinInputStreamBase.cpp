/*
 * Lets the engine call C++ streams through a table of plain functions. Each entry finds the stream
 * object behind its container and calls the matching virtual method; strings go back as further
 * references, and an overrun of the buffer as an error.
 */
#include "plugin/interface_bus/xml/HYLTBinInputStreamBase.h"

#include "plugin/interface_bus/api/CWOQError.h"
#include "plugin/interface_bus/client/Binding.h"

namespace {

HYLTBinInputStreamBase& StreamOf(WOQContainer* container)
{
    using WOQ_NT_MT::gBinding;
    constexpr std::string_view kKind = HYLTBinInputStreamBase::kClassName;

    const WOQPrimaryInstance& primary = gBinding.PrimaryInstanceOf(container);
    // The primary instance is used when it is of the stream class, else the container is searched
    // by class name. The container must hold a stream, as the pointer is dereferenced at once.
    void* stream =
        primary.className == kKind ? primary.instance : gBinding.containers->NGetInstance(container, kKind.data());
    return *static_cast<HYLTBinInputStreamBase*>(stream);
}

WOQError* ReadBytes(WOQContainer* stream, std::span<char> out, std::size_t* count)
{
    constexpr std::uint32_t kOverrun = 1;

    *count = StreamOf(stream).ReadBytes(out);
    // For a buffer of 4096 bytes, answers from 0 to 4096 pass and 4097 is an error.
    if (*count <= out.size())
        return nullptr;
    return WOQ_NT_MT::CWOQError("Client 'readBytes' supplied more bytes than requested.", "YLT", kOverrun).Share();
}

void SetIDs(WOQContainer* stream, WOQContainer* publicID, WOQContainer* systemID)
{
    StreamOf(stream).SetIDs(YLTString(AcquireWOQContainer(publicID)), YLTString(AcquireWOQContainer(systemID)));
}

} // namespace

constinit const YLTBinInputStreamProcs kYLTBinInputStreamProcs{
    .currentPosition = [](WOQContainer* stream) { return StreamOf(stream).CurrentPosition(); },
    .systemID = [](WOQContainer* stream) { return StreamOf(stream).SystemID().Share(); },
    .publicID = [](WOQContainer* stream) { return StreamOf(stream).PublicID().Share(); },
    .isAtEnd = [](WOQContainer* stream) { return StreamOf(stream).IsAtEnd(); },
    .readBytes = ReadBytes,
    .suggestBlockSize = [](WOQContainer* stream, std::uint32_t size) { StreamOf(stream).SuggestBlockSize(size); },
    .skip = [](WOQContainer* stream, std::uint64_t count) { return StreamOf(stream).Skip(count); },
    .setIDs = SetIDs,
};
