#pragma once

#include "platform/lumo/controls/Control.h"

#include <vector>

namespace lumoui::controls {

/// Lays its children out in a row or a column by their preferred sizes, so that a longer translation makes the box
/// longer instead of pushing one control over another. Rows and columns nest.
class Box : public Control {
public:
    enum class Axis { kRow, kColumn };
    /// Where children that do not stretch across sit.
    enum class CrossAlignment { kStart, kCenter, kEnd, kStretch };

    explicit Box(Axis axis);

    /// Between neighbours, in grid steps.
    void SetSpacing(float steps);
    /// Around the children, in grid steps.
    void SetPadding(float steps);
    void SetCrossAlignment(CrossAlignment alignment);
    /// Makes the box fill what its own parent gives it.
    void SetStretch(bool along, bool across);

    /// Places the children again; the box does it itself when its size changes.
    void Layout();

    SizeF GetPreferredSize() const override;
    bool StretchesAcross() const override { return stretchAcross_; }
    bool StretchesAlong() const override { return stretchAlong_; }

protected:
    void UI_DoBoundsChanged() override { Layout(); }

private:
    [[nodiscard]] float Along(SizeF size) const { return axis_ == Axis::kRow ? size.width : size.height; }
    [[nodiscard]] float Across(SizeF size) const { return axis_ == Axis::kRow ? size.height : size.width; }
    [[nodiscard]] RectF Place(float along, float across, float length, float thickness) const;

    Axis axis_;
    float spacing_;
    float padding_ = 0;
    CrossAlignment alignment_ = CrossAlignment::kCenter;
    bool stretchAlong_ = false;
    bool stretchAcross_ = false;
};

/// Children side by side, from the start of the reading direction.
class Row : public Box {
public:
    Row()
        : Box(Axis::kRow)
    {
    }
};

/// Children one above the other.
class Column : public Box {
public:
    Column()
        : Box(Axis::kColumn)
    {
        SetCrossAlignment(CrossAlignment::kStart);
    }
};

/// The preferred size of any node: a control's fixed or own, or a plain node's present size.
[[nodiscard]] SizeF PreferredSizeOf(const UI_Node& node);

/// Makes the first control of each row as wide as the widest of them, so that what follows starts at one edge in every
/// row: a column of labels beside a column of fields, whatever the translation.
void LineUpLeadingControls(const std::vector<Box*>& rows);

} // namespace lumoui::controls
