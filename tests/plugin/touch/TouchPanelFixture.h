#pragma once

// What the touch tests share: a panel made from a view resource as the panel manager makes it, taps on its widgets by
// the mouse, and the usage log that notes each event.

#include "hostlib/base/Resources.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/ui/Events.h"
#include "tests/support/NotedUsage.h"

#include <gtest/gtest.h>

namespace touch_test {

/// Starts a test with an empty usage log that is on.
inline void ResetNotedUsage()
{
    NotedUsage::events.clear();
    NotedUsage::enabled = true;
}

/// The widgets of the view resource (a file name such as "/950.view"), at the size that they ask for; empty, with a
/// test failure, when the resource is missing or damaged.
inline InterfacePtr<IControlView> LoadPanel(const char* resource)
{
    const auto files = Resources::FindAll(resource);
    EXPECT_EQ(files.size(), 1u);
    if (files.empty())
        return {};
    auto parsed = ViewResource::LoadWidgets(files.front());
    auto* widgets = std::get_if<ViewResource::Widgets>(&parsed);
    EXPECT_TRUE(widgets) << std::get<std::string>(parsed);
    if (!widgets)
        return {};
    auto panel = WidgetFactory::MakeWidgetTree(widgets->top, [widgets](const lumoui::ui::UI_Node& node) {
        const auto found = widgets->classes.find(&node);
        return found != widgets->classes.end() ? found->second : kInvalidClass;
    });
    const auto size = lumoui::controls::PreferredSizeOf(*widgets->top);
    widgets->top->SetBounds({0, 0, size.width, size.height});
    return panel;
}

/// The control of a widget of the panel, at any depth; null when the panel lacks it.
inline lumoui::ui::UI_Node* NodeOf(const IControlView* panel, WidgetID widget)
{
    const InterfacePtr<IPanelControlData> children(panel);
    const InterfacePtr<IHostedWidgetNode> hosted(children ? children->FindWidget(widget, kSearchAllLevels).get()
                                                          : nullptr);
    return hosted ? hosted->GetNode() : nullptr;
}

// The touch window is not hosted by a window of the display here: the mouse reaches the control as its window would
// route it there.
inline void Press(lumoui::ui::UI_Node& node, lumoui::PointF local)
{
    lumoui::ui::MouseEvent event;
    event.type = lumoui::ui::MouseEvent::Type::kPress;
    event.button = lumoui::ui::MouseButton::kLeft;
    event.buttons = 1;
    event.position = local;
    node.UI_DoMouseDown(node, event);
}

inline void Move(lumoui::ui::UI_Node& node, lumoui::PointF local)
{
    lumoui::ui::MouseEvent event;
    event.button = lumoui::ui::MouseButton::kLeft;
    event.buttons = 1;
    event.position = local;
    node.UI_DoMouseMove(node, event);
}

inline void Release(lumoui::ui::UI_Node& node, lumoui::PointF local)
{
    lumoui::ui::MouseEvent event;
    event.type = lumoui::ui::MouseEvent::Type::kRelease;
    event.button = lumoui::ui::MouseButton::kLeft;
    event.position = local;
    node.UI_DoMouseUp(node, event);
}

/// A click in the middle of the node.
inline void Tap(lumoui::ui::UI_Node& node)
{
    const auto bounds = node.GetLocalBounds();
    Press(node, {bounds.width / 2, bounds.height / 2});
    Release(node, {bounds.width / 2, bounds.height / 2});
}

} // namespace touch_test
