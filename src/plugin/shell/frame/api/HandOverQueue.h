#pragma once

#include "platform/windows/core/Types.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

/// Text that a second launch of the application hands to this one: it writes the text into named shared memory and
/// posts a message whose lParam numbers the mapping. The queue takes each mapping in the order of arrival and gives
/// its text to a handler, also when the handler runs a message loop in which more arrive.
class HandOverQueue {
public:
    using Handler = std::function<void(std::u16string_view text)>;

    /// `access` is how each view is mapped, FILE_MAP_WRITE or FILE_MAP_READ.
    HandOverQueue(DWORD access, Handler handler);
    ~HandOverQueue();

    HandOverQueue(const HandOverQueue&) = delete;
    HandOverQueue& operator=(const HandOverQueue&) = delete;

    /// Opens the mapping of that name and queues it; a name that cannot be opened, or is another user's, is dropped.
    /// Handles what is queued unless a call further up the stack already does.
    void Receive(std::u16string_view mappingName);

    /// The text that a view holds: up to its first NUL, and never past the end of the mapping.
    [[nodiscard]] static std::u16string_view TextOfView(const void* view);

private:
    void Drain();

    DWORD access_;
    Handler handler_;
    std::deque<HANDLE> mappings_;
};
