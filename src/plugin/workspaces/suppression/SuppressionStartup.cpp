#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/ISuppressedUI.h"

namespace {

/// Makes the application's actions and menus obey the suppression files once the interface is up: a hidden action
/// loses its menu items and cannot be performed, a disabled one is shown greyed.
class SuppressionStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return;
        application->actions.SetRestriction(&Restrict);
        filter_ = application->menus.AddFilter(&IsHidden);
    }

    void Shutdown() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application || filter_ == 0)
            return;
        application->actions.SetRestriction({});
        application->menus.RemoveFilter(filter_);
        filter_ = 0;
    }

private:
    static void Restrict(ActionID action, ActionState& state)
    {
        const auto suppressed = FromSession<ISuppressedUI>();
        if (!suppressed)
            return;
        if (suppressed->IsActionHidden(action))
            state.visible = false;
        if (suppressed->IsActionDisabled(action))
            state.enabled = false;
    }

    /// A sub-menu by its own path, an item by its menu's path and its title.
    static bool IsHidden(std::string_view menuPath, const ShownMenuItem& item)
    {
        const auto suppressed = FromSession<ISuppressedUI>();
        if (!suppressed)
            return false;
        if (item.kind == ShownMenuItem::Kind::kSubmenu)
            return suppressed->IsMenuHidden(ZqString::Literal(item.submenu));
        if (item.kind != ShownMenuItem::Kind::kAction)
            return false;
        return suppressed->IsMenuHidden(ZqString::Literal(std::string(menuPath) + ":") + ZqString::Literal(item.title));
    }

    int filter_ = 0;
};

/// Reads the suppression files before the interface is made, so that the widgets of its panels are made hidden or
/// disabled as the files say.
class SuppressedWidgetsStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto suppressed = FromSession<ISuppressedUI>())
            suppressed->Reset();
    }
    void Shutdown() override { }
};

constexpr ImplementationOf<IStartupShutdownService> kSuppressionStartupImpl{"SuppressionStartup"};
constexpr ImplementationOf<IStartupShutdownService> kSuppressedWidgetsStartupImpl{"SuppressedWidgetsStartup"};

} // namespace

REGISTER_IMPLEMENTATION(SuppressionStartup, kSuppressionStartupImpl);
REGISTER_IMPLEMENTATION(SuppressedWidgetsStartup, kSuppressedWidgetsStartupImpl);
const BossClass kSuppressedWidgetsStartupBoss{IdFromName<ClassID>("SuppressedWidgetsStartupBoss"),
                                              {kSuppressedWidgetsStartupImpl, Provides<kStartupShutdownService>()}};
const BossClass kSuppressionStartupBoss{IdFromName<ClassID>("SuppressionStartupBoss"),
                                        {kSuppressionStartupImpl, Provides<kLazyStartupShutdownService>()}};
