#pragma once

#include "platform/lumo/app/TopLevelWindow.h"
#include "platform/lumo/app/TouchContainer.h"

#include <vector>

namespace lumoworkspace::workspace {

/// A top-level window laid out for touch as well as for the mouse. In touch use it holds touch containers in front
/// of its other nodes and lays them out by their placement: the top bar across the whole width, the bottom bar
/// across the rest below, the tool bar down the left and the control bar down the right between them, and the
/// document in what is left. Floating containers keep the places that they are given.
class TouchTopLevelWindow : public TopLevelWindow {
public:
    using TouchContainerPtr = lumocore::IntrusivePtr<sharedui::UI_TouchContainerInterface>;

    using TopLevelWindow::TopLevelWindow;
    ~TouchTopLevelWindow() override;

    /// A plain container, added to the window.
    TouchContainerPtr CreateTouchContainer(const sharedui::UI_TouchContainerInterface::CreationParams& params);
    /// Adds a container made elsewhere; one that is in the window already stays where it is.
    void AddTouchContainer(const TouchContainerPtr& container);
    void RemoveTouchContainer(const TouchContainerPtr& container);
    [[nodiscard]] const std::vector<TouchContainerPtr>& GetTouchContainers() const { return containers_; }
    /// The container of that name, or null.
    [[nodiscard]] sharedui::UI_TouchContainerInterface* FindTouchContainer(std::u16string_view name) const;

    /// Shows or hides the containers that are laid out (`showBars`) and the floating ones (only hidden: a floating
    /// container opens on its own); `relayout` lays them out again at once.
    void ShowAllTouchContainers(bool showBars, bool showFloating, bool relayout);
    [[nodiscard]] bool AreTouchContainersShown() const { return shown_; }

    /// Places the containers in the window's bounds.
    void LayoutTouchContainers();

protected:
    void UI_DoBoundsChanged() override { LayoutTouchContainers(); }

private:
    std::vector<TouchContainerPtr> containers_;
    bool shown_ = false;
};

} // namespace lumoworkspace::workspace
