/*
 * Creates, reads and releases shared buffers through a suite that is loaded on first use rather
 * than at binding. Each call into the suite first makes sure that it is there.
 */
#include "plugin/interface_bus/api/WOQSharedBuffer.h"

#include "plugin/interface_bus/client/WOQSuiteTable.h"

#include <mutex>

namespace {

constinit WOQSuiteTable<WOQSharedBufferProcs> gSharedBuffers;

} // namespace

bool EnsureWOQSharedBufferSuite()
{
    static std::mutex mutex;
    static std::atomic<bool> loaded = false;
    // After a success Load is not called again, since a reload would rewrite entries that other
    // threads read without the lock.
    if (loaded)
        return true;

    const std::lock_guard lock(mutex);
    // Another thread may have loaded the suite while this one waited for the lock.
    if (!loaded)
        loaded = gSharedBuffers.Load() != nullptr;
    return loaded;
}

WOQSharedBuffer* NewWOQSharedBuffer(std::size_t size, void* memory, WOQReleaseProc release, void* owner,
                                    WOQReleaseProc releaseOwner)
{
    WOQSharedBuffer* buffer = nullptr;
    if (EnsureWOQSharedBufferSuite())
        buffer = gSharedBuffers->NewBuffer(size, memory, release, owner, releaseOwner);
    if (!buffer && memory && release)
        release(memory);
    return buffer;
}

void* GetWOQSharedBufferAddress(WOQSharedBuffer* buffer)
{
    return buffer && EnsureWOQSharedBufferSuite() ? gSharedBuffers->GetBuffer(buffer) : nullptr;
}

void WOQSharedBufferReleaser::operator()(WOQSharedBuffer* buffer) const
{
    if (EnsureWOQSharedBufferSuite())
        gSharedBuffers->Release(buffer);
}
