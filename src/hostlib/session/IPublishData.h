#pragma once

// What the session's workspace keeps of online publishing: where the last publish was started from, and how many
// publishes were started. The counter changes only through `kSetPublishCounterCmdBoss`.

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <string>
#include <string_view>

/// On the session's workspace: where the user started the publish that runs now ("AppBarButton", "FileMenu", ...).
class IPublishData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{113433};

    virtual void SetPublishSource(std::string_view source) = 0;
    /// Empty before any publish.
    [[nodiscard]] virtual std::string GetPublishSource() const = 0;
};

/// On the session's workspace: how many publishes the user started; 0 at first.
class IPublishCounter : public IZqUnknown {
public:
    static constexpr ZqIID kIID{113432};

    [[nodiscard]] virtual std::int32_t GetPublishCount() const = 0;
    virtual void SetPublishCount(std::int32_t count) = 0;
};

/// Sets the workspace's publish counter to the command's `IIntegerValue`.
inline constexpr ClassID kSetPublishCounterCmdBoss{113476};
