#pragma once

#include "plugin/touch/api/TyTouchContainerView.h"

#include <cstdint>
#include <string>

/// One of the touch workspace's bars as the controller holds it until the bar itself is built: a named container at
/// its place in the touch window, holding an empty view of the bar's thickness. It keeps the states that the
/// controller passes on to the bar, so that the bar shows them once it is there.
class TouchViewHook : public TyTouchContainerView {
public:
    TouchViewHook(std::string name, lumoworkspace::sharedui::TouchPlacement placement, float thickness);

    [[nodiscard]] const std::string& GetName() const { return name_; }
    [[nodiscard]] lumoworkspace::sharedui::TouchPlacement GetPlacement() const { return placement_; }

    /// The edit buttons of the tool bar, by their bits (1 Undo, 2 Redo), enabled or not.
    void EnableEditItems(std::uint32_t mask, bool enabled);
    [[nodiscard]] bool AreEditItemsEnabled(std::uint32_t mask) const { return (enabledEditItems_ & mask) == mask; }

protected:
    void GetCreationParams(CreationParams& params) override;
    void CreateContent() override;

private:
    std::string name_;
    lumoworkspace::sharedui::TouchPlacement placement_;
    float thickness_;
    std::uint32_t enabledEditItems_ = 0;
};

// The bars' names, as the touch window and the driver know them.
inline constexpr char kTouchAppBarName[] = "Touch App Bar";
inline constexpr char kTouchToolBarName[] = "Touch Tool Bar";
inline constexpr char kTouchControlBarName[] = "Touch Control Bar";
inline constexpr char kTouchStatusBarName[] = "Touch Status Bar";
