/*
 * Implements the Windows calls for shared file mappings on POSIX shared memory, or on an anonymous
 * memory file when there is no name. Each mapping starts with a header that holds its size, its
 * name and a count of open handles in all processes; views begin after it. Creating and opening
 * yield a Mapping, which Add files in the local table under a new handle for MapViewOfFile to
 * find. CloseFileMapping takes it out again, and Release lowers the shared count. Views are
 * tracked by address, apart from the handles.
 */
#include "platform/windows/sharing/SharedMemory.h"

#include "platform/lumo/core/Unicode.h"
#include "platform/windows/system/System.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The first page of every mapping, before the bytes that its views show.
struct Header {
    std::atomic<std::uint64_t> magic; ///< Set last by the creator, once the rest is there.
    std::uint64_t size;
    std::atomic<std::uint32_t> handles; ///< In all processes; the last to close removes the name.
    // Needed because the stored name has a zero inside, between the scope and the name proper.
    std::uint32_t nameLength;
    char name[1024];
};

constexpr std::uint64_t kMagic = 0x70614d6e6f726631; // "1fronMap"
// Bounds the wait for a busy name, should the process that holds it up never finish.
constexpr int kAttempts = 1000;

std::size_t HeaderSize()
{
    // mmap takes only offsets that are multiples of the page size, and views start right after the
    // header. With pages of 4096 bytes the result is 4096, as Header itself is smaller.
    static const auto size = std::max<std::size_t>(sizeof(Header), sysconf(_SC_PAGESIZE));
    return size;
}

// Does not close itself: copies share one descriptor and one place in the header's count, so
// Release must run once for each mapping opened.
struct Mapping {
    int descriptor = -1;
    Header* header = nullptr;
    std::uint64_t size = 0;
    std::string systemName; ///< Empty for a mapping without a name.
    bool writable = true;
};

struct View {
    std::size_t length;
};

struct MappingTable {
    std::mutex mutex;
    std::map<HANDLE, Mapping> mappings;
    std::map<const std::byte*, View> views;
    // Raised before use, so the first handle is 0x6D10 and the next 0x6D20; numbers of closed
    // handles are not handed out again.
    std::uintptr_t next = 0x6D00;
    std::string scope;
} table;

HANDLE Fail(DWORD error)
{
    SetLastError(error);
    return nullptr;
}

DWORD ErrorOf(int error)
{
    switch (error) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOMEM:
    case ENOSPC:
    case EFBIG:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

/// One name for each user: a hash, so that no character of the name reaches the file system.
std::string SystemNameOf(const std::string& name)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    // `unsigned char` keeps bytes above 0x7F from being sign-extended. Different names may still
    // share a hash, which OpenExisting settles by the name in the header.
    for (const unsigned char c : name)
        hash = (hash ^ c) * 0x100000001b3;
    char text[64];
    std::snprintf(text, sizeof text, "/frontis-mapping-%u-%016llx", static_cast<unsigned>(geteuid()),
                  static_cast<unsigned long long>(hash));
    return text;
}

