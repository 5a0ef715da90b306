/*
 * Keeps the strings that describe a border panel, moving each by-value parameter into its field to
 * save a second copy.
 */
#include "platform/lumo/app/WorkspaceBorderPanel.h"

namespace lumoworkspace::sharedui {

WorkspaceBorderPanel::WorkspaceBorderPanel(std::string first, std::string second, std::string tabType,
                                           std::u16string title)
    : first_(std::move(first))
    , second_(std::move(second))
    , tabType_(std::move(tabType))
    , title_(std::move(title))
{
}

} // namespace lumoworkspace::sharedui
