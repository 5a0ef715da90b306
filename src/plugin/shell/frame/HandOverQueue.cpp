#include "plugin/shell/frame/api/HandOverQueue.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/windows/sharing/SharedMemory.h"

#include <algorithm>

HandOverQueue::HandOverQueue(DWORD access, Handler handler)
    : access_(access)
    , handler_(std::move(handler))
{
}

HandOverQueue::~HandOverQueue()
{
    for (const HANDLE mapping : mappings_)
        windows::CloseFileMapping(mapping);
}

std::u16string_view HandOverQueue::TextOfView(const void* view)
{
    MEMORY_BASIC_INFORMATION info;
    if (!view || VirtualQuery(view, &info, sizeof info) == 0)
        return {};
    // The other process chose the content: a text without its NUL ends where the mapping does.
    const auto* text = static_cast<const char16_t*>(view);
    const auto* end = text + info.RegionSize / sizeof(char16_t);
    return {text, static_cast<size_t>(std::find(text, end, u'\0') - text)};
}

void HandOverQueue::Receive(std::u16string_view mappingName)
{
    const std::u16string name(mappingName);
    const HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, name.c_str());
    ASSERT_MSG(lumocore::threads::CurrentThreadIsMainThread(), "Should be called in Main Thread\n");
    if (!mapping)
        return;
    mappings_.push_back(mapping);
    // A hand-over that arrives while the handler runs a loop of its own waits for the drain further up.
    if (mappings_.size() == 1)
        Drain();
}

void HandOverQueue::Drain()
{
    while (!mappings_.empty()) {
        const HANDLE mapping = mappings_.front();
        if (const void* view = MapViewOfFile(mapping, access_, 0, 0, 0)) {
            handler_(TextOfView(view));
            UnmapViewOfFile(view);
        }
        windows::CloseFileMapping(mapping);
        mappings_.pop_front();
    }
}
