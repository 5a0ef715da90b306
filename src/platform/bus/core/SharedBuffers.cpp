/*
 * Reference-counted byte buffers, either allocated here and zeroed or wrapped around memory that a
 * client hands in with its own release procedure. NewBuffer gives out the first reference, AddRef
 * and Release move the atomic count, and the last Release deletes the buffer together with what it
 * holds. The published suite leads clients to the same functions.
 */
#include "platform/bus/core/SharedBuffers.h"

#include "platform/bus/core/Memory.h"
#include "platform/bus/core/Registry.h"

#include <cstdlib>

struct WOQSharedBuffer {
    bus::ClientMemory owner; ///< Outlives the memory, which may be part of it.
    bus::ClientMemory memory;
    std::size_t size;
    bool allocated;
    std::atomic<int> references = 1;
};

namespace bus {
namespace {

WOQSharedBuffer* NewBuffer(std::size_t size, void* memory, WOQReleaseProc release, void* owner,
                           WOQReleaseProc releaseOwner)
{
    if (size == 0)
        return nullptr;

    // Without memory from the caller the buffer gets its own, and std::free takes the place of the
    // release argument.
    const bool allocated = !memory;
    ClientMemory held = allocated ? ClientMemory(std::calloc(size, 1), {std::free}) : ClientMemory(memory, {release});
    // The owner is not wrapped yet, so a failure up to here does not run releaseOwner.
    if (!held)
        return nullptr;
    return new WOQSharedBuffer{ClientMemory(owner, {releaseOwner}), std::move(held), size, allocated};
}

// Drops the last reference without the client's release procedures, by emptying their deleters
// first. Memory from calloc keeps its deleter and is still freed.
void DeleteUnowned(WOQSharedBuffer* buffer)
{
    if (!buffer || buffer->references > 1)
        return;

    buffer->owner.get_deleter() = {};
    if (!buffer->allocated)
        buffer->memory.get_deleter() = {};
    delete buffer;
}

} // namespace

int AddRef(WOQSharedBuffer* buffer)
{
    return buffer ? ++buffer->references : 0;
}

void Release(WOQSharedBuffer* buffer)
{
    if (buffer && --buffer->references == 0)
        delete buffer;
}

Ref<WOQSharedBuffer> AllocateBuffer(std::size_t size)
{
    return Ref<WOQSharedBuffer>::Adopt(NewBuffer(size, nullptr, nullptr, nullptr, nullptr));
}

std::span<std::uint8_t> BytesOf(WOQSharedBuffer* buffer)
{
    if (!buffer)
        return {};
    return {static_cast<std::uint8_t*>(buffer->memory.get()), buffer->size};
}

void PublishSharedBufferSuite()
{
    Publish(WOQSharedBufferProcs{
        .NewBuffer = NewBuffer,
        .DeleteUnowned = DeleteUnowned,
        .AddRef = [](WOQSharedBuffer* buffer) { AddRef(buffer); },
        .Release = [](WOQSharedBuffer* buffer) { Release(buffer); },
        .GetBuffer = [](WOQSharedBuffer* buffer) -> void* { return BytesOf(buffer).data(); },
        .GetSize = [](WOQSharedBuffer* buffer) { return BytesOf(buffer).size(); },
    });
}

} // namespace bus
