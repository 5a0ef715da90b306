#pragma once

// What scripts name objects by: the type of a script object, the version of the scripting a request speaks, and the
// request itself.

#include <compare>
#include <cstdint>

/// The type of a script object, a four-character code.
enum class ScriptID : std::uint32_t {};

inline constexpr ScriptID kInvalidScriptID{0};
/// The type of a panel's script object.
inline constexpr ScriptID c_Panel{0x43504E53};

/// The version of the scripting that a script was written for; later versions compare greater.
struct ScriptVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 its parts are compared with is an ordering, not a pointer.
    friend auto operator<=>(const ScriptVersion&, const ScriptVersion&) = default;
};

namespace ScriptInfo {

/// From this version on, names match whether their spaces are plain or non-breaking.
inline constexpr ScriptVersion kVX4ScriptVersion{4, 0};

} // namespace ScriptInfo

/// One request of a script: what it asks is answered by the rules of its version.
struct ScriptRequestContext {
    ScriptVersion version = ScriptInfo::kVX4ScriptVersion;
};
