#pragma once

// The bus's own procedures. Whatever makes an object gives the caller one reference to it, and so does every error
// that is returned. Counting procedures accept null. All of them may be called from any thread.

#include "platform/bus/ProcTable.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

struct WOQContainer;
struct WOQSharedBuffer;
struct WOQStringAtom;

using WOQReleaseProc = void (*)(void* memory);

/// Changes whenever an interface is unregistered, which makes every resolved table stale.
using WOQUnregisterCount = std::atomic<std::uint32_t>;

/// What a client may read of an object, at `GetOffsetToPrimaryInstance` bytes from its handle. The texts are interned.
struct WOQPrimaryInstance {
    const char* className;
    const char* signature; ///< The interface under which the object's methods are registered.
    void* instance;
};

/// The errors that exist from the start, so that reporting them needs no memory.
enum class WOQCoreError : std::uint32_t { kOutOfMemory, kUnknown };

// clang-format off
#define WOQ_CORE_PROCS(PROC) \
    PROC(WOQRegisterProcAddress, "WOQRegisterProcAddress", \
         void(const char* interfaceName, const char* selector, const char* procName, WOQProc address)) \
    PROC(WOQReportError, "WOQReportError", void(WOQError*)) \
    PROC(WOQUnregisterInterface, "WOQUnregisterInterface", void(const char* interfaceName)) \
    PROC(WOQGetUnregisterCountAddr, "WOQGetUnregisterCountAddr", const WOQUnregisterCount*()) \
    PROC(WOQIsMultiThreaded, "WOQIsMultiThreaded", bool())
WOQ_DECLARE_SUITE(WOQCoreProcs, "WOQ", WOQ_CORE_PROCS);

/// A container is a counted object of the bus: a primary instance, and any further instances by their class names.
/// `AddRef` answers the new count, or 0 for failure. A method that is missing is an error unless it is `optional`.
#define WOQ_CONTAINER_PROCS(PROC) \
    PROC(NewFullContainer, "WOQNewFullContainerV5Proc", \
         WOQContainer*(const char* className, const char* signature, void* instance, WOQReleaseProc)) \
    PROC(NewContainer, "WOQNewContainerV2Proc", WOQContainer*(const char* className, void* instance, WOQReleaseProc)) \
    PROC(CloneContainer, "WOQCloneContainerProc", WOQContainer*(WOQContainer*)) \
    PROC(AddRef, "WOQAddRefContainerV2Proc", int(WOQContainer*)) \
    PROC(Release, "WOQReleaseContainerProc", void(WOQContainer*)) \
    PROC(DecrementWithoutDelete, "WOQDecrementWithoutDeleteProc", int(WOQContainer*)) \
    PROC(DeleteUnownedContainer, "WOQDeleteUnownedContainerProc", void(WOQContainer*)) \
    PROC(RegisterInterface, "WOQRegisterInterfaceV2Proc", void(const char* signature, const char* parentSignature)) \
    PROC(RegisterInstance, "WOQRegisterInstanceV2Proc", \
         void(WOQContainer*, const char* className, void* instance, WOQReleaseProc)) \
    PROC(GetMethod, "WOQGetMethodV3Proc", \
         WOQError*(WOQProc* out, WOQContainer*, WOQStringAtom* selector, WOQStringAtom* procName, bool optional)) \
    PROC(GetParentMethod, "WOQGetParentMethodV2Proc", \
         WOQError*(WOQProc* out, WOQContainer*, WOQStringAtom* selector, WOQStringAtom* procName, bool optional)) \
    PROC(GetInstance, "WOQGetInstanceProc", void*(WOQContainer*)) \
    PROC(NGetInstance, "WOQNGetInstanceProc", void*(WOQContainer*, const char* className)) \
    PROC(GetSignature, "WOQGetSignatureProc", const char*(WOQContainer*)) \
    PROC(DebugGetRefCountAddr, "WOQGetRefCountAddrProc", const std::atomic<int>*(WOQContainer*)) \
    PROC(GetOffsetToPrimaryInstance, "WOQGetOffsetToPrimaryInstProc", std::int32_t())
