#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <functional>

/// The application's help: whether it can be searched now, and a search of it, answered when it has started.
class IHelpUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{38657};
    /// The object that carries them, made afresh for each use.
    static constexpr ClassID kBoss{38658};

    enum eSearchLaunchRtnCode : std::int32_t {
        kLaunched = 0,
        kOffline = 1,
        /// The user turned the search down; nothing needs saying.
        kDeclined = 2,
    };

    /// 0 while the help can be searched.
    [[nodiscard]] virtual std::int32_t GetStatus() const = 0;
    /// `done` may be called on any thread.
    virtual void LaunchHelpSearch(const ZqString& query, std::function<void(eSearchLaunchRtnCode)> done) = 0;
};
