/*
 * Finds the application's touch window and makes, themes and registers touch containers in it. A
 * plain container is built by the window itself, while the gripper, sub tool bar and palette kinds
 * are constructed here and then added to it. With no touch window the makers answer null, and
 * removal still clears the caller's pointer.
 */
#include "plugin/touch/TouchContainerUtils.h"

#include "hostlib/widgets/WidgetThemes.h"
#include "platform/lumo/app/AppBase.h"
#include "platform/lumo/app/Workspace.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/theme/Theme.h"

using lumoworkspace::sharedui::UI_TouchContainer;
using lumoworkspace::sharedui::UI_TouchContainerInterface;
using lumoworkspace::workspace::TouchTopLevelWindow;

lumoworkspace::workspace::TouchTopLevelWindow* GetTouchTopLevelWindow()
{
    const auto* app = nalu::app::AppBase::Get();
    const auto* workspace = app ? app->GetWorkspace() : nullptr;
    // A missing application, workspace or main window gives a null operand, which the cast passes
    // on as null, so these cases and a window of another type share one assertion.
    auto* window = dynamic_cast<TouchTopLevelWindow*>(workspace ? workspace->GetMainWindow() : nullptr);
    if (!window)
        ASSERT_FAIL("Touch window not supported.");
    return window;
}

namespace {

/// Every touch container draws in the touch containers' theme, and so does what it holds.
void SetTouchContainerTheme(const TouchContainerPtr& container)
{
    // A null container fails this cast too, so CreateTouchContainer can pass on its result
    // unchecked.
    if (auto* node = dynamic_cast<UI_TouchContainer*>(container.get()))
        lm_utils::SetThemeForUINode(node, lumoui::theme::kTouchContainerTheme);
}

} // namespace

TouchContainerPtr CreateTouchContainer(const UI_TouchContainerInterface::CreationParams& params)
{
    TouchTopLevelWindow* window = GetTouchTopLevelWindow();
    TouchContainerPtr container = window ? window->CreateTouchContainer(params) : nullptr;
    SetTouchContainerTheme(container);
    return container;
}

namespace {

template <class Container, class Params>
TouchContainerPtr AddContainer(const Params& params)
{
    TouchTopLevelWindow* window = GetTouchTopLevelWindow();
    // Tested before anything is constructed, so no container is made without a window to hold it.
    if (!window)
        return nullptr;
    TouchContainerPtr container = lumocore::MakeRef<Container>(params);
    SetTouchContainerTheme(container);
    window->AddTouchContainer(container);
    return container;
}

} // namespace

TouchContainerPtr CreateTouchContainerWithGripper(const UI_TouchContainerInterface::CreationParams& params)
{
    return AddContainer<TY_UI_TouchContainerWithGripper>(params);
}

TouchContainerPtr CreateTouchSubToolBar(const UI_TouchContainerInterface::CreationParams& params)
{
    return AddContainer<TY_UI_TouchSubToolBar>(params);
}

TouchContainerPtr CreateTouchPalette(const TY_UI_TouchPalette::TouchPaletteCreationParam& params)
{
    return AddContainer<TY_UI_TouchPalette>(params);
}

void RemoveTouchContainer(TouchContainerPtr& container)
{
    // An empty pointer skips the window lookup and with it the assertion, so a second removal does
    // nothing.
    TouchTopLevelWindow* window = container ? GetTouchTopLevelWindow() : nullptr;
    if (window && dynamic_cast<UI_TouchContainer*>(container.get()))
        window->RemoveTouchContainer(container);
    container = nullptr;
}
