#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

/// The working records of an automatic layout pass and the steps on them: one record per child, and for each axis
/// the alignment groups, runs of consecutive children that share one alignment on that axis. All of it is
/// computation on whole pixels that never touches an element.
namespace Velt {

/// How a container arranges its children.
namespace Orientation {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kRow = 1;
inline constexpr std::int32_t kColumn = 2;
inline constexpr std::int32_t kStack = 3;
} // namespace Orientation

inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

/// Whole pixels of positions, sizes and their sums: wide enough that no sum of 32-bit sizes overflows.
using Pixels = std::int64_t;

/// Four edges in the order left, top, right, bottom.
using EdgeValues = std::array<double, 4>;

/// What the layout knows of one child during a pass. Positions are relative to the container.
struct ChildLayoutRecord {
    std::int32_t horizontal = 0;
    std::int32_t vertical = 0;
    Pixels indent = 0;
    /// How far the child draws beyond its frame on each side.
    EdgeValues overhang{};
    /// For a child group: how far its frame may grow outward into the surrounding margins and spacing.
    EdgeValues marginOverlap{};
    Pixels minimumWidth = 0;
    Pixels minimumHeight = 0;
    Pixels maximumWidth = 0;
    Pixels maximumHeight = 0;
    bool locationChanged = false;
    bool sizeChanged = false;
    Pixels x = 0;
    Pixels y = 0;
    /// The size the child element is given.
    Pixels outerWidth = 0;
    Pixels outerHeight = 0;
    /// The size the layout arranges: the outer size less the margin overlap.
    Pixels width = 0;
    Pixels height = 0;
};

/// Sets the outer width from an inner one within the limits; answers the new inner width.
Pixels setOuterWidth(ChildLayoutRecord& record, Pixels width);
Pixels setOuterHeight(ChildLayoutRecord& record, Pixels height);
/// Sets the inner width within the limits, the outer one and the flags untouched.
void clampWidth(ChildLayoutRecord& record, Pixels width);
void clampHeight(ChildLayoutRecord& record, Pixels height);

/// A run of children that share one alignment on one axis.
struct AlignmentGroup {
    /// The pass's records, in child order; the pass owns them.
    std::vector<ChildLayoutRecord*> children;
    std::int32_t orientation = Orientation::kNone;
    int axis = kAxisX;
    std::int32_t alignment = 0;
    Pixels spacing = 0;
    /// The space the group keeps before and after itself.
    Pixels leadPad = 0;
    Pixels trailPad = 0;
    /// How much the children's overhangs exceed the pads.
    Pixels extraLead = 0;
    Pixels extraTrail = 0;
    /// The length on the axis, extra lead and trail included, pads not.
    Pixels extent = 0;

    /// Whether children follow one another along the axis: x of a row, y of a column.
    [[nodiscard]] bool isSequential() const;
};

using AlignmentGroups = std::vector<AlignmentGroup>;

/// What group building reads of its layout manager.
struct GroupSettings {
    std::int32_t orientation = Orientation::kNone;
    /// 0 left to right.
    std::int32_t layoutDirection = 0;
    bool strict = false;
};

/// The groups of one axis, with their pads. A child whose alignment may not follow the previous ones joins the
/// current group; in strict mode it throws RuntimeError 514 with the alignment's constant name.
[[nodiscard]] AlignmentGroups buildGroups(std::vector<ChildLayoutRecord>& records, bool horizontal,
                                          const EdgeValues& margins, Pixels spacing, const GroupSettings& settings);
/// Places and sizes the group's children relative to the group, and sets its extent. `available` 0 arranges them
/// at their natural sizes.
void layoutGroup(AlignmentGroup& group, Pixels available);
void layoutGroupsNatural(AlignmentGroups& groups);
/// The extents one after another with spacing between them when the groups are sequential, else the largest.
[[nodiscard]] Pixels contentExtent(const AlignmentGroups& groups, Pixels spacing);
/// Places every group in the content area between the two margins; answers the extent used.
Pixels placeGroups(AlignmentGroups& groups, Pixels leadMargin, Pixels trailMargin, Pixels contentExtent);
/// Moves one child along the group's axis; a move back stops at the previous child's end plus spacing (sequential)
/// or at the lead pad.
void offsetChild(AlignmentGroup& group, std::size_t index, Pixels delta);
/// Moves every child and marks each moved and resized.
void offsetGroup(AlignmentGroup& group, Pixels delta);

} // namespace Velt
