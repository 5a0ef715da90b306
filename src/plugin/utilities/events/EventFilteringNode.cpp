#include "plugin/utilities/events/EventFilteringNode.h"

#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/events/LmEvent.h"
#include "platform/lumo/core/Assertions.h"

EventFilteringNode::EventFilteringNode(IEventDispatcher* dispatcher)
    : dispatcher_(dispatcher)
{
    ASSERT_MSG(dispatcher != nullptr, "Constructing EventFilteringNode with an invalid IEventDispatcher");
}

bool EventFilteringNode::UI_DoPreMouseEvent(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event)
{
    if (!dispatcher_)
        return false;
    LmEvent hostEvent(event, this);
    return dispatcher_->DispatchEvent(&hostEvent, EventDispatchState::kNotHandled);
}

bool EventFilteringNode::UI_DoPreKeyboardEvent(lumoui::ui::UI_Node&, const lumoui::ui::KeyboardEvent& event)
{
    if (!dispatcher_)
        return false;
    LmEvent hostEvent(event, this);
    return dispatcher_->DispatchEvent(&hostEvent, EventDispatchState::kNotHandled);
}
