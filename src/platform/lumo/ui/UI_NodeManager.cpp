/*
 * Holds what all windows have in common: input filters, fallback key functions, the activation
 * hook, the names of initialized modules and the stack of modal roots. A root offers each event to
 * the filters before its own nodes, and a key that nothing took to the fallback functions
 * afterwards. Both passes run over a copy of their list and check it against the live one before
 * each call, so callbacks may register and unregister freely.
 */
#include "platform/lumo/ui/UI_NodeManager.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/SVGHandler.h"

#include <algorithm>

namespace lumoui::ui {

UI_NodeManager* UI_NodeManager::Get(bool create)
{
    // Never destroyed: nodes that die at exit may still unregister themselves.
    static UI_NodeManager* instance = nullptr;
    // With create false, nothing is made and null may come back, so such callers must check. Once
    // created, the same instance is returned whatever the flag.
    if (!instance && create)
        instance = new UI_NodeManager;
    return instance;
}

void UI_NodeManager::AddMouseEventFilterNode(UI_Node* node, bool atFront)
{
    AddFilter(mouseFilters_, node, atFront);
}

void UI_NodeManager::RemoveMouseEventFilterNode(UI_Node* node)
{
    RemoveFilter(mouseFilters_, node);
}

void UI_NodeManager::AddKeyboardEventFilterNode(UI_Node* node, bool atFront)
{
    AddFilter(keyboardFilters_, node, atFront);
}

void UI_NodeManager::RemoveKeyboardEventFilterNode(UI_Node* node, bool)
{
    RemoveFilter(keyboardFilters_, node);
}

void UI_NodeManager::AddFilter(Filters& filters, UI_Node* node, bool atFront)
{
    if (!node) {
        ASSERT_FAIL("Registering a null event filter node");
        return;
    }
    // A node already registered keeps its place, even if atFront now asks for another; to move it,
    // remove it first.
    if (std::ranges::any_of(filters, [&](const auto& filter) { return filter.get() == node; }))
        return;
    filters.insert(atFront ? filters.begin() : filters.end(), WeakPtr<UI_Node>(node));
}

void UI_NodeManager::RemoveFilter(Filters& filters, UI_Node* node)
{
    // Clears out entries whose node has died along with the one asked for; removing an unknown
    // node is harmless.
    std::erase_if(filters, [&](const auto& filter) { return !filter.get() || filter.get() == node; });
}

std::vector<IntrusivePtr<UI_Node>> UI_NodeManager::Snapshot(Filters& filters)
{
    // Drops dead entries from the list itself, so they do not pile up between events.
    std::erase_if(filters, [](const auto& filter) { return !filter.get(); });
    std::vector<IntrusivePtr<UI_Node>> live;
    for (const auto& filter : filters) {
        // The strong references keep every filter of this pass alive, even if an earlier one
        // releases it.
        if (auto held = filter.lock())
            live.push_back(std::move(held));
    }
    return live;
}

bool UI_NodeManager::FilterMouseEvent(UI_Node& target, const MouseEvent& event)
{
    for (const auto& filter : Snapshot(mouseFilters_)) {
        // One that an earlier filter unregistered is not asked.
        if (std::ranges::none_of(mouseFilters_, [&](const auto& held) { return held.get() == filter.get(); }))
            continue;
        // The first filter that answers true ends the pass. One registered during the pass is not
        // in the snapshot and waits for the next event.
        if (filter->UI_DoPreMouseEvent(target, event))
            return true;
    }
    return false;
}

bool UI_NodeManager::FilterKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    for (const auto& filter : Snapshot(keyboardFilters_)) {
        if (std::ranges::none_of(keyboardFilters_, [&](const auto& held) { return held.get() == filter.get(); }))
            continue;
        // The target is the node with the focus, or the root when none has it.
        if (filter->UI_DoPreKeyboardEvent(target, event))
            return true;
    }
    return false;
}

void UI_NodeManager::AddUnhandledKeyboardEventFunction(const UI_Node* owner, UnhandledKeyFunction function)
{
    // An owner has at most one function. Registering again also moves it to the end of the order.
    // The owner is used only as a key for comparison, so the entry stays until it is removed by
    // that same address.
    RemoveUnhandledKeyboardEventFunction(owner);
    // Shared, so that the pointer can serve as the registration's identity: a function replaced
    // during a pass has a new pointer, and the old one is no longer found.
    unhandledKeys_.emplace_back(owner, std::make_shared<const UnhandledKeyFunction>(std::move(function)));
}

void UI_NodeManager::RemoveUnhandledKeyboardEventFunction(const UI_Node* owner)
{
    std::erase_if(unhandledKeys_, [&](const auto& entry) { return entry.first == owner; });
}

bool UI_NodeManager::OfferUnhandledKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    // A function may register or remove one while it runs: those of the moment are asked, each held meanwhile.
    std::vector<std::shared_ptr<const UnhandledKeyFunction>> functions;
    for (const auto& entry : unhandledKeys_)
        functions.push_back(entry.second);
    for (const auto& function : functions) {
        const bool registered =
            std::ranges::any_of(unhandledKeys_, [&](const auto& entry) { return entry.second == function; });
        if (registered && (*function)(target, event))
            return true;
    }
    return false;
}

void UI_NodeManager::SetSVGHandler(svg::ISVGHandler* handler)
{
    svg::SetHandler(handler);
}

void UI_NodeManager::InstallApplicationActivationChangedFunction(std::function<void(bool)> function)
{
    activationChanged_ = std::move(function);
}

void UI_NodeManager::NotifyApplicationActivationChanged(bool active)
{
    if (activationChanged_)
        activationChanged_(active);
}

bool UI_NodeManager::InitializeModule(const UI_Module& module)
{
    ASSERT_MSG(!module.name.empty(), "A module without a name");
    // Only the name is recorded. An empty name and a repeated one both give false.
    if (module.name.empty() || IsModuleInitialized(module.name))
        return false;
    // Stored as a string of its own, since the module carries only a view.
    modules_.emplace_back(module.name);
    return true;
}

bool UI_NodeManager::IsModuleInitialized(std::string_view name) const
{
    return std::ranges::find(modules_, name) != modules_.end();
}

void UI_NodeManager::PopModalWindow(UI_RootNode* root)
{
    // Searches from the innermost run outwards: with A, B, A on the stack, popping A leaves A, B.
    // An unknown root changes nothing. A reverse iterator's base lies one past its element, hence
    // the step before the erase.
    if (const auto found = std::find(modalWindows_.rbegin(), modalWindows_.rend(), root); found != modalWindows_.rend())
        modalWindows_.erase(std::next(found).base());
}

} // namespace lumoui::ui
