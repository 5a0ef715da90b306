#include "plugin/utilities/events/LmEventDispatcher.h"

#include "hostlib/session/application/IHostApplication.h"
#include "platform/lumo/ui/UI_NodeManager.h"

constexpr ImplementationOf<IEventDispatcher> kLmEventDispatcherImpl{267};
REGISTER_IMPLEMENTATION(LmEventDispatcher, kLmEventDispatcherImpl);
const AddIn kDispatcherOnApplication{kApplicationBoss, {kLmEventDispatcherImpl}};

LmEventDispatcher::~LmEventDispatcher()
{
    UnregisterFilter();
    CEventDispatcher::CleanUp();
}

void LmEventDispatcher::Initialize()
{
    // The node in place goes out of the framework's filters first, or it would go on offering events to this
    // dispatcher for as long as anyone holds it.
    UnregisterFilter();
    filter_ = lumocore::MakeRef<EventFilteringNode>(this);
    auto* manager = lumoui::ui::UI_NodeManager::Get(false);
    ASSERT_MSG(manager != nullptr, "LmEventDispatcher::Initialize - no node manager");
    if (!manager)
        return;
    manager->AddMouseEventFilterNode(filter_.get());
    manager->AddKeyboardEventFilterNode(filter_.get(), false);
}

void LmEventDispatcher::CleanUp()
{
    UnregisterFilter();
    CEventDispatcher::CleanUp();
}

bool LmEventDispatcher::DispatchEvent(IEvent* event, EventDispatchState state)
{
    if (event && event->GetType() == EventType::kNotForHandlers)
        return false;
    return CEventDispatcher::DispatchEvent(event, state);
}

void LmEventDispatcher::UnregisterFilter()
{
    if (!filter_)
        return;
    if (auto* manager = lumoui::ui::UI_NodeManager::Get(false)) {
        manager->RemoveMouseEventFilterNode(filter_.get());
        manager->RemoveKeyboardEventFilterNode(filter_.get(), false);
    }
    filter_ = nullptr;
}
