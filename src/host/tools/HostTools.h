#pragma once

#include "hostlib/object_model/Ids.h"

#include <span>
#include <string_view>

class ApplicationMenus;

/// The host's tools: what each is called, its key, its cursor and its icon. Each is a boss of its class in
/// `ToolClassIds.h`, registered with the tool manager from the tool-definition resource.
namespace host_tools {

struct ToolInfo {
    ClassID toolClass;
    const char16_t* name;
    /// Pressing it chooses the tool; holding it uses the tool for as long as it is held.
    char key;
    ActionID action;
    std::int32_t cursor;
    /// In the host's resources.
    const char* icon;
    /// The node id of its toolbox button.
    const char* button;
};

[[nodiscard]] std::span<const ToolInfo> All();
/// Null for a class that is no host tool.
[[nodiscard]] const ToolInfo* Find(ClassID toolClass);

/// Makes the tool of that class the active layout tool. Chosen by its key while the key is down, the switch is
/// temporary: a key held long, or used with a click, brings the tool before it back on release.
void Choose(ClassID toolClass);

/// The actions that choose the tools, with their keys, for as long as it lives.
class ToolActions {
public:
    explicit ToolActions(ApplicationMenus& application);
    ~ToolActions();
    ToolActions(const ToolActions&) = delete;
    ToolActions& operator=(const ToolActions&) = delete;

private:
    ApplicationMenus& application_;
};

} // namespace host_tools
