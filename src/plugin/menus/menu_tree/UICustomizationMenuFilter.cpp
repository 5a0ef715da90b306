#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/menus/menu_tree/CachedMenuTreeStructure.h"

namespace {

constexpr ImplementationOf<ICachedMenuTreeStructure> kCachedMenuTreeStructureImpl{91265};

/// Hands every item that the application's menu manager builds to the cached menu tree, so that the menu dialog can
/// show the menus as they are. What a dynamic menu puts in while it is rebuilt (the steps of Undo) is passed by: it
/// comes and goes with the document.
class UICustomizationMenuFilter final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return;
        watcher_ = application->menus.AddWatcher(&Record);
    }

    void Shutdown() override
    {
        auto* application = ApplicationMenus::Current();
        if (application && watcher_ != 0)
            application->menus.RemoveWatcher(watcher_);
        watcher_ = 0;
    }

private:
    static void Record(ActionID action, const std::string& path, double position, bool dynamic)
    {
        if (dynamic)
            return;
        if (const auto tree = FromWorkspace<ICachedMenuTreeStructure>())
            tree->AddMenuItem(action, ZqString::Literal(path), position);
    }

    int watcher_ = 0;
};

constexpr ImplementationOf<IStartupShutdownService> kUICustomizationMenuFilterImpl{91297};

} // namespace

REGISTER_IMPLEMENTATION(CachedMenuTreeStructure, kCachedMenuTreeStructureImpl);
const AddIn kCachedMenuTreeOnWorkspace{kSessionWorkspaceBoss, {kCachedMenuTreeStructureImpl}};

REGISTER_IMPLEMENTATION(UICustomizationMenuFilter, kUICustomizationMenuFilterImpl);
const BossClass kUICustomizationMenuFilterBoss{
    IdFromName<ClassID>("UICustomizationMenuFilterBoss"),
    {kUICustomizationMenuFilterImpl, Provides<kLazyStartupShutdownService>()}};
