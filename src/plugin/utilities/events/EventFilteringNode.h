#pragma once

#include "platform/lumo/ui/UI_SubView.h"

class IEventDispatcher;

/// Offers every mouse and keyboard event that the interface framework receives to the host's event dispatcher first;
/// the framework goes on only with what the host did not handle. Registered as a filter by `LmEventDispatcher`.
class EventFilteringNode : public lumoui::ui::UI_SubView {
public:
    /// The dispatcher owns the node and outlives it, so it is not counted.
    explicit EventFilteringNode(IEventDispatcher* dispatcher);

    bool UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoPreKeyboardEvent(lumoui::ui::UI_Node& target, const lumoui::ui::KeyboardEvent& event) override;

private:
    IEventDispatcher* dispatcher_;
};
