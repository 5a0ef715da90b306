/*
 * Counts the scopes that are using a module's resource file, in a state they share by reference;
 * replacing the file asserts that the count is zero.
 */
#pragma once

#include "hostlib/base/TyFile.h"
#include "platform/lumo/core/Assertions.h"

struct ResourceFileInfo {
    TyFile file;
    std::int16_t openCount = 0;
};

/// Keeps a module's resource file open for its scope. Each module provides the state.
class WBaseResourceAccess {
public:
    explicit WBaseResourceAccess(ResourceFileInfo& info)
        : info_(info)
    {
        ++info_.openCount;
    }

    ~WBaseResourceAccess()
    {
        // The count may already be zero if the state was replaced during this scope, and must not
        // go negative.
        if (info_.openCount > 0)
            --info_.openCount;
    }

    WBaseResourceAccess(const WBaseResourceAccess&) = delete;
    WBaseResourceAccess& operator=(const WBaseResourceAccess&) = delete;

    [[nodiscard]] TyFile GetResourceFile() const { return info_.file; }

    static void SetResourceFile(ResourceFileInfo& info, const TyFile& file)
    {
        ASSERT_MSG(info.openCount == 0,
                   "SetResourceFile: Cannot set a  global resource file; The current one is in use/open");
        // Assigning the whole struct also puts openCount back to 0.
        info = {file};
    }

private:
    // The state must outlive this object.
    ResourceFileInfo& info_;
};
