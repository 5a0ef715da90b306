/*
 * Hooks two callbacks into the application's menus at startup and takes them out at shutdown. One
 * tells whether an item is hidden, the other its colour. Both are static and keep nothing between
 * calls: they look up the workspace's set afresh and ask it by path for a submenu and by action ID
 * for an action.
 */
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"

namespace {

/// Makes the application's menus show the workspace's menu set: what it hides is left out, and what it colours is
/// drawn in that colour. The set is read each time a menu is shown, so a change applies to the next menu opened.
class MenuSetOnMenus final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return;
        filter_ = application->menus.AddFilter(&IsHidden);
        coloring_ = application->menus.AddColoring(&ColorOf);
    }

    void Shutdown() override
    {
        auto* application = ApplicationMenus::Current();
        // Zero means that Startup registered nothing. The two callbacks are added together, so the
        // filter's number speaks for both.
        if (application && filter_ != 0) {
            application->menus.RemoveFilter(filter_);
            application->menus.RemoveColoring(coloring_);
        }
        filter_ = coloring_ = 0;
    }

private:
    // Without a set in the workspace nothing is hidden. Items that are neither submenus nor
    // actions are kept in any case.
    static bool IsHidden(std::string_view, const ShownMenuItem& item)
    {
        const auto set = FromWorkspace<IMenuCustomizationData>();
        if (!set)
            return false;
        if (item.kind == ShownMenuItem::Kind::kSubmenu)
            return set->IsSubMenuHidden(ZqString::Literal(item.submenu));
        return item.kind == ShownMenuItem::Kind::kAction && set->IsMenuItemHidden(item.action);
    }

    static std::optional<std::uint32_t> ColorOf(std::string_view, const ShownMenuItem& item)
    {
        const auto set = FromWorkspace<IMenuCustomizationData>();
        if (!set)
            return std::nullopt;
        // An item of another kind keeps this value. An index above kLastMenuColor is reported as
        // no colour, so the menus are not handed a number outside the colour range.
        std::uint32_t color = kNoMenuColor;
        if (item.kind == ShownMenuItem::Kind::kSubmenu)
            color = set->GetSubMenuColor(ZqString::Literal(item.submenu));
        else if (item.kind == ShownMenuItem::Kind::kAction)
            color = set->GetMenuActionColor(item.action);
        return color <= kLastMenuColor ? std::optional(color) : std::nullopt;
    }

    int filter_ = 0;
    int coloring_ = 0;
};

constexpr ImplementationOf<IStartupShutdownService> kMenuSetOnMenusImpl{"MenuSetOnMenus"};

} // namespace

REGISTER_IMPLEMENTATION(MenuSetOnMenus, kMenuSetOnMenusImpl);
const BossClass kMenuSetOnMenusBoss{IdFromName<ClassID>("MenuSetOnMenusBoss"),
                                    {kMenuSetOnMenusImpl, Provides<kLazyStartupShutdownService>()}};
