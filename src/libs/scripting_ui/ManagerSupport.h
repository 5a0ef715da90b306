#pragma once

#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstdint>

// What the property managers' own files share: the core's names they use, the kinds of their table records, and a
// widget call that a widget may refuse.
namespace Velt::manager {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace Code = JqCore::ErrorCode;

inline constexpr std::uint32_t kReadOnly = JqCore::MemberFlags(0x41, 255);
inline constexpr std::uint32_t kReadWrite = JqCore::MemberFlags(0x42, 255);
inline constexpr std::uint32_t kMethod = JqCore::MemberFlags(0x45, 255);
/// A second name of a property listed under its first.
inline constexpr std::uint32_t kAlias = JqCore::MemberFlags(0xC2, 255);

/// Runs a widget operation; false when the widget refuses it (-36), so that the value stays to be written again.
template <class Operation>
bool widgetHolds(Operation&& operation)
{
    try {
        operation();
        return true;
    } catch (const RuntimeError& refusal) {
        if (refusal.code() != JqCore::ErrorCode::kRefused)
            throw;
        return false;
    }
}

/// A constants object of the global object ("Alignment", "WritingDirection"); throws -33 without one. The global
/// object makes the object anew on each read, so the caller holds it through the returned reference.
inline JqCore::RefPtr<JqCore::LiveObject> globalConstants(const char16_t* name)
{
    VeltBase* global = VeltBase::getInstance();
    JqCore::Variant constants;
    if (global)
        global->get(JqCore::String(name), constants, nullptr);
    JqCore::LiveObject* object = constants.getLiveObject();
    if (!object)
        throw RuntimeError(JqCore::ErrorCode::kMissingObject);
    return JqCore::RefPtr<JqCore::LiveObject>(object);
}

/// The integer of a constant's value when `value` is the value of a constant of `constants` (its property of that
/// number exists and equals it); else throws 19 with the value.
inline std::int32_t constantValue(JqCore::LiveObject& constants, const JqCore::Variant& value)
{
    const double n = value.getNumber();
    if (value.validate(JqCore::String(u"number")) != 0 || n != n)
        throw RuntimeError(JqCore::ErrorCode::kBadArgument, value);
    const auto id = static_cast<std::uint32_t>(value.getInteger());
    JqCore::Variant constant;
    if (constants.get(id, constant, nullptr) != 0 || !constant.isNumber() || constant.getNumber() != n)
        throw RuntimeError(JqCore::ErrorCode::kBadArgument, value);
    return value.getInteger();
}

} // namespace Velt::manager
