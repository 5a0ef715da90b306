#pragma once

#include "platform/lumo/ui/UI_Node.h"

#include <string>
#include <string_view>

namespace lumoworkspace::workspace {

using lumocore::IntrusivePtr;
using lumocore::WeakPtr;

/// Makes the panels of one tab type, when a workspace lays a tab of that type out.
class TabCreator : public lumocore::utility::RefCountedObject {
public:
    explicit TabCreator(std::string tabType)
        : tabType_(std::move(tabType))
    {
    }

    [[nodiscard]] const std::string& GetTabType() const { return tabType_; }

    /// `first` and `second` are the workspace's identifiers of the tab. Leaves `panel` null when none is made.
    virtual void CreateTab(IntrusivePtr<lumoui::ui::UI_Node>& panel, std::string_view first,
                           std::string_view second) = 0;

private:
    std::string tabType_;
};

} // namespace lumoworkspace::workspace
