#pragma once

#include "platform/lumo/ui/UI_Module.h"

/// The framework libraries of this folder, as the application brings them up through the node manager.
namespace nalu {

/// The application framework.
struct ModuleInfo {
    [[nodiscard]] static const lumoui::ui::UI_Module& Get()
    {
        static constexpr lumoui::ui::UI_Module kModule{"nalu"};
        return kModule;
    }
};

} // namespace nalu

namespace nalu::workspace {

/// The workspace: its main window, its tabs and their creators.
struct ModuleInfo {
    [[nodiscard]] static const lumoui::ui::UI_Module& Get()
    {
        static constexpr lumoui::ui::UI_Module kModule{"lumoworkspace"};
        return kModule;
    }
};

} // namespace nalu::workspace
