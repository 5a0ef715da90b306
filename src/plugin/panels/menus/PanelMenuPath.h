#pragma once

#include "hostlib/base/ZqString.h"

#include <cstdint>

/// Takes menu paths apart: ":"-separated components, the first naming the menu bar or a pop-up menu, as in
/// "Main:&Window:TypeSubmenu". A trailing ":" names a sub-menu and is not a component of its own.
namespace PanelMenuPath {

[[nodiscard]] std::int32_t CountComponents(const ZqString& path);
/// Everything before the last component; empty for a path of one component.
[[nodiscard]] ZqString Parent(const ZqString& path);
[[nodiscard]] ZqString LastComponent(const ZqString& path);

} // namespace PanelMenuPath
