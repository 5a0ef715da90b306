/*
 * Completes a window's type word from whatever parts the caller has set. Normalize works in a
 * fixed order: the frame comes first because the standard attributes depend on it, contradictory
 * pairs are cleared next, and DefaultPolicies then fills the empty pairs from the kind and frame.
 * No state is kept, so a word gives the same result at each call.
 */
#include "plugin/shell/frame/WindowType.h"

#include "platform/lumo/core/Assertions.h"

#include <initializer_list>

namespace window_type {
namespace {

constexpr std::uint32_t kAttributeShift = 8;
constexpr std::uint32_t kInvertAttributes = 0x8000;

bool IsOneOf(std::uint32_t value, std::initializer_list<std::uint32_t> values)
{
    for (const auto candidate : values)
        if (candidate == value)
            return true;
    return false;
}

std::uint32_t StandardFrame(std::uint32_t kind)
{
    switch (kind) {
    case 1:
        return 0x80;
    case 2:
        return 0x10;
    case 4:
    case 11:
    case 14:
        return 0x90;
    case 5:
        return 0x20;
    case 7:
        return 0x40;
    default:
        ASSERT_FAIL("Window layer has no standard window frame");
        return 0x90;
    }
}

std::uint32_t StandardAttributes(std::uint32_t kind, std::uint32_t frame)
{
    // 0xFF has the invert bit set, so Normalize flips it to 0x00; 0x0F and 0x03 lack that bit and
    // stay as they are.
    if (frame == 0x90 || frame == 0xF0)
        return 0xFF;
    if (kind == 1 || kind == 2)
        return 0x0F;
    if (kind == 5)
        return 0x03;
    return 0xFF;
}

/// The lower bit of the pair when `lower` holds, else the upper one.
std::uint32_t PairDefault(std::uint32_t pairShift, bool lower)
{
    return 1u << (lower ? pairShift : pairShift + 1);
}

std::uint32_t DefaultPolicies(std::uint32_t type)
{
    struct Rule {
        std::uint32_t shift;
        bool (*takesLower)(std::uint32_t type);
    };
    static constexpr Rule kRules[] = {
        {16, [](std::uint32_t t) { return KindOf(t) > 2; }},
        {18, [](std::uint32_t t) { return KindOf(t) > 2; }},
        {20, [](std::uint32_t t) { return KindOf(t) == 5; }},
        {22,
         [](std::uint32_t t) {
             return IsOneOf(FrameOf(t), {0x30, 0x40, 0x50, 0x60, 0x70});
         }},
        {24,
         [](std::uint32_t t) {
             return !IsOneOf(FrameOf(t), {0x50, 0x70, 0x90, 0xF0});
         }},
        {26,
         [](std::uint32_t t) {
             return IsOneOf(FrameOf(t), {0x30, 0x40, 0x50});
         }},
    };
    // The rules read only the kind and frame, which adding a policy bit never changes, so their
    // order is free. The pairs at 28 and 30 have no rule and may stay empty.
    for (const auto& rule : kRules)
        if ((type & (3u << rule.shift)) == 0)
            type |= PairDefault(rule.shift, rule.takesLower(type));
    return type;
}

} // namespace

// A bare kind 1 becomes 0x81, then 0x0F81, and with the default policies 0x09AA0F81.
std::uint32_t Normalize(std::uint32_t type)
{
    if (FrameOf(type) == 0)
        type |= StandardFrame(KindOf(type));
    if ((type & 0xFF00) == 0)
        type |= StandardAttributes(KindOf(type), FrameOf(type)) << kAttributeShift;
    if (type & kInvertAttributes)
        type ^= 0xFF00;
    // A pair cleared here counts as not given, so DefaultPolicies can still fill it.
    for (std::uint32_t shift = 16; shift < 32; shift += 2) {
        const std::uint32_t pair = 3u << shift;
        if ((type & pair) == pair) {
            ASSERT_FAIL("Contradictory window policy specified");
            type &= ~pair;
        }
    }
    return DefaultPolicies(type);
}

} // namespace window_type
