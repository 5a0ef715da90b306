/*
 * Arranges the touch containers of a window: bars along the four sides and the document in the
 * space between. The list in `containers_` decides what is laid out, while the order of the child
 * nodes decides what stands in front. Adding, removing and, on request, showing containers all end
 * in LayoutTouchContainers, which sets the bounds of the bars and the middle and leaves floating
 * containers to whoever opens them.
 */
#include "platform/lumo/app/TouchTopLevelWindow.h"

#include <algorithm>

namespace lumoworkspace::workspace {

using sharedui::TouchPlacement;
using sharedui::UI_TouchContainerInterface;

TouchTopLevelWindow::~TouchTopLevelWindow() = default;

TouchTopLevelWindow::TouchContainerPtr
TouchTopLevelWindow::CreateTouchContainer(const UI_TouchContainerInterface::CreationParams& params)
{
    TouchContainerPtr container = lumocore::MakeRef<sharedui::UI_TouchContainer>(params);
    AddTouchContainer(container);
    return container;
}

void TouchTopLevelWindow::AddTouchContainer(const TouchContainerPtr& container)
{
    // Null and a container that is already listed are ignored, so adding twice does no harm.
    if (!container || std::ranges::find(containers_, container) != containers_.end())
        return;
    containers_.push_back(container);
    // A new bar follows the last ShowAllTouchContainers, and a floating one starts hidden. The
    // visibility callback is not called here.
    container->SetVisible(shown_ && !container->IsFloating());
    // Floating containers stand in front of the bars and the document, whichever came first.
    const auto& children = GetChildren();
    const auto firstFloating = std::ranges::find_if(children, [](const auto& child) {
        // The window may have children that are not touch containers, hence the checked cast.
        const auto* other = dynamic_cast<const UI_TouchContainerInterface*>(child.get());
        return other && other->IsFloating();
    });
    if (container->IsFloating() || firstFloating == children.end())
        AddChild(container);
    else
        InsertChild(static_cast<std::size_t>(firstFloating - children.begin()), container);
    LayoutTouchContainers();
}

void TouchTopLevelWindow::RemoveTouchContainer(const TouchContainerPtr& container)
{
    const auto found = std::ranges::find(containers_, container);
    if (found == containers_.end())
        return;
    containers_.erase(found);
    // The container may have been moved to another parent since, and then it is not this window's
    // to remove.
    if (container->GetParent() == this)
        RemoveChild(*container);
    LayoutTouchContainers();
}

UI_TouchContainerInterface* TouchTopLevelWindow::FindTouchContainer(std::u16string_view name) const
{
    for (const auto& container : containers_)
        if (container->GetContainerName() == name)
            return container.get();
    return nullptr;
}

void TouchTopLevelWindow::ShowAllTouchContainers(bool showBars, bool showFloating, bool relayout)
{
    // Remembered for containers that are added later.
    shown_ = showBars;
    for (const auto& container : containers_) {
        if (container->IsFloating()) {
            // Floating containers are only ever hidden here; `showFloating` leaves them as they
            // are and opens none.
            if (!showFloating)
                container->ShowContainer(false);
            continue;
        }
        container->ShowContainer(showBars);
    }
    if (relayout)
        LayoutTouchContainers();
}

void TouchTopLevelWindow::LayoutTouchContainers()
{
    const lumoui::RectF bounds = GetLocalBounds();
    // The largest preferred size among the visible bars of one placement; 0 without any, so hidden
    // bars give their room to the middle.
    const auto thickness = [this](TouchPlacement placement, bool across) {
        float most = 0;
        for (const auto& container : containers_)
            if (!container->IsFloating() && container->GetPlacement() == placement && container->IsVisible()) {
                const lumoui::SizeF size = container->GetPreferredSize();
                most = std::max(most, across ? size.width : size.height);
            }
        return most;
    };
    // The top bar is served first and the bottom bar gets at most what remains; likewise tools
    // before controls. In a window of 1000 by 700 with bars of 50, 40, 44 and 60 for top, bottom,
    // tools and controls, the middle gets 896 by 610 at 44, 50.
    const float top = std::min(thickness(TouchPlacement::kTop, false), bounds.height);
    const float bottom = std::min(thickness(TouchPlacement::kBottom, false), bounds.height - top);
    const float middleHeight = std::max(0.0f, bounds.height - top - bottom);
    const float tools = std::min(thickness(TouchPlacement::kTools, true), bounds.width);
    const float controls = std::min(thickness(TouchPlacement::kControls, true), bounds.width - tools);
    const float middleWidth = std::max(0.0f, bounds.width - tools - controls);

    // Containers with the same placement get the same bounds and so lie over each other.
    for (const auto& container : containers_) {
        if (container->IsFloating())
            continue;
        switch (container->GetPlacement()) {
        case TouchPlacement::kTop:
            container->SetBounds({0, 0, bounds.width, top});
            break;
        case TouchPlacement::kBottom:
            container->SetBounds({0, bounds.height - bottom, bounds.width, bottom});
            break;
        case TouchPlacement::kTools:
            container->SetBounds({0, top, tools, middleHeight});
            break;
        case TouchPlacement::kControls:
            container->SetBounds({bounds.width - controls, top, controls, middleHeight});
            break;
        case TouchPlacement::kMiddle:
            container->SetBounds({tools, top, middleWidth, middleHeight});
            break;
        }
        // Places the content again even if the container's bounds stayed the same.
        container->UpdateLayout();
    }
}

} // namespace lumoworkspace::workspace
