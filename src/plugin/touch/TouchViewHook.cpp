/*
 * Gives the touch window hook its creation parameters and content node, and keeps a bit mask of
 * the enabled edit items.
 */
#include "plugin/touch/api/TouchViewHook.h"

#include "platform/lumo/core/Unicode.h"

using lumoworkspace::sharedui::TouchPlacement;

TouchViewHook::TouchViewHook(std::string name, TouchPlacement placement, float thickness)
    : name_(std::move(name))
    , placement_(placement)
    , thickness_(thickness)
{
}

void TouchViewHook::GetCreationParams(CreationParams& params)
{
    params.name = lumocore::ToUTF16(name_);
    params.placement = static_cast<std::int32_t>(placement_);
    params.flags = lumoworkspace::sharedui::UI_TouchContainerInterface::kFlagGround;
}

void TouchViewHook::CreateContent()
{
    // Across the bar it takes its thickness; along it, whatever the window gives.
    fContentView = lumocore::MakeRef<lumoui::ui::UI_Node>();
    // With a thickness of 48, kTools and kControls get bounds of 48 by 1, other placements 1 by
    // 48.
    const bool across = placement_ == TouchPlacement::kTools || placement_ == TouchPlacement::kControls;
    fContentView->SetBounds({0, 0, across ? thickness_ : 1, across ? 1 : thickness_});
}

void TouchViewHook::EnableEditItems(std::uint32_t mask, bool enabled)
{
    // Bits outside the mask keep their state: from 0110, mask 0011 gives 0111 when enabling and
    // 0100 when disabling.
    enabledEditItems_ = enabled ? enabledEditItems_ | mask : enabledEditItems_ & ~mask;
}
