#pragma once

#include "platform/windows/core/Types.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// The object model that OLE data exchange speaks: interfaces named by GUIDs, counted references, data objects that
/// render their data in a clipboard format on request, and global memory to carry it.

struct GUID {
    DWORD Data1 = 0;
    WORD Data2 = 0;
    WORD Data3 = 0;
    BYTE Data4[8] = {};

    friend bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using REFIID = const IID&;
using ULONG = std::uint32_t;

inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT DV_E_FORMATETC = static_cast<HRESULT>(0x80040064);
inline constexpr HRESULT DV_E_TYMED = static_cast<HRESULT>(0x80040069);

inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDataObject{0x0000010E, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDropSource{0x00000121, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDropTarget{0x00000122, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

// Global memory: a movable block that a data object hands over and the receiver frees.

using HGLOBAL = HANDLE;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);
/// Null when it was freed; the memory itself on a stale handle.
HGLOBAL GlobalFree(HGLOBAL memory);

// Clipboard formats: the standard ones, and those registered by name, numbered from 0xC000.

using CLIPFORMAT = WORD;
inline constexpr CLIPFORMAT CF_UNICODETEXT = 13;
inline constexpr CLIPFORMAT CF_HDROP = 15;
/// The same name gives the same number for as long as the program runs; an empty name gives 0.
UINT RegisterClipboardFormatW(LPCWSTR name);

inline constexpr DWORD DVASPECT_CONTENT = 1;
inline constexpr DWORD TYMED_NULL = 0;
inline constexpr DWORD TYMED_HGLOBAL = 1;

/// What a receiver asks a data object for. Only the content aspect, rendered in global memory, exists here; the
/// target device is always null.
struct FORMATETC {
    CLIPFORMAT cfFormat = 0;
    void* ptd = nullptr;
    DWORD dwAspect = DVASPECT_CONTENT;
    LONG lindex = -1;
    DWORD tymed = TYMED_HGLOBAL;
};

/// Rendered data. For CF_HDROP the memory is an HDROP. `pUnkForRelease`, when set, is released in place of freeing.
struct STGMEDIUM {
    DWORD tymed = TYMED_NULL;
    HGLOBAL hGlobal = nullptr;
    IUnknown* pUnkForRelease = nullptr;
};
void ReleaseStgMedium(STGMEDIUM* medium);

/// Data to exchange. Only the calls that a drop needs: whether a format is there, and its data.
class IDataObject : public IUnknown {
public:
    virtual HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) = 0;
    /// S_OK when the data is there in that format, DV_E_FORMATETC or DV_E_TYMED when not.
    virtual HRESULT QueryGetData(const FORMATETC* format) = 0;

protected:
    ~IDataObject() = default;
};

namespace windows {

/// A data object that holds its data in memory: bytes by format, and files as CF_HDROP. It starts with one reference.
class MemoryDataObject final : public IDataObject {
public:
    MemoryDataObject() = default;

    void SetBytes(CLIPFORMAT format, std::string bytes) { bytes_[format] = std::move(bytes); }
    void SetFiles(std::vector<std::filesystem::path> files) { files_ = std::move(files); }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override;
    HRESULT GetData(const FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT QueryGetData(const FORMATETC* format) override;

private:
    ~MemoryDataObject() = default;

    ULONG references_ = 1;
    std::map<CLIPFORMAT, std::string> bytes_;
    std::vector<std::filesystem::path> files_;
};

/// The bytes of a format from a data object; empty when it has none.
[[nodiscard]] bool ReadBytes(IDataObject& data, CLIPFORMAT format, std::string& bytes);
/// The files that a data object carries as CF_HDROP; empty when none.
[[nodiscard]] std::vector<std::filesystem::path> ReadFiles(IDataObject& data);

} // namespace windows
