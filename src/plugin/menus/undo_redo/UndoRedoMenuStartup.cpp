/*
 * Ties the dynamic Undo and Redo menu to the application's lifetime: Startup makes it and hooks it
 * to the Edit menu, and Shutdown undoes both. The service holds the one lasting reference to the
 * menu object.
 */
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/menus/undo_redo/UndoRedoDynamicMenu.h"

#include <memory>

namespace {

/// Rebuilds the Undo and Redo sub-menus each time the Edit menu is about to be shown.
class UndoRedoMenuStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return;
        menu_ = std::make_shared<UndoRedoDynamicMenu>(*application);
        // The callback holds a weak reference, so it does not keep the menu object alive; once
        // that is gone, the call does nothing.
        application->menus.SetDynamicMenu("Main:&Edit", [menu = std::weak_ptr(menu_)](const std::string&) {
            if (const auto held = menu.lock())
                held->RebuildMenu();
        });
    }

    void Shutdown() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application || !menu_)
            return;
        // Unhooked first, so that no rebuild can put items back after Clear; the object goes last,
        // since Clear needs its counts.
        application->menus.SetDynamicMenu("Main:&Edit", {});
        menu_->Clear();
        menu_.reset();
    }

private:
    std::shared_ptr<UndoRedoDynamicMenu> menu_;
};

constexpr ImplementationOf<IStartupShutdownService> kUndoRedoMenuStartupImpl{91235};

} // namespace

REGISTER_IMPLEMENTATION(UndoRedoMenuStartup, kUndoRedoMenuStartupImpl);
const BossClass kUndoRedoMenuStartupBoss{IdFromName<ClassID>("UndoRedoMenuStartupBoss"),
                                         {kUndoRedoMenuStartupImpl, Provides<kLazyStartupShutdownService>()}};
