#pragma once

#include "hostlib/events/CEventDispatcher.h"
#include "platform/lumo/core/RefCounted.h"
#include "plugin/utilities/events/EventFilteringNode.h"

/// The application's event dispatcher: while it is initialized, every mouse and keyboard event of the interface
/// framework's windows reaches the host's handler stack before any framework node.
class LmEventDispatcher : public CEventDispatcher {
public:
    using CEventDispatcher::CEventDispatcher;
    ~LmEventDispatcher() override;

    /// Registers a new filter node with the framework, in place of any earlier one.
    void Initialize() override;
    void CleanUp() override;
    bool DispatchEvent(IEvent* event, EventDispatchState state = EventDispatchState::kNotHandled) override;

    /// The node registered with the framework; null before `Initialize` and after `CleanUp`.
    [[nodiscard]] EventFilteringNode* GetFilterNode() const { return filter_.get(); }

private:
    void UnregisterFilter();

    lumocore::IntrusivePtr<EventFilteringNode> filter_;
};
