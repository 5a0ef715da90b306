/*
 * Registers the window of its own boss with OLE as a drop target and revokes it again, with
 * registered_ and window_ recording what is left to undo. Unregistering has to come before
 * destruction, because OLE is given a pointer to target_, a member that dies with this object.
 */
#include "plugin/tools/dragdrop/Lm_DDTargetRegistrar.h"

#include "platform/lumo/core/Assertions.h"

Lm_DDTargetRegistrar::Lm_DDTargetRegistrar(IZqUnknown* boss)
    : CZqUnknown(boss)
    , target_(boss)
{
}

Lm_DDTargetRegistrar::~Lm_DDTargetRegistrar()
{
    if (registered_) {
        ASSERT_FAIL("While destroying the Drag drop registrar, boss is found registered");
        if (window_)
            RevokeDragDrop(window_);
    }
}

void Lm_DDTargetRegistrar::RegisterAsTarget()
{
    const InterfacePtr<IWindow> window(this);
    if (!window) {
        ASSERT_FAIL("Lm_DDTargetRegistrar: Registration failed: in order to register itself, a boss must at be based "
                    "on an OS_View/OS_Window");
        return;
    }
    if (registered_) {
        ASSERT_FAIL("Lm_DDTargetRegistrar::RegisterAsTarget  - already registered");
        return;
    }
    window_ = window->GetSysWindow();
    if (!window_) {
        ASSERT_FAIL("Lm_DDTargetRegistrar: Registration failed: GetPlatformWindow returned nil.");
        return;
    }
    if (RegisterDragDrop(window_, &target_) != S_OK)
        ASSERT_FAIL("Lm_DDTargetRegistrar::RegisterAsTarget:RegisterDragDrop failed!");
    registered_ = true;
}

void Lm_DDTargetRegistrar::UnregisterAsTarget()
{
    if (!registered_)
        return;
    registered_ = false;
    // The handle is cleared as it is revoked, so a later registration starts from whatever window
    // the boss has then.
    if (window_)
        RevokeDragDrop(std::exchange(window_, nullptr));
}
