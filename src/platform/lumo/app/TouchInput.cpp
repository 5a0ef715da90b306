/*
 * Holds what the program reports about touch hardware and the keyboard, in one shared manager for
 * each. Queries read stored flags, and only a changed keyboard state is passed on.
 */
#include "platform/lumo/app/TouchInput.h"

namespace lumoui::touch {

TouchInputManager& TouchInputManager::GetInstance()
{
    static TouchInputManager manager;
    return manager;
}

bool TouchInputManager::IsInterfaceAvailable(int interface) const
{
    // Any other interface number counts as unavailable, and SetInterfaceAvailable ignores it.
    return (interface == kTouchScreen && touchScreen_) || (interface == kPen && pen_);
}

void TouchInputManager::SetInterfaceAvailable(int interface, bool available)
{
    if (interface == kTouchScreen)
        touchScreen_ = available;
    else if (interface == kPen)
        pen_ = available;
}

OS_TouchKeyboardManager& OS_TouchKeyboardManager::GetInstance()
{
    static OS_TouchKeyboardManager manager;
    return manager;
}

void OS_TouchKeyboardManager::InstallPhysicalKeyboardChangeFunction(PhysicalKeyboardChangeFunction function)
{
    changed_ = std::move(function);
}

void OS_TouchKeyboardManager::SetPhysicalKeyboardAttached(bool attached)
{
    if (attached == attached_)
        return;
    // Stored before the call, so that the function already reads the new state from the manager.
    attached_ = attached;
    // A copy: the function may install another.
    if (const auto changed = changed_)
        (void)changed(attached);
}

} // namespace lumoui::touch
