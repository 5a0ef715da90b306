#pragma once

#include "platform/lumo/app/WorkspaceBorderPanel.h"

#include <cstdint>
#include <string>

/// Where a view stands in the touch window.
enum class TouchPlacement {
    kTop,
    kTools,
    kBottom,
    kControls,
    kMiddle,
};

/// One of the touch workspace's views as the controller holds it: a named, empty container at its place in the touch
/// window, which the bar that fills it takes over. Hidden until shown.
class TouchViewHook {
public:
    TouchViewHook(std::string name, TouchPlacement placement);
    virtual ~TouchViewHook();
    TouchViewHook(const TouchViewHook&) = delete;
    TouchViewHook& operator=(const TouchViewHook&) = delete;

    /// Makes the container and puts it in the touch window, when there is one.
    virtual void Create();
    virtual void Show(bool show);
    /// Draws the container again at once when it shows.
    virtual void RefreshContainer();

    [[nodiscard]] const std::string& GetName() const { return name_; }
    [[nodiscard]] TouchPlacement GetPlacement() const { return placement_; }
    /// Null before `Create`.
    [[nodiscard]] lumoworkspace::sharedui::UI_TouchContainer* GetContainer() const { return container_.get(); }
    [[nodiscard]] bool IsShown() const { return container_ && container_->IsVisible(); }

    /// The edit buttons of the tool bar, by their bits (1 Undo, 2 Redo), enabled or not; the other views keep the
    /// states too, and show none.
    void EnableEditItems(std::uint32_t mask, bool enabled);
    [[nodiscard]] bool AreEditItemsEnabled(std::uint32_t mask) const { return (enabledEditItems_ & mask) == mask; }

private:
    std::string name_;
    TouchPlacement placement_;
    lumocore::IntrusivePtr<lumoworkspace::sharedui::UI_TouchContainer> container_;
    std::uint32_t enabledEditItems_ = 0;
};

// The bars' names, as the touch window and the driver know them.
inline constexpr char kTouchAppBarName[] = "Touch App Bar";
inline constexpr char kTouchToolBarName[] = "Touch Tool Bar";
inline constexpr char kTouchControlBarName[] = "Touch Control Bar";
inline constexpr char kTouchStatusBarName[] = "Touch Status Bar";
