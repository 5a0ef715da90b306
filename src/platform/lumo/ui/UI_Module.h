#pragma once

#include <string_view>

namespace lumoui::ui {

/// A framework library that the application brings up through the node manager; each library gives its own record
/// from `ModuleInfo::Get()`.
struct UI_Module {
    std::string_view name;
};

} // namespace lumoui::ui
