/*
 * Provides global memory blocks, clipboard format numbers and a data object that serves bytes and
 * files from memory. GetData copies its content into a new block or drop, which the receiver gives
 * back through ReleaseStgMedium. ReadBytes and ReadFiles do that whole round for any IDataObject:
 * get the medium, copy out what it holds, release it.
 */
#include "platform/windows/input/Ole.h"

#include "platform/lumo/core/Unicode.h"
#include "platform/windows/input/DroppedFiles.h"

#include <cstring>
#include <memory>

namespace {

/// Blocks of global memory. Handles are never reused, so a stale one is refused.
struct GlobalTable {
    std::map<HGLOBAL, std::vector<std::byte>> blocks;
    std::uintptr_t next = 0x6000;
} globals;

// Names keep their number for as long as the program runs: the first gets 0xC000, the same name
// again 0xC000, the next new one 0xC001.
struct FormatTable {
    std::map<std::u16string, UINT> byName;
    UINT next = 0xC000;
} formats;

std::vector<std::byte>* FindBlock(HGLOBAL memory)
{
    const auto found = globals.blocks.find(memory);
    return found == globals.blocks.end() ? nullptr : &found->second;
}

// `tymed` is a set of bits, so a request that allows other media besides memory also passes. One
// for a particular target device does not.
bool IsContentInMemory(const FORMATETC* format)
{
    return format->dwAspect == DVASPECT_CONTENT && (format->tymed & TYMED_HGLOBAL) && !format->ptd;
}

} // namespace

// The flags are ignored: a block is zero-filled whatever they say, and its handle is a number to
// look up, not an address. Memory is reached through GlobalLock.
HGLOBAL GlobalAlloc(UINT, SIZE_T bytes)
{
    const auto handle = reinterpret_cast<HGLOBAL>(globals.next += 0x10);
    globals.blocks.emplace(handle, std::vector<std::byte>(bytes));
    return handle;
}

// Locks are not counted. The pointer stays valid until GlobalFree, whether or not GlobalUnlock is
// called.
void* GlobalLock(HGLOBAL memory)
{
    auto* block = FindBlock(memory);
    if (!block)
        return nullptr;
    // An empty block still locks to somewhere that is not null.
    if (block->empty())
        block->reserve(1);
    return block->data() ? block->data() : reinterpret_cast<void*>(block);
}

BOOL GlobalUnlock(HGLOBAL memory)
{
    return FindBlock(memory) ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL memory)
{
    const auto* block = FindBlock(memory);
    return block ? block->size() : 0;
}

// Null means success; an unknown handle comes back unchanged.
HGLOBAL GlobalFree(HGLOBAL memory)
{
    return globals.blocks.erase(memory) ? nullptr : memory;
}

UINT RegisterClipboardFormatW(LPCWSTR name)
{
    if (!name || !*name)
        return 0;
    const auto [found, added] = formats.byName.try_emplace(name, formats.next);
    if (added)
        ++formats.next;
    return found->second;
}

void ReleaseStgMedium(STGMEDIUM* medium)
{
    if (!medium)
        return;
    // A medium with an owner is left to that owner, and its handle is not freed here.
    if (medium->pUnkForRelease)
        medium->pUnkForRelease->Release();
    else if (medium->tymed == TYMED_HGLOBAL && GlobalFree(medium->hGlobal))
        // Not a block: the medium of CF_HDROP is the drop itself.
        DragFinish(static_cast<HDROP>(medium->hGlobal));
    *medium = STGMEDIUM{};
}

namespace windows {

HRESULT MemoryDataObject::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDataObject) {
        *object = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG MemoryDataObject::Release()
{
    // The count is kept in a local, as the member is gone after the delete.
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT MemoryDataObject::QueryGetData(const FORMATETC* format)
{
    if (!format)
        return E_INVALIDARG;
    // Files are kept apart from the byte formats, so CF_HDROP is offered only when there are some.
    // The format is judged before the medium, which decides the error a caller sees.
    const bool has = format->cfFormat == CF_HDROP ? !files_.empty() : bytes_.contains(format->cfFormat);
    if (!has)
        return DV_E_FORMATETC;
    return IsContentInMemory(format) ? S_OK : DV_E_TYMED;
}

HRESULT MemoryDataObject::GetData(const FORMATETC* format, STGMEDIUM* medium)
{
    if (!medium)
        return E_INVALIDARG;
    // Also catches a null format. On failure the medium is not written, so there is nothing to
    // release.
    if (const HRESULT result = QueryGetData(format); result != S_OK)
        return result;
    medium->tymed = TYMED_HGLOBAL;
    medium->pUnkForRelease = nullptr;
    if (format->cfFormat == CF_HDROP) {
        medium->hGlobal = CreateDrop(files_, {});
        return S_OK;
    }
    const std::string& bytes = bytes_.at(format->cfFormat);
    medium->hGlobal = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!bytes.empty())
        std::memcpy(GlobalLock(medium->hGlobal), bytes.data(), bytes.size());
    GlobalUnlock(medium->hGlobal);
    return S_OK;
}

// An empty content still succeeds with an empty string, as GlobalLock gives a pointer even for an
// empty block. If GetData fails, `bytes` keeps what it had.
bool ReadBytes(IDataObject& data, CLIPFORMAT format, std::string& bytes)
{
    const FORMATETC wanted{format};
    STGMEDIUM medium;
    if (data.GetData(&wanted, &medium) != S_OK)
        return false;
    const bool ok = medium.tymed == TYMED_HGLOBAL && GlobalLock(medium.hGlobal);
    if (ok) {
        const auto* begin = static_cast<const char*>(GlobalLock(medium.hGlobal));
        bytes.assign(begin, GlobalSize(medium.hGlobal));
        GlobalUnlock(medium.hGlobal);
    }
    // Released even when the medium was of no use, since a successful GetData hands it over.
    ReleaseStgMedium(&medium);
    return ok;
}

std::vector<std::filesystem::path> ReadFiles(IDataObject& data)
{
    const FORMATETC wanted{CF_HDROP};
    STGMEDIUM medium;
    if (data.GetData(&wanted, &medium) != S_OK)
        return {};
    // The paths are copied out first, because releasing the medium finishes the drop.
    auto files = DroppedPaths(static_cast<HDROP>(medium.hGlobal));
    ReleaseStgMedium(&medium);
    return files;
}

} // namespace windows
