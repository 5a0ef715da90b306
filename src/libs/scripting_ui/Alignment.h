#pragma once

#include "libs/scripting_ui/ClassRegistry.h"

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/String.h"

#include <cstddef>
#include <cstdint>
#include <optional>

/// The vocabulary of alignment that the automatic layout and the title layout share: the values, their names,
/// the orders in which they may follow one another along a row or a column, and the constant objects through which
/// scripts see them (`Velt.Alignment`, `Velt.WritingDirection`).
namespace Velt {

namespace Alignment {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kTop = 1;
inline constexpr std::int32_t kBottom = 2;
inline constexpr std::int32_t kLeft = 3;
inline constexpr std::int32_t kRight = 4;
inline constexpr std::int32_t kFill = 5;
inline constexpr std::int32_t kCenter = 6;
inline constexpr std::int32_t kBefore = 7;
inline constexpr std::int32_t kAfter = 8;
} // namespace Alignment

namespace WritingDirection {
inline constexpr std::int32_t kLeftToRight = 0;
inline constexpr std::int32_t kRightToLeft = 1;
} // namespace WritingDirection

/// LEFT, RIGHT, FILL, CENTER, BEFORE, AFTER.
[[nodiscard]] constexpr bool isHorizontalAlignment(std::int32_t value)
{
    return value >= Alignment::kLeft && value <= Alignment::kAfter;
}
/// TOP, BOTTOM, FILL, CENTER.
[[nodiscard]] constexpr bool isVerticalAlignment(std::int32_t value)
{
    return value == Alignment::kTop || value == Alignment::kBottom || value == Alignment::kFill
           || value == Alignment::kCenter;
}
/// "TOP" .. "AFTER" for 1..8, empty text otherwise.
[[nodiscard]] const char* alignmentName(std::int32_t value);
/// The value of a constant name, compared without regard to case: 0 with the value, or 2 (member not handled) for a
/// name not in the table, which leaves `value` as it was.
int alignmentFromConstantName(const JqCore::String& name, std::int32_t& value);
/// The value of a name of the alignment properties ("top" .. "after"), compared without regard to case; 0 for a
/// text that matches none.
[[nodiscard]] std::int32_t alignmentFromPropertyName(const JqCore::String& name);

/// One of the zero-terminated orders of alignment values, and a position in it.
class AlignmentOrder {
public:
    /// LEFT, CENTER, FILL, RIGHT; for right to left RIGHT, CENTER, FILL, LEFT.
    [[nodiscard]] static const AlignmentOrder& horizontal(bool leftToRight);
    /// TOP, CENTER, FILL, BOTTOM.
    [[nodiscard]] static const AlignmentOrder& vertical();
    /// LEFT, TOP, CENTER, FILL, RIGHT, BOTTOM: one name in a container that is neither row nor column.
    [[nodiscard]] static const AlignmentOrder& stack();

    /// Whether `value` may stand at `cursor`: it is the entry there, the axis is not sequential, or advance finds it.
    [[nodiscard]] bool allowed(std::int32_t value, std::size_t cursor, bool sequential) const;
    /// Along a sequential axis: past the CENTER and FILL entries at the cursor, the position of `value` from there
    /// on, or nothing at the end. Elsewhere the cursor stays.
    [[nodiscard]] std::optional<std::size_t> advance(std::int32_t value, std::size_t cursor, bool sequential) const;
    [[nodiscard]] std::int32_t at(std::size_t index) const { return entries_[index]; }

    explicit constexpr AlignmentOrder(const std::int32_t* entries)
        : entries_(entries)
    {
    }

private:
    const std::int32_t* entries_;
};

/// `Velt.Alignment`: the eight constants as read-only numbers whose ids are their values.
class AlignmentValues : public JqCore::LiveObject {
public:
    AlignmentValues();
    ~AlignmentValues() override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::get;
};

/// `Velt.WritingDirection`: LTR 0 and RTL 1.
class WritingDirectionValues : public JqCore::LiveObject {
public:
    WritingDirectionValues();
    ~WritingDirectionValues() override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::get;
};

/// The global object's "Alignment" and "WritingDirection": each read hands out a new constant object.
class VeltLayoutProperties : public RegistryComponent {
public:
    static constexpr std::uint32_t kAlignment = 0x4000;
    static constexpr std::uint32_t kWritingDirection = 0x4001;

    VeltLayoutProperties();
    ~VeltLayoutProperties() override;
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
};

} // namespace Velt
