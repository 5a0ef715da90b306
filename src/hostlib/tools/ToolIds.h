#pragma once

#include "hostlib/object_model/Ids.h"

/// The numbers by which host and plug-in speak of tools.
namespace tool_ids {

/// The tool type of the layout view's tools, and the class of that type's default tool.
inline constexpr ClassID kLayoutToolType{118800};
/// The set-tool command; also the change that a tool switch announces.
inline constexpr ClassID kSetToolCmdBoss{321};
/// The protocol of tool changes on the tool manager's subject.
inline constexpr ZqIID kToolChangeProtocol{296};
/// The service of those that register tools from tool-definition resources.
inline constexpr ServiceID kToolRegisterService{269};

} // namespace tool_ids
