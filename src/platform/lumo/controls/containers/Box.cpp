#include "platform/lumo/controls/containers/Box.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

namespace {

/// What a sum of shares may be off by in floating point; less than any length that can be seen.
constexpr float kRoundOff = 1e-3f;

} // namespace

SizeF PreferredSizeOf(const UI_Node& node)
{
    if (const auto* control = dynamic_cast<const Control*>(&node))
        return control->GetFixedSize().value_or(control->GetPreferredSize());
    return node.GetBounds().Size();
}

void LineUpLeadingControls(const std::vector<Box*>& rows)
{
    std::vector<Control*> leading;
    float widest = 0;
    for (Box* row : rows) {
        auto* control =
            row && !row->GetChildren().empty() ? dynamic_cast<Control*>(row->GetChildren().front().get()) : nullptr;
        if (!control)
            continue;
        widest = std::max(widest, PreferredSizeOf(*control).width);
        leading.push_back(control);
    }
    for (Control* control : leading)
        control->SetFixedSize(SizeF{widest, PreferredSizeOf(*control).height});
    for (Box* row : rows)
        if (row)
            row->Layout();
}

Box::Box(Axis axis)
    : axis_(axis)
    , spacing_(2)
{
}

void Box::SetSpacing(float steps)
{
    spacing_ = steps;
    Layout();
}

void Box::SetPadding(float steps)
{
    padding_ = steps;
    Layout();
}

void Box::SetCrossAlignment(CrossAlignment alignment)
{
    alignment_ = alignment;
    Layout();
}

void Box::SetStretch(bool along, bool across)
{
    stretchAlong_ = along;
    stretchAcross_ = across;
}

SizeF Box::GetPreferredSize() const
{
    const float gap = Metrics().Spacing(spacing_);
    float along = 0;
    float across = 0;
    int shown = 0;
    for (const auto& child : GetChildren()) {
        if (!child->IsVisible())
            continue;
        const SizeF size = PreferredSizeOf(*child);
        along += Along(size);
        across = std::max(across, Across(size));
        ++shown;
    }
    if (shown > 1)
        along += gap * float(shown - 1);
    const float pad = 2 * Metrics().Spacing(padding_);
    return axis_ == Axis::kRow ? SizeF{along + pad, across + pad} : SizeF{across + pad, along + pad};
}

RectF Box::Place(float along, float across, float length, float thickness) const
{
    return axis_ == Axis::kRow ? RectF{along, across, length, thickness} : RectF{across, along, thickness, length};
}

void Box::Layout()
{
    const float pad = Metrics().Spacing(padding_);
    const float gap = Metrics().Spacing(spacing_);
    const SizeF inner{std::max(0.f, GetBounds().width - 2 * pad), std::max(0.f, GetBounds().height - 2 * pad)};

    // Room left over goes in equal shares to the children that stretch along the axis.
    const SizeF wanted = GetPreferredSize();
    const float spare = std::max(0.f, Along(GetBounds().Size()) - Along(wanted));
    const auto stretches = [](const UI_Node& node) {
        const auto* control = dynamic_cast<const Control*>(&node);
        return control && control->StretchesAlong();
    };
    const auto stretching = std::count_if(GetChildren().begin(), GetChildren().end(),
                                          [&](const auto& child) { return child->IsVisible() && stretches(*child); });
    const float share = stretching ? spare / float(stretching) : 0;

    // Room that is short is taken from the children that may shrink, each in proportion to its length, so that the
    // others keep their whole size and stay inside the box.
    const auto shrinks = [](const UI_Node& node) {
        const auto* control = dynamic_cast<const Control*>(&node);
        return control && control->Shrinks();
    };
    float shrinkable = 0;
    for (const auto& child : GetChildren()) {
        if (child->IsVisible() && shrinks(*child))
            shrinkable += Along(PreferredSizeOf(*child));
    }
    const float shortfall = std::min(shrinkable, std::max(0.f, Along(wanted) - Along(GetBounds().Size())));
    // Each gives up whole units, what it owes beyond them carried on to the next, so that together they give up what
    // is short to within a unit and never less.
    float owed = 0;
    float given = 0;
    const auto giveUp = [&](float length) {
        owed += shortfall * length / shrinkable;
        const float gives = std::ceil(owed - kRoundOff) - given;
        given += gives;
        return std::max(0.f, length - gives);
    };

    float along = pad;
    for (const auto& child : GetChildren()) {
        if (!child->IsVisible())
            continue;
        const SizeF size = PreferredSizeOf(*child);
        const auto* control = dynamic_cast<const Control*>(child.get());
        const float own = shrinks(*child) && shortfall > 0 ? giveUp(Along(size)) : Along(size);
        const float length = own + (stretches(*child) ? share : 0);
        const bool fill = alignment_ == CrossAlignment::kStretch || (control && control->StretchesAcross());
        const float room = Across(inner);
        const float thickness = fill ? room : std::min(Across(size), room);
        float across = pad;
        if (!fill && alignment_ == CrossAlignment::kCenter)
            across += std::round((room - thickness) / 2);
        else if (!fill && alignment_ == CrossAlignment::kEnd)
            across += room - thickness;
        child->SetBounds(Place(along, across, length, thickness));
        // A nested box whose size stayed the same may still hold children whose preferred sizes changed.
        if (auto* box = dynamic_cast<Box*>(child.get()))
            box->Layout();
        along += length + gap;
    }
}

} // namespace lumoui::controls
