#pragma once

// What the host's script objects share: the scope of their factories, and how a member refuses what it is given.

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/String.h"

#include <cstdint>

class ZqString;

namespace JqCore {
class LiveComponent;
}

namespace script_members {

/// The factories of the host's own classes, such as File, register in this category; the engine "main" reaches
/// them and those of the interface library.
inline constexpr std::uint32_t kScopeHost = 0x00020000;
inline constexpr std::uint32_t kMainEngineScope = JqCore::kScopeInterface | kScopeHost;

/// The flags of a read-only property, a read/write property and a method of a host table.
inline constexpr std::uint32_t kReadOnly = JqCore::MemberFlags(JqCore::kKindReadOnly | JqCore::kFlagDeclared, 0xFF);
inline constexpr std::uint32_t kReadWrite = JqCore::MemberFlags(JqCore::kKindReadWrite | JqCore::kFlagDeclared, 0xFF);
inline constexpr std::uint32_t kMethod = JqCore::MemberFlags(JqCore::kKindMethod | JqCore::kFlagDeclared, 0xFF);

/// Ends a member with a message of its own, which the script's error carries as it stands.
int Refuse(JqCore::Error* error, const JqCore::String& message);
/// Ends a member with a core code that names the member.
int Refuse(JqCore::Error* error, int code, const char* member);

/// The member that every host object has: `constructor`, whose `name` is the object's class, "TextFrame" or
/// "Document", as scripts tell objects apart. One component serves every object.
[[nodiscard]] JqCore::LiveComponent& ConstructorMember();

[[nodiscard]] JqCore::String ToScript(const ZqString& text);
[[nodiscard]] ZqString FromScript(const JqCore::String& text);

} // namespace script_members