Header* MapHeader(int descriptor)
{
    // Writable even for a mapping opened for reading, because opening and closing change the count
    // in the header.
    void* header = mmap(nullptr, HeaderSize(), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    return header == MAP_FAILED ? nullptr : static_cast<Header*>(header);
}

HANDLE Add(Mapping mapping)
{
    const std::lock_guard lock(table.mutex);
    const auto handle = reinterpret_cast<HANDLE>(table.next += 0x10);
    table.mappings.emplace(handle, std::move(mapping));
    return handle;
}

void Release(Mapping& mapping)
{
    if (mapping.header) {
        // fetch_sub gives the value before, so 1 marks the last handle. The count reaches 0 before
        // the name is removed, and OpenExisting never raises it from 0, so nobody joins a mapping
        // on its way out.
        if (mapping.header->handles.fetch_sub(1) == 1 && !mapping.systemName.empty())
            shm_unlink(mapping.systemName.c_str());
        munmap(mapping.header, HeaderSize());
    }
    if (mapping.descriptor >= 0)
        close(mapping.descriptor);
}

/// Sets the new mapping's header up; the descriptor is sized already.
Mapping Initialize(int descriptor, std::uint64_t size, const std::string& name, std::string systemName)
{
    Mapping mapping{descriptor, MapHeader(descriptor), size, std::move(systemName), true};
    if (!mapping.header)
        return mapping;
    mapping.header->size = size;
    mapping.header->handles = 1;
    mapping.header->nameLength = static_cast<std::uint32_t>(name.size());
    std::memcpy(mapping.header->name, name.data(), name.size());
    // Release pairs with the acquire in OpenExisting: whoever sees the magic value also sees the
    // fields written above.
    mapping.header->magic.store(kMagic, std::memory_order_release);
    return mapping;
}

enum class Opened { Yes, Missing, Busy, Refused };

/// Opens a mapping of this user's by its name. Busy while another process creates or removes it.
Opened OpenExisting(const std::string& name, bool writable, Mapping& mapping)
{
    const auto systemName = SystemNameOf(name);
    const int descriptor = shm_open(systemName.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (descriptor < 0) {
        const auto error = errno;
        SetLastError(ErrorOf(error));
        return error == ENOENT ? Opened::Missing : Opened::Refused;
    }
    struct stat status;
    // Another user's mapping, or one that others could write, may hold anything.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()
        || (status.st_mode & (S_IWGRP | S_IWOTH))) {
        close(descriptor);
        SetLastError(ERROR_ACCESS_DENIED);
        return Opened::Refused;
    }
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    // shm_open creates the file with size 0; until the creator's ftruncate there is no header to
    // map.
    if (fileSize < HeaderSize()) {
        close(descriptor);
        SetLastError(ERROR_FILE_NOT_FOUND);
        return Opened::Busy; // Not sized yet.
    }
    auto* header = MapHeader(descriptor);
    if (!header) {
        close(descriptor);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return Opened::Refused;
    }
    const auto fail = [&](Opened result, DWORD error) {
        munmap(header, HeaderSize());
        close(descriptor);
        SetLastError(error);
        return result;
    };
    if (header->magic.load(std::memory_order_acquire) != kMagic)
        return fail(Opened::Busy, ERROR_FILE_NOT_FOUND);
    if (header->nameLength != name.size() || std::memcmp(header->name, name.data(), name.size()) != 0)
        return fail(Opened::Refused, ERROR_ACCESS_DENIED); // Another name with the same hash.
    // A plain increment could revive a mapping whose last holder is about to unlink it.
    // compare_exchange_weak reloads `handles` when it fails, so 0 is checked again on each round.
    auto handles = header->handles.load();
    do {
        if (handles == 0)
            return fail(Opened::Busy, ERROR_FILE_NOT_FOUND); // Its last holder is removing it.
    } while (!header->handles.compare_exchange_weak(handles, handles + 1));
    // The header is not trusted to tell the size: a view never reaches past the end of the file.
    mapping = Mapping{descriptor, header, std::min(header->size, fileSize - HeaderSize()), systemName, writable};
    return Opened::Yes;
}

HANDLE CreateUnnamed(std::uint64_t size)
{
    const int descriptor = memfd_create("frontis-mapping", MFD_CLOEXEC);
    if (descriptor < 0)
        return Fail(ErrorOf(errno));
    if (ftruncate(descriptor, static_cast<off_t>(HeaderSize() + size)) != 0) {
        const auto error = errno;
        close(descriptor);
        return Fail(ErrorOf(error));
    }
    auto mapping = Initialize(descriptor, size, {}, {});
    if (!mapping.header) {
        close(descriptor);
        return Fail(ERROR_NOT_ENOUGH_MEMORY);
    }
    SetLastError(ERROR_SUCCESS);
    return Add(std::move(mapping));
}

/// Creates the name, or opens it if it is there; none when it is neither.
HANDLE CreateNamed(const std::string& name, std::uint64_t size)
{
    const auto systemName = SystemNameOf(name);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // O_EXCL lets a single process create the name; the others get EEXIST and open what it
        // made. The mode leaves out group and others, as OpenExisting refuses a file that they
        // could write.
        const int descriptor = shm_open(systemName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0) {
            if (ftruncate(descriptor, static_cast<off_t>(HeaderSize() + size)) != 0) {
                const auto error = errno;
                close(descriptor);
                // Otherwise the unfinished name would stay and look busy to whoever tries it next.
                shm_unlink(systemName.c_str());
                return Fail(ErrorOf(error));
            }
            auto mapping = Initialize(descriptor, size, name, systemName);
            if (!mapping.header) {
                close(descriptor);
                shm_unlink(systemName.c_str());
                return Fail(ERROR_NOT_ENOUGH_MEMORY);
            }
            SetLastError(ERROR_SUCCESS);
            return Add(std::move(mapping));
        }
        if (errno != EEXIST)
            return Fail(ErrorOf(errno));
        Mapping existing;
        const auto opened = OpenExisting(name, true, existing);
        if (opened == Opened::Refused)
            return nullptr;
        // A mapping that was missing or busy has just been removed or is being made: try again.
        if (opened == Opened::Yes) {
            // The handle is valid all the same, and the mapping keeps its own size, whatever
            // `size` asked for.
            SetLastError(ERROR_ALREADY_EXISTS);
            return Add(std::move(existing));
        }
        sched_yield();
    }
    return Fail(ERROR_ACCESS_DENIED);
}

/// The name as the system knows it: within its scope.
std::optional<std::string> NameOf(LPCWSTR name)
{
    const auto utf8 = lumocore::ToUTF8(name);
    if (utf8.empty())
        return {};
    std::string scoped;
    {
        const std::lock_guard lock(table.mutex);
        scoped = table.scope;
    }
    // The zero keeps scope and name apart: scope "ab" with "c" and scope "a" with "bc" would
    // otherwise be one name.
    scoped += '\0';
    scoped += utf8;
    // Must fit the header's field: a scope of 10 bytes leaves 1013 for the name in UTF-8.
    if (scoped.size() > sizeof(Header::name))
        return {};
    return scoped;
}

} // namespace