WOQ_DECLARE_SUITE(WOQContainerProcs, "WOQContainerInterface", WOQ_CONTAINER_PROCS);

/// The atoms that an error answers stay its own: add a reference to keep one longer.
#define WOQ_ERROR_PROCS(PROC) \
    PROC(NewError, "WOQNewErrorProc", \
         WOQError*(const char* message, const char* component, std::uint32_t id, void* info, WOQReleaseProc)) \
    PROC(GetCoreError, "WOQGetCoreErrorProc", WOQError*(WOQCoreError)) \
    PROC(AddRef, "WOQErrorAddRefProcV2", void(WOQError*)) \
    PROC(Release, "WOQErrorReleaseProc", void(WOQError*)) \
    PROC(GetErrorMessage, "WOQErrorGetMessageProc", WOQStringAtom*(WOQError*)) \
    PROC(GetComponent, "WOQErrorGetComponentProc", WOQStringAtom*(WOQError*)) \
    PROC(GetID, "WOQErrorGetIDProc", std::uint32_t(WOQError*)) \
    PROC(GetErrorInfo, "WOQGetErrorInfoProc", void*(WOQError*))
WOQ_DECLARE_SUITE(WOQErrorProcs, "WOQErrorInterface", WOQ_ERROR_PROCS);

/// Atoms are interned: equal texts have the same text pointer.
#define WOQ_STRING_PROCS(PROC) \
    PROC(NewStringAtom, "WOQNewStringAtomProc", WOQStringAtom*(const char* text)) \
    PROC(DeleteStringAtom, "WOQDeleteStringAtomProc", void(WOQStringAtom*)) \
    PROC(GetCString, "WOQGetCStringProc", const char*(WOQStringAtom*)) \
    PROC(AddRef, "WOQAddRefStringAtomProc", void(WOQStringAtom*))
WOQ_DECLARE_SUITE(WOQStringProcs, "WOQStringInterface", WOQ_STRING_PROCS);

#define WOQ_MEMORY_PROCS(PROC) \
    PROC(Alloc, "WOQMemAllocProc", void*(std::size_t size)) \
    PROC(Realloc, "WOQMemReallocProc", void*(void* block, std::size_t size)) \
    PROC(Free, "WOQMemFreeProc", void(void* block)) \
    PROC(GetBlockSize, "WOQMemGetBlockSizeProc", std::size_t(void* block))
WOQ_DECLARE_SUITE(WOQMemoryProcs, "WOQMemoryInterface", WOQ_MEMORY_PROCS);

/// A buffer wraps `memory` or, given none, allocates its own. At its end it releases the memory and then `owner`, each
/// if it was given a procedure for it. `DeleteUnowned` ends a buffer that was never shared, and releases neither.
#define WOQ_SHARED_BUFFER_PROCS(PROC) \
    PROC(NewBuffer, "WOQSharedBuffNewBufferV3Proc", \
         WOQSharedBuffer*(std::size_t size, void* memory, WOQReleaseProc, void* owner, WOQReleaseProc releaseOwner)) \
    PROC(DeleteUnowned, "WOQSharedBuffDelUnownedProc", void(WOQSharedBuffer*)) \
    PROC(AddRef, "WOQSharedBuffAddRefProc", void(WOQSharedBuffer*)) \
    PROC(Release, "WOQSharedBuffReleaseProc", void(WOQSharedBuffer*)) \
    PROC(GetBuffer, "WOQSharedBuffGetBufferProc", void*(WOQSharedBuffer*)) \
    PROC(GetSize, "WOQSharedBuffGetSizeProc", std::size_t(WOQSharedBuffer*))
WOQ_DECLARE_SUITE(WOQSharedBufferProcs, "WOQSharedBuffInterface", WOQ_SHARED_BUFFER_PROCS);
// clang-format on
