#pragma once

#include "hostlib/commands/IData.h"
#include "hostlib/object_model/Registration.h"

// How the layout view draws while the pointer moves things: how long a drag waits before it draws its items live,
// and what the hand tool draws as grey while it scrolls. Both are session preferences, changed by their commands.

/// Milliseconds a drag waits before it draws its items in place of their outline: -1 at once, 0 never.
class IDragDelayPreference : public IData<int32_t> {
public:
    static constexpr ZqIID kIID{2110};
    static constexpr int32_t kImmediate = -1;
    static constexpr int32_t kNever = 0;
    static constexpr int32_t kDelayed = 330;
};

/// The value that the drag-delay command applies.
class IDragDelayCmdData : public IData<int32_t> {
public:
    static constexpr ZqIID kIID{2076};
};

/// What the hand tool draws as grey boxes while it scrolls. On the greeking command it carries the mode to apply.
class IGreekingPreference : public IData<int32_t> {
public:
    static constexpr ZqIID kIID{118798};
    static constexpr int32_t kNoGreeking = -1;
    static constexpr int32_t kGreekImages = 0;
    static constexpr int32_t kGreekImagesAndText = 1;
};

/// Sets the session's drag delay from its `IDragDelayCmdData`; undoable.
inline constexpr ClassID kSetDragDelayPreferenceCmdBoss{2057};
/// Sets the session's greeking mode from its `IGreekingPreference`; undoable.
inline constexpr ClassID kSetGreekingPreferenceCmdBoss{118867};
