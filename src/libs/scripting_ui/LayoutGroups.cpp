/*
 * Arranges the children of a container along one axis by collecting neighbours of equal alignment
 * into groups and placing those groups between the margins. buildGroups makes the groups,
 * layoutGroupsNatural gives each its natural extent, contentExtent sums up the space they need,
 * and placeGroups moves them to their final positions, laying out fill groups again in the space
 * left over. The groups point into the caller's records, so positions, sizes and change flags are
 * written straight there, and the records must not move meanwhile.
 */
#include "libs/scripting_ui/LayoutGroups.h"

#include "libs/scripting_ui/Alignment.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UnitScaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velt {

namespace {

// A child's measures along one axis.
Pixels& position(ChildLayoutRecord& c, int axis)
{
    // Returned by reference because offsetChild moves the child through it.
    return axis == kAxisX ? c.x : c.y;
}
Pixels size(const ChildLayoutRecord& c, int axis)
{
    return axis == kAxisX ? c.width : c.height;
}
Pixels minimum(const ChildLayoutRecord& c, int axis)
{
    return axis == kAxisX ? c.minimumWidth : c.minimumHeight;
}
Pixels maximum(const ChildLayoutRecord& c, int axis)
{
    return axis == kAxisX ? c.maximumWidth : c.maximumHeight;
}
double leadOverhang(const ChildLayoutRecord& c, int axis)
{
    // Overhangs are stored as left, top, right, bottom: the leading side is 0 or 1 and the
    // trailing side 2 or 3.
    return axis == kAxisX ? c.overhang[0] : c.overhang[1];
}
double trailOverhang(const ChildLayoutRecord& c, int axis)
{
    return axis == kAxisX ? c.overhang[2] : c.overhang[3];
}
Pixels setOuter(ChildLayoutRecord& c, int axis, Pixels value)
{
    return axis == kAxisX ? setOuterWidth(c, value) : setOuterHeight(c, value);
}
bool isFixed(const ChildLayoutRecord& c, int axis)
{
    // Equal limits leave no room to grow, so such a child takes no share of the free space in a
    // fill group.
    return minimum(c, axis) == maximum(c, axis);
}

std::int32_t startAlignment(int axis)
{
    return axis == kAxisX ? Alignment::kLeft : Alignment::kTop;
}
bool isEndAlignment(std::int32_t alignment)
{
    return alignment == Alignment::kRight || alignment == Alignment::kBottom;
}
bool isStartAlignment(std::int32_t alignment)
{
    return alignment == Alignment::kLeft || alignment == Alignment::kTop;
}

/// The outer size from an inner one: the overlap is added, and the limits bound the outer size, which is the
/// size the element itself gets.
Pixels setOuter(Pixels inner, double overlapLead, double overlapTrail, Pixels minimum, Pixels maximum, Pixels& outer)
{
    // With an inner size of 100, overlaps of 2 and 3 and a maximum of 90, the outer size is 105
    // cut to 90, and the inner size returned is 85. Callers compare the result with what they
    // asked for to see whether a limit took effect.
    const Pixels overlap = toWholePixels(overlapLead + overlapTrail);
    Pixels value = inner + overlap;
    if (value < minimum)
        value = minimum;
    else if (value > maximum)
        value = maximum;
    outer = value;
    return value - overlap;
}

Pixels clamped(Pixels value, Pixels minimum, Pixels maximum)
{
    return value < minimum ? minimum : std::min(value, maximum);
}

} // namespace

Pixels setOuterWidth(ChildLayoutRecord& r, Pixels width)
{
    r.width = setOuter(width, r.marginOverlap[0], r.marginOverlap[2], r.minimumWidth, r.maximumWidth, r.outerWidth);
    r.sizeChanged = true;
    return r.width;
}

Pixels setOuterHeight(ChildLayoutRecord& r, Pixels height)
{
    r.height =
        setOuter(height, r.marginOverlap[1], r.marginOverlap[3], r.minimumHeight, r.maximumHeight, r.outerHeight);
    r.sizeChanged = true;
    return r.height;
}

void clampWidth(ChildLayoutRecord& r, Pixels width)
{
    // Limits the inner width directly: unlike setOuterWidth it ignores the overlap and leaves
    // outerWidth and sizeChanged alone.
    r.width = clamped(width, r.minimumWidth, r.maximumWidth);
}

