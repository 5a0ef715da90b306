#pragma once

#include "platform/lumo/controls/touch/UI_PictureButton.h"

#include <cstdint>
#include <vector>

namespace lumoui::controls {

/// Tiles side by side, or one below another, as one group of a tile list.
class UI_TileGroup : public Control {
public:
    /// 0 puts the tiles one below another, any other value side by side.
    explicit UI_TileGroup(std::int32_t orientation = 0);

    void AddTile(IntrusivePtr<UI_Tile> tile);
    [[nodiscard]] std::size_t GetTileCount() const { return GetChildren().size(); }
    /// What its tiles take, at their own sizes.
    [[nodiscard]] SizeF GetTilesExtent() const;
    /// Places the tiles from its top left corner at their own sizes.
    void RelayoutTiles();

    SizeF GetPreferredSize() const override { return GetTilesExtent(); }

private:
    std::int32_t orientation_;
};

/// The tiles of a touch bar, in groups: one below another (orientation 0) or side by side, with a divider of its
/// thickness between two groups. It scrolls nothing: a bar is as long as its groups.
class UI_TileList : public Control {
public:
    /// Room around the groups and between two of them, in layout units.
    static constexpr float kGroupSpacing = 8;

    UI_TileList(std::int32_t orientation, bool dividers, std::uint32_t flags);

    /// `last` keeps it after the others; the list keeps them in the order in which they came either way.
    void AddTileGroup(IntrusivePtr<UI_TileGroup> group, bool last);
    [[nodiscard]] const std::vector<IntrusivePtr<UI_TileGroup>>& GetTileGroups() const { return groups_; }
    /// Takes every group out.
    void Clear();

    void SetDividerThickness(float thickness);
    [[nodiscard]] float GetDividerThickness() const { return dividerThickness_; }
    [[nodiscard]] std::uint32_t GetFlags() const { return flags_; }

    /// Places the groups one after another from the top left, and takes the size that they need.
    void RelayoutTileGroups();
    [[nodiscard]] float GetWidth() const { return extent_.width; }
    [[nodiscard]] float GetHeight() const { return extent_.height; }

    SizeF GetPreferredSize() const override { return extent_; }

protected:
    void UI_DrawContent(Scrivet& context) override;

private:
    std::int32_t orientation_;
    bool dividers_;
    std::uint32_t flags_;
    float dividerThickness_ = 0;
    std::vector<IntrusivePtr<UI_TileGroup>> groups_;
    SizeF extent_{0, 0};
};

} // namespace lumoui::controls
