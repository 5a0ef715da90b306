#pragma once

#include "platform/windows/winhttp/InternetObject.h"

#include <memory>

namespace winhttp {

/// The open handles of the process. A handle value is never given out twice, so a stale one is refused.
class HandleTable {
public:
    static HINTERNET insert(std::shared_ptr<InternetObject> object);
    /// The object of an open handle, or null with ERROR_INVALID_HANDLE.
    static std::shared_ptr<InternetObject> find(HINTERNET handle);
    /// Takes the handle out of the table; the object lives on while its notifications need it.
    static std::shared_ptr<InternetObject> take(HINTERNET handle);
};

} // namespace winhttp