void clampHeight(ChildLayoutRecord& r, Pixels height)
{
    r.height = clamped(height, r.minimumHeight, r.maximumHeight);
}

bool AlignmentGroup::isSequential() const
{
    // True when children follow one another along the group's axis. Otherwise, across the axis or
    // in a stack, they all start from the same place and share the extent.
    return (axis == kAxisX && orientation == Orientation::kRow)
           || (axis == kAxisY && orientation == Orientation::kColumn);
}

AlignmentGroups buildGroups(std::vector<ChildLayoutRecord>& records, bool horizontal, const EdgeValues& margins,
                            Pixels spacing, const GroupSettings& settings)
{
    const int axis = horizontal ? kAxisX : kAxisY;
    const AlignmentOrder& order =
        horizontal ? AlignmentOrder::horizontal(settings.layoutDirection == 0) : AlignmentOrder::vertical();
    const bool sequential = (horizontal && settings.orientation == Orientation::kRow)
                            || (!horizontal && settings.orientation == Orientation::kColumn);

    AlignmentGroups groups;
    std::size_t cursor = 0;
    std::int32_t current = 0;
    for (auto& record : records) {
        // A reference, because a disallowed alignment is overwritten in the record itself below.
        std::int32_t& alignment = horizontal ? record.horizontal : record.vertical;
        const bool fresh = groups.empty();
        if (!order.allowed(alignment, cursor, sequential)) {
            if (settings.strict)
                throw RuntimeError(ErrorCode::kInvalidAlignment, JqCore::String(alignmentName(alignment)));
            // Only listed values come out of parsing, so the first child is always allowed; were it not, it still
            // needs a group to join.
            if (!fresh)
                alignment = current;
        }
        // In a stack each child gets a group of its own. Otherwise a run shares one: left, left,
        // right makes two groups, if the order allows them.
        if (fresh || alignment != current || settings.orientation == Orientation::kStack) {
            AlignmentGroup group;
            group.orientation = settings.orientation;
            group.axis = axis;
            group.alignment = alignment;
            group.spacing = spacing;
            groups.push_back(std::move(group));
            current = alignment;
            // The order position moves on only when advance gives a new one.
            if (const auto next = order.advance(alignment, cursor, sequential))
                cursor = *next;
        }
        // Stores the address of the caller's record, so the loop must run by reference and the
        // vector must not reallocate while the groups are in use.
        groups.back().children.push_back(&record);
    }

    const Pixels marginStart = toWholePixels(horizontal ? margins[0] : margins[1]);
    const Pixels marginEnd = toWholePixels(horizontal ? margins[2] : margins[3]);
    for (std::size_t k = 0; k < groups.size(); ++k) {
        // Neighbouring groups are separated by the spacing, and the outer sides get the margins.
        // Three groups with margins of 10 and spacing 5 have lead pads 10, 5, 5 and trail pads 5,
        // 5, 10. Groups that are not sequential get both margins.
        groups[k].leadPad = sequential && k > 0 ? spacing : marginStart;
        groups[k].trailPad = sequential && k + 1 < groups.size() ? spacing : marginEnd;
    }
    return groups;
}

void offsetChild(AlignmentGroup& g, std::size_t index, Pixels delta)
{
    // A zero move leaves locationChanged as it was.
    if (delta == 0)
        return;
    ChildLayoutRecord& c = *g.children[index];
    c.locationChanged = true;
    Pixels& at = position(c, g.axis);
    at += delta;
    // Moves toward the start stop at a floor, while moves toward the end are not limited. With the
    // previous child at 10, size 20 and spacing 5, the floor is 35. The previous child must
    // already be in its final place, so callers go through the children in ascending order.
    if (delta < 0) {
        Pixels floor = g.leadPad;
        if (g.isSequential() && index > 0) {
            ChildLayoutRecord& previous = *g.children[index - 1];
            floor = position(previous, g.axis) + size(previous, g.axis) + g.spacing;
        }
        at = std::max(at, floor);
    }
}

void offsetGroup(AlignmentGroup& g, Pixels delta)
{
    for (std::size_t i = 0; i < g.children.size(); ++i) {
        offsetChild(g, i, delta);
        // Set here as well because offsetChild marks nothing when delta is zero.
        g.children[i]->locationChanged = true;
        g.children[i]->sizeChanged = true;
    }
}

