#pragma once

#include "hostlib/object_model/Ids.h"

/// The classes of the tools that the reference host brings. Each is also what the tool registry and the tracker
/// registry key their records by; the selection tool is the default tool of the layout tool type, so its class is
/// that type's number.
namespace host_tools {

inline constexpr ClassID kSelectionTool{118800};
inline constexpr ClassID kFrameTool{2309};
inline constexpr ClassID kTypeTool{119555};
inline constexpr ClassID kHandTool{30302};
inline constexpr ClassID kZoomTool{30303};
/// The selection tool of the touch workspace's tool bar: it selects as the selection tool does, and has no key or
/// toolbox button of its own.
inline constexpr ClassID kTouchSelectionTool{118862};

} // namespace host_tools
