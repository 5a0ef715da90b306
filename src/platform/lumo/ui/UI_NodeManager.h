#pragma once

#include "platform/lumo/ui/UI_Module.h"
#include "platform/lumo/ui/UI_Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumoui::svg {
class ISVGHandler;
}

namespace lumoui::ui {

/// What the framework's windows share: the event filters that see all their input before any node does, and the
/// application's hooks. Each window's own routing lives in its UI_RootNode. Main thread only.
class UI_NodeManager {
public:
    /// The application's node manager; with `create` false, null until someone has created it.
    [[nodiscard]] static UI_NodeManager* Get(bool create);

    /// A filter is kept without a reference, and skipped once it is gone. Registering it again changes nothing.
    /// With `atFront`, it sees events before the filters registered earlier; otherwise after them.
    void AddMouseEventFilterNode(UI_Node* node, bool atFront = false);
    void RemoveMouseEventFilterNode(UI_Node* node);
    void AddKeyboardEventFilterNode(UI_Node* node, bool atFront);
    /// `atFront` is as given when the node was added; a node is registered once, so it plays no part here.
    void RemoveKeyboardEventFilterNode(UI_Node* node, bool atFront = false);

    /// Offers the event to the filters in turn; true when one of them stopped it.
    bool FilterMouseEvent(UI_Node& target, const MouseEvent& event);
    bool FilterKeyboardEvent(UI_Node& target, const KeyboardEvent& event);

    /// Hears, for the node that registers it, the keyboard events that no filter and no node of their window took,
    /// before the window's own procedure has them: the application's shortcuts, typed in any of its windows once the
    /// control with the keyboard has left them. Registering for the node again replaces what it had.
    using UnhandledKeyFunction = std::function<bool(UI_Node& target, const KeyboardEvent& event)>;
    void AddUnhandledKeyboardEventFunction(const UI_Node* owner, UnhandledKeyFunction function);
    void RemoveUnhandledKeyboardEventFunction(const UI_Node* owner);
    /// Offers the event to those functions in turn; true when one of them took it.
    bool OfferUnhandledKeyboardEvent(UI_Node& target, const KeyboardEvent& event);

    /// For every SVG image that the framework shows.
    void SetSVGHandler(svg::ISVGHandler* handler);
    /// Told when the application becomes active or inactive.
    void InstallApplicationActivationChangedFunction(std::function<void(bool active)> function);
    void NotifyApplicationActivationChanged(bool active);

    /// Which images the framework picks at a scale: those made for the mouse (1) or for touch (2).
    void SetDPISelectionType(int type) { dpiSelectionType_ = type; }
    [[nodiscard]] int GetDPISelectionType() const { return dpiSelectionType_; }

    /// The root of the innermost modal window that runs now, as a dialog's; null while none does.
    [[nodiscard]] UI_RootNode* GetModalWindow() const { return modalWindows_.empty() ? nullptr : modalWindows_.back(); }
    /// A modal window's run starts and ends; runs nest.
    void PushModalWindow(UI_RootNode* root) { modalWindows_.push_back(root); }
    void PopModalWindow(UI_RootNode* root);

    /// Brings a framework library up for the application, once: false when it already was.
    bool InitializeModule(const UI_Module& module);
    [[nodiscard]] bool IsModuleInitialized(std::string_view name) const;
    /// In the order in which they were brought up.
    [[nodiscard]] const std::vector<std::string>& GetInitializedModules() const { return modules_; }

private:
    UI_NodeManager() = default;

    using Filters = std::vector<WeakPtr<UI_Node>>;
    static void AddFilter(Filters& filters, UI_Node* node, bool atFront);
    static void RemoveFilter(Filters& filters, UI_Node* node);
    /// Live filters, in order; the list may change while they are called.
    static std::vector<IntrusivePtr<UI_Node>> Snapshot(Filters& filters);

    Filters mouseFilters_;
    Filters keyboardFilters_;
    std::vector<std::pair<const UI_Node*, std::shared_ptr<const UnhandledKeyFunction>>> unhandledKeys_;
    std::function<void(bool)> activationChanged_;
    std::vector<std::string> modules_;
    int dpiSelectionType_ = 1;
    std::vector<UI_RootNode*> modalWindows_;
};

} // namespace lumoui::ui