// Lays the children out from position 0, then shares out the space in `available`; zero there
// means natural size. The result is relative to the group's start until offsetGroup moves it.
// Extra lead and trail found by an earlier pass are kept and taken into account by the next.
void layoutGroup(AlignmentGroup& g, Pixels available)
{
    const int axis = g.axis;
    const bool sequential = g.isSequential();
    const std::size_t count = g.children.size();

    // Natural arrangement.
    Pixels lead = g.leadPad;
    Pixels trail = g.trailPad;
    g.extent = 0;
    Pixels extent = 0;
    Pixels cursor = 0;
    double previousTrail = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ChildLayoutRecord& c = *g.children[i];
        position(c, axis) = cursor;
        if (sequential) {
            // Facing overhangs must fit into the spacing. Overhangs of 4 and 5 with spacing 6 push
            // this child 3 further on. The first child has no neighbour before it, and its
            // overhang is handled through the lead pad below.
            const double overlap = previousTrail + leadOverhang(c, axis);
            if (i > 0 && overlap > double(g.spacing))
                offsetChild(g, i, toWholePixels(overlap - double(g.spacing)));
            extent = position(c, axis) + size(c, axis);
            // The spacing goes into the cursor but not the extent, so nothing is added after the
            // last child.
            cursor = extent + g.spacing;
        } else {
            if (g.alignment == startAlignment(axis) && c.indent > 0)
                offsetChild(g, i, c.indent);
            extent = std::max(extent, position(c, axis) + size(c, axis));
        }
        previousTrail = trailOverhang(c, axis);
    }

    // Free space.
    Pixels shift = 0;
    Pixels share = 0;
    if (available != 0 && available != extent) {
        Pixels flexible = 0;
        for (const ChildLayoutRecord* c : g.children) {
            if (!isFixed(*c, axis))
                ++flexible;
        }
        // The extras are added back to the extent at the end, so they are taken off here to keep
        // the total at `available`.
        const Pixels inner = available - g.extraTrail - g.extraLead;
        // Negative when the children do not fit. With 200 inside and a natural extent of 150 the
        // free 50 becomes a shift of 25 for center, 50 for an end alignment, or 25 for each of two
        // flexible children in a fill group.
        const Pixels free = inner - extent;
        extent = inner;
        if (g.alignment == Alignment::kCenter) {
            shift = free / 2;
        } else if (isEndAlignment(g.alignment)) {
            shift = free;
        } else if (g.alignment == Alignment::kFill) {
            // The natural extent already holds the fixed children, so the free space goes to the flexible ones
            // alone.
            share = flexible ? free / flexible : 0;
        }
    }

    // Final arrangement.
    for (std::size_t i = 0; i < count; ++i) {
        ChildLayoutRecord& c = *g.children[i];
        offsetChild(g, i, shift);
        if (sequential) {
            if (g.alignment == Alignment::kFill) {
                const Pixels add = isFixed(c, axis) ? 0 : share;
                const Pixels target = size(c, axis) + add;
                const Pixels got = setOuter(c, axis, target);
                // In a fill group the shift grows as children do, so each child moves by the
                // growth of those before it. With sizes 40 and 60 and a share of 25, the second
                // child moves by 25.
                shift += add;
                if (got != target) {
                    // A limit stopped the child short of its target or pushed it past. If 65 was
                    // asked and 50 granted, the shift drops from 25 to the real growth of 10 and
                    // the extent shrinks by 15.
                    shift += got - target;
                    extent += got - target;
                }
            }
            if (i == 0 && leadOverhang(c, axis) > double(lead))
                lead = toWholePixels(leadOverhang(c, axis));
            if (i + 1 == count && trailOverhang(c, axis) > double(trail))
                trail = toWholePixels(trailOverhang(c, axis));
        } else {
            Pixels own = size(c, axis);
            // Outside fill, a child larger than the extent widens it, also for the children after
            // it.
            const Pixels across = own > extent && g.alignment != Alignment::kFill ? own : extent;
            if (g.alignment == Alignment::kCenter) {
                offsetChild(g, i, (across - own) / 2);
                extent = across;
            } else if (isEndAlignment(g.alignment)) {
                offsetChild(g, i, across - own);
                extent = across;
            } else if (g.alignment == Alignment::kFill) {
                // Fill stretches the child to the full extent. A minimum may make it larger, which
                // raises the extent; a maximum may keep it smaller, and it is then centered: 60
                // within 100 moves by 20.
                const Pixels got = setOuter(c, axis, across);
                own = got;
                if (got > across) {
                    extent = got;
                } else {
                    extent = across;
                    if (got < across)
                        offsetChild(g, i, (across - got) / 2);
                }
            } else {
                extent = across;
            }
            const Pixels at = position(c, axis);
            // The child's own position already absorbs part of its overhang. At position 3 with
            // overhang 12 and lead 5, 12 exceeds 8, so the lead becomes 9.
            if (leadOverhang(c, axis) > double(lead) + double(at))
                lead = toWholePixels(leadOverhang(c, axis) - double(at));
            const Pixels end = toWholePixels(double(at + own) + trailOverhang(c, axis));
            if (end > trail + extent)
                trail = end - extent;
        }
    }

    // Only the excess over the pad counts: a lead of 9 over a pad of 5 gives 4, which moves every
    // child and enlarges the extent.
    if (lead > g.leadPad)
        g.extraLead = lead - g.leadPad;
    if (trail > g.trailPad)
        g.extraTrail = trail - g.trailPad;
    for (std::size_t i = 0; i < count; ++i)
        offsetChild(g, i, g.extraLead);
    g.extent = g.extraTrail + g.extraLead + extent;
}

