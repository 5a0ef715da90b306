#include "plugin/menus/menu_tree/api/MenuNodeID.h"

#include "hostlib/menus/ApplicationMenus.h"

#include <compare>

namespace {

/// The item that opens the menu dialog.
constexpr ActionID kCustomizeMenusAction{91229};

} // namespace

ZqString MenuNodeID::GetMenuName() const
{
    if (!IsSubMenu()) {
        const auto* application = ApplicationMenus::Current();
        return application ? ZqString::Literal(application->actions.GetName(action_)) : ZqString{};
    }
    // A menu's part of the path is its key: a context menu's name reads as its translation.
    const int32_t colon = path_.LastIndexOfWChar(u':');
    return ZqString::Key((colon == ZqString::kNotFound ? path_ : path_.Substring(colon + 1)).GetWideString());
}

bool MenuNodeID::CanCustomize() const
{
    return !IsSubMenu() || path_.IndexOfWChar(u':') != ZqString::kNotFound;
}

bool MenuNodeID::CanHide() const
{
    return CanCustomize() && action_ != kCustomizeMenusAction;
}

int MenuNodeID::Compare(const NodeIDClass& other) const
{
    const auto& theirs = static_cast<const MenuNodeID&>(other);
    if (const auto order = path_ <=> theirs.path_; std::is_neq(order))
        return std::is_lt(order) ? -1 : 1;
    return action_ < theirs.action_ ? -1 : action_ == theirs.action_ ? 0 : 1;
}
