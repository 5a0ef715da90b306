/*
 * Lays tiles out in groups, and groups in a list, as a column when the orientation is 0 and as a
 * row otherwise. Adding a tile or a group places nothing: RelayoutTileGroups has to run
 * afterwards, and it lays out the tiles of each group, then sets the groups' bounds and the extent
 * of the whole. Sizes come from the tiles' own bounds, and the dividers are drawn from the bounds
 * that the groups were given.
 */
#include "platform/lumo/controls/touch/UI_TileList.h"

#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>

namespace lumoui::controls {

UI_TileGroup::UI_TileGroup(std::int32_t orientation)
    : orientation_(orientation)
{
}

void UI_TileGroup::AddTile(IntrusivePtr<UI_Tile> tile)
{
    if (tile)
        AddChild(std::move(tile));
}

SizeF UI_TileGroup::GetTilesExtent() const
{
    SizeF extent{0, 0};
    for (const auto& tile : GetChildren()) {
        const SizeF size = tile->GetBounds().Size();
        // Two tiles of 50 by 50 and 50 by 30 make 50 by 80 in a column, and 100 by 50 in a row.
        if (orientation_ == 0) {
            extent.width = std::max(extent.width, size.width);
            extent.height += size.height;
        } else {
            extent.width += size.width;
            extent.height = std::max(extent.height, size.height);
        }
    }
    return extent;
}

void UI_TileGroup::RelayoutTiles()
{
    float along = 0;
    for (const auto& tile : GetChildren()) {
        const SizeF size = tile->GetBounds().Size();
        // Positions count from the group's corner, and tiles touch with no gap between them; their
        // sizes stay as they were.
        tile->SetBounds(orientation_ == 0 ? RectF{0, along, size.width, size.height}
                                          : RectF{along, 0, size.width, size.height});
        along += orientation_ == 0 ? size.height : size.width;
    }
}

UI_TileList::UI_TileList(std::int32_t orientation, bool dividers, std::uint32_t flags)
    : orientation_(orientation)
    , dividers_(dividers)
    , flags_(flags)
{
}

void UI_TileList::AddTileGroup(IntrusivePtr<UI_TileGroup> group, bool /*last*/)
{
    if (!group || std::ranges::find(groups_, group) != groups_.end())
        return;
    // Copied into the list before the move below, which leaves the pointer empty.
    groups_.push_back(group);
    AddChild(std::move(group));
}

void UI_TileList::Clear()
{
    // A group may have gone to another parent since it was added, and is then left there. The loop
    // runs over groups_, which RemoveChild does not alter.
    for (const auto& group : groups_)
        if (group->GetParent() == this)
            RemoveChild(*group);
    groups_.clear();
    extent_ = {0, 0};
    Invalidate();
}

void UI_TileList::SetDividerThickness(float thickness)
{
    // A thickness below zero becomes zero, which draws no dividers.
    dividerThickness_ = std::max(0.f, thickness);
    Invalidate();
}

void UI_TileList::RelayoutTileGroups()
{
    const bool vertical = orientation_ == 0;
    // Starts with one gap and adds another after each group, so the ends get the same room as the
    // spaces between. In a column, groups 100 and 60 high come to 160 plus three gaps; an empty
    // list still has one.
    float along = kGroupSpacing;
    float across = 0;
    for (const auto& group : groups_) {
        group->RelayoutTiles();
        const SizeF size = group->GetTilesExtent();
        group->SetBounds(vertical ? RectF{kGroupSpacing, along, size.width, size.height}
                                  : RectF{along, kGroupSpacing, size.width, size.height});
        along += (vertical ? size.height : size.width) + kGroupSpacing;
        across = std::max(across, vertical ? size.width : size.height);
    }
    across += 2 * kGroupSpacing;
    extent_ = vertical ? SizeF{across, along} : SizeF{along, across};
    Invalidate();
}

void UI_TileList::UI_DrawContent(Scrivet& context)
{
    if (!dividers_ || dividerThickness_ <= 0)
        return;
    // Midway between two groups, across the list.
    const RectF bounds = GetLocalBounds();
    // Starts at 1 because a divider belongs to a pair of neighbours, so a single group has none.
    // With a gap of 10 and a thickness of 2, it begins 4 past the earlier group.
    for (std::size_t index = 1; index < groups_.size(); ++index) {
        const RectF before = groups_[index - 1]->GetBounds();
        if (orientation_ == 0) {
            const float y = before.Bottom() + (kGroupSpacing - dividerThickness_) / 2;
            context.FillRect({kGroupSpacing, y, bounds.width - 2 * kGroupSpacing, dividerThickness_},
                             Color(theme::ColorRole::kOutline));
        } else {
            const float x = before.Right() + (kGroupSpacing - dividerThickness_) / 2;
            context.FillRect({x, kGroupSpacing, dividerThickness_, bounds.height - 2 * kGroupSpacing},
                             Color(theme::ColorRole::kOutline));
        }
    }
}

} // namespace lumoui::controls
