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

/// Four edges in the order left, top, right, bottom.
using EdgeValues = std::array<double, 4>;

/// What the layout knows of one child during a pass. Positions are relative to the container.
struct ChildLayoutRecord {
    std::int32_t horizontal = 0;
    std::int32_t vertical = 0;
    std::int32_t indent = 0;
    /// How far the child draws beyond its frame on each side.
    EdgeValues overhang{};
    /// For a child group: how far its frame may grow outward into the surrounding margins and spacing.
    EdgeValues marginOverlap{};
    std::int32_t minimumWidth = 0;
    std::int32_t minimumHeight = 0;
    std::int32_t maximumWidth = 0;
    std::int32_t maximumHeight = 0;
    bool locationChanged = false;
    bool sizeChanged = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    /// The size the child element is given.
    std::int32_t outerWidth = 0;
    std::int32_t outerHeight = 0;
    /// The size the layout arranges: the outer size less the margin overlap.
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// Sets the outer width from an inner one within the limits; answers the new inner width.
std::int32_t setOuterWidth(ChildLayoutRecord& record, std::int32_t width);
std::int32_t setOuterHeight(ChildLayoutRecord& record, std::int32_t height);
/// Sets the inner width within the limits, the outer one and the flags untouched.
void clampWidth(ChildLayoutRecord& record, std::int32_t width);
void clampHeight(ChildLayoutRecord& record, std::int32_t height);

/// A run of children that share one alignment on one axis.
struct AlignmentGroup {
    /// The pass's records, in child order; the pass owns them.
    std::vector<ChildLayoutRecord*> children;
    std::int32_t orientation = Orientation::kNone;
    int axis = kAxisX;
    std::int32_t alignment = 0;
    std::int32_t spacing = 0;
    /// The space the group keeps before and after itself.
    std::int32_t leadPad = 0;
    std::int32_t trailPad = 0;
    /// How much the children's overhangs exceed the pads.
    std::int32_t extraLead = 0;
    std::int32_t extraTrail = 0;
    /// The length on the axis, extra lead and trail included, pads not.
    std::int32_t extent = 0;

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
                                          const EdgeValues& margins, std::int32_t spacing,
                                          const GroupSettings& settings);
/// Places and sizes the group's children relative to the group, and sets its extent. `available` 0 arranges them
/// at their natural sizes.
void layoutGroup(AlignmentGroup& group, std::int32_t available);
void layoutGroupsNatural(AlignmentGroups& groups);
/// The extents one after another with spacing between them when the groups are sequential, else the largest.
[[nodiscard]] std::int32_t contentExtent(const AlignmentGroups& groups, std::int32_t spacing);
/// Places every group in the content area between the two margins; answers the extent used.
std::int32_t placeGroups(AlignmentGroups& groups, std::int32_t leadMargin, std::int32_t trailMargin,
                         std::int32_t contentExtent);
/// Moves one child along the group's axis; a move back stops at the previous child's end plus spacing (sequential)
/// or at the lead pad.
void offsetChild(AlignmentGroup& group, std::size_t index, std::int32_t delta);
/// Moves every child and marks each moved and resized.
void offsetGroup(AlignmentGroup& group, std::int32_t delta);

} // namespace Velt
