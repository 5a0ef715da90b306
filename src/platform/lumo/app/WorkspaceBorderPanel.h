#pragma once

#include "platform/lumo/app/TouchContainer.h"
#include "platform/lumo/ui/UI_Node.h"

#include <string>

namespace lumoworkspace::sharedui {

using lumocore::IntrusivePtr;
using lumocore::WeakPtr;

/// The panel that a workspace puts around the edge of a window, for one tab.
class WorkspaceBorderPanel : public lumoui::ui::UI_Node {
public:
    WorkspaceBorderPanel(std::string first, std::string second, std::string tabType, std::u16string title);

    [[nodiscard]] const std::string& GetTabType() const { return tabType_; }
    [[nodiscard]] const std::u16string& GetTitle() const { return title_; }

private:
    std::string first_;
    std::string second_;
    std::string tabType_;
    std::u16string title_;
};

} // namespace lumoworkspace::sharedui
