#pragma once

/// Attribute keys that the library itself reads or writes.

namespace analytics {

inline constexpr const char* kEventGuid = "event.guid";
inline constexpr const char* kUserGuid = "event.user_guid";
inline constexpr const char* kOffline = "event.offline";
inline constexpr const char* kRequestGuid = "event.request_guid";
inline constexpr const char* kSubtype = "event.subtype";

} // namespace analytics