HANDLE CreateFileMappingW(HANDLE file, void* /*security*/, DWORD protection, DWORD sizeHigh, DWORD sizeLow,
                          LPCWSTR name)
{
    const auto size = std::uint64_t{sizeHigh} << 32 | sizeLow;
    // Only new memory for reading and writing is offered, not files; flags above the low byte of
    // `protection` are ignored.
    if (file != INVALID_HANDLE_VALUE || (protection & 0xFF) != PAGE_READWRITE || size == 0)
        return Fail(ERROR_INVALID_PARAMETER);
    if (!name)
        return CreateUnnamed(size);
    const auto utf8 = NameOf(name);
    if (!utf8)
        return Fail(ERROR_INVALID_PARAMETER);
    return CreateNamed(*utf8, size);
}

HANDLE OpenFileMappingW(DWORD access, BOOL /*inherit*/, LPCWSTR name)
{
    const auto utf8 = name ? NameOf(name) : std::nullopt;
    if (!utf8)
        return Fail(ERROR_INVALID_PARAMETER);
    const bool writable = (access & FILE_MAP_WRITE) != 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Mapping mapping;
        switch (OpenExisting(*utf8, writable, mapping)) {
        case Opened::Yes:
            SetLastError(ERROR_SUCCESS);
            return Add(std::move(mapping));
        case Opened::Missing:
        case Opened::Refused:
            return nullptr;
        case Opened::Busy:
            sched_yield();
        }
    }
    return Fail(ERROR_FILE_NOT_FOUND);
}

void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T size)
{
    // Held until the view is listed, so that another thread cannot close the descriptor in
    // between.
    const std::lock_guard lock(table.mutex);
    const auto found = table.mappings.find(mapping);
    if (found == table.mappings.end())
        return Fail(ERROR_INVALID_HANDLE);
    const auto& source = found->second;
    const bool write = (access & FILE_MAP_WRITE) != 0;
    if (write && !source.writable)
        return Fail(ERROR_ACCESS_DENIED);
    const auto offset = std::uint64_t{offsetHigh} << 32 | offsetLow;
    if (offset % HeaderSize() != 0 || offset >= source.size)
        return Fail(ERROR_INVALID_PARAMETER);
    const auto length = size == 0 ? source.size - offset : std::uint64_t{size};
    // Written as a subtraction, since offset + length could overflow. In a mapping of 10000 bytes
    // at offset 4096, a size of 0 gives 5904 and a size of 6000 is refused.
    if (length > source.size - offset)
        return Fail(ERROR_INVALID_PARAMETER);
    void* view = mmap(nullptr, length, write ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, source.descriptor,
                      static_cast<off_t>(HeaderSize() + offset));
    if (view == MAP_FAILED)
        return Fail(ErrorOf(errno));
    table.views.emplace(static_cast<const std::byte*>(view), View{length});
    SetLastError(ERROR_SUCCESS);
    return view;
}

BOOL UnmapViewOfFile(const void* view)
{
    const std::lock_guard lock(table.mutex);
    const auto found = table.views.find(static_cast<const std::byte*>(view));
    if (found == table.views.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    munmap(const_cast<void*>(view), found->second.length);
    // Still under the lock: once unmapped, the address may be given to a new view, whose entry
    // must not meet the old one.
    table.views.erase(found);
    return TRUE;
}

SIZE_T VirtualQuery(const void* view, MEMORY_BASIC_INFORMATION* info, SIZE_T infoSize)
{
    if (!info || infoSize < sizeof(MEMORY_BASIC_INFORMATION))
        return 0;
    const std::lock_guard lock(table.mutex);
    const auto* address = static_cast<const std::byte*>(view);
    // upper_bound finds the first view that starts after the address, so the one before it is the
    // only candidate. For a view at 0x10000 of length 0x2000, 0x11FFF lies inside and 0x12000 does
    // not.
    auto found = table.views.upper_bound(address);
    if (found == table.views.begin())
        return 0;
    --found;
    if (address >= found->first + found->second.length)
        return 0;
    info->BaseAddress = const_cast<std::byte*>(found->first);
    info->RegionSize = found->second.length;
    return sizeof(MEMORY_BASIC_INFORMATION);
}

namespace windows {

bool CloseFileMapping(HANDLE mapping)
{
    Mapping closing;
    {
        const std::lock_guard lock(table.mutex);
        const auto found = table.mappings.find(mapping);
        if (found == table.mappings.end())
            return false;
        closing = std::move(found->second);
        // Taken out under the lock, so a second close of the same handle finds nothing and the
        // shared count drops once.
        table.mappings.erase(found);
    }
    // Views that are still mapped keep their pages.
    Release(closing);
    return true;
}

void ScopeMappingNames(std::string_view scope)
{
    const std::lock_guard lock(table.mutex);
    // Applies to names looked up from now on; mappings already open keep theirs. Processes meet
    // only under the same scope.
    table.scope = scope;
}

} // namespace windows