void layoutGroupsNatural(AlignmentGroups& groups)
{
    // Must run before contentExtent and placeGroups, which read the extents it sets.
    for (auto& group : groups)
        layoutGroup(group, 0);
}

Pixels contentExtent(const AlignmentGroups& groups, Pixels spacing)
{
    if (groups.empty())
        return 0;
    Pixels total = 0;
    // Asking the first group is enough, since buildGroups gives all groups the same axis and
    // orientation.
    if (groups.front().isSequential()) {
        for (std::size_t k = 0; k < groups.size(); ++k)
            total += groups[k].extent + (k > 0 ? spacing : 0);
        return total;
    }
    for (const auto& group : groups)
        total = std::max(total, group.extent);
    return total;
}

Pixels placeGroups(AlignmentGroups& groups, Pixels leadMargin, Pixels trailMargin, Pixels content)
{
    // `content` excludes the margins. Take margins of 10, content 200, spacing 5 and left, center
    // and right groups of 50, 40 and 30: total is 220, start 65, endSide 45 and middle 110. The
    // center group lands at 100 and the right one at 180.
    const Pixels total = leadMargin + content + trailMargin;
    Pixels start = leadMargin;
    Pixels endSide = trailMargin;
    Pixels middle = content;
    const bool sequential = !groups.empty() && groups.front().isSequential();
    if (sequential) {
        for (const auto& g : groups) {
            if (isStartAlignment(g.alignment)) {
                start += g.extent + (groups.size() > 1 ? g.spacing : 0);
            } else if (isEndAlignment(g.alignment)) {
                const bool spaced = groups.size() > 2 || (groups.size() == 2 && start != leadMargin);
                endSide += g.extent + (spaced ? g.spacing : 0);
            }
        }
        middle = std::max<Pixels>(total - endSide - start, 0);
    }

    Pixels cursor = leadMargin;
    Pixels used = 0;
    for (auto& g : groups) {
        Pixels extent = g.extent;
        Pixels at = leadMargin;
        if (isEndAlignment(g.alignment)) {
            at = total - extent - trailMargin;
        } else if (g.alignment == Alignment::kFill) {
            // The group is laid out afresh in the middle space, and its extent is read again
            // because size limits may make it differ. A middle of 0 gives the natural layout.
            layoutGroup(g, middle);
            extent = g.extent;
            at = start;
        } else if (g.alignment == Alignment::kCenter || g.alignment > Alignment::kCenter) {
            at = start + (middle - extent) / 2;
            // A centered group that would reach into either side starts right after the start
            // groups instead.
            if (at < start || at + extent > total - endSide)
                at = start;
        }
        // In sequence this keeps a group from overlapping the one before; otherwise the cursor
        // stays at the lead margin.
        at = std::max(at, cursor);
        // Adds to positions counted from zero, so a second call without a new layout would move
        // the groups again.
        offsetGroup(g, at);
        const Pixels end = at + extent + g.trailPad;
        if (sequential) {
            cursor = end;
            used = end;
        } else {
            used = std::max(used, end);
        }
    }
    // The last end includes the trail margin, so both margins come off. The result exceeds
    // `content` when the groups did not fit.
    return used - leadMargin - trailMargin;
}

} // namespace Velt
