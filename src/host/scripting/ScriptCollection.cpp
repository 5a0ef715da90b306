/*
 * Gives scripts a list they can read by index, by `item` and by `itemByID`, but not change.
 * Whoever makes the list fills it with addItem() and may pass a finder for ids. Writes to the
 * length or to an index end in a read-only error. call() checks the argument first, then looks
 * among the listed items or asks the finder.
 */
#include "host/scripting/ScriptCollection.h"

#include "host/scripting/ScriptMembers.h"
#include "platform/jq/Array.h"
#include "platform/jq/LivePropertyManager.h"

#include <cmath>

namespace {

using JqCore::FourCC;
namespace JqError = JqCore::ErrorCode;

constexpr std::uint32_t kItem = FourCC("item");
constexpr std::uint32_t kItemByID = FourCC("ibid");

const JqCore::LivePropertyInfo kTable[] = {
    {"item", kItem, script_members::kMethod, "any,index:number"},
    {"itemByID", kItemByID, script_members::kMethod, "any,id:number"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kMembers{kTable};

/// A whole number that fits a UID or an index, or none.
std::optional<double> WholeNumber(const JqCore::Variant& value)
{
    if (!value.isNumber())
        return std::nullopt;
    // Infinities, NaN and fractions are turned away: 2.0 passes, 2.5 does not. The range is left
    // to the caller, so -1 passes here.
    const double number = value.getNumber();
    if (!std::isfinite(number) || number != std::floor(number))
        return std::nullopt;
    return number;
}

} // namespace

ScriptCollection::ScriptCollection(JqCore::String className, Finder byID)
    : LiveCollection(std::move(className))
    , byID_(std::move(byID))
{
    addComponent(&script_members::ConstructorMember());
    setPropertyManager(&kMembers);
}

int ScriptCollection::put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error)
{
    if (id == JqCore::kLengthID)
        return setError(JqError::kReadOnly, id, error);
    return LiveCollection::put(id, value, error);
}

int ScriptCollection::putByIndex(std::size_t, const JqCore::Variant&, JqCore::Error* error)
{
    return setError(JqError::kReadOnly, 0, error);
}

int ScriptCollection::putLength(std::size_t, JqCore::Error* error)
{
    return setError(JqError::kReadOnly, JqCore::kLengthID, error);
}

int ScriptCollection::call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result, JqCore::Error* error)
{
    if (id != kItem && id != kItemByID)
        return LiveCollection::call(id, args, result, error);
    if (args.isEmpty())
        return script_members::Refuse(error, JqError::kMissingArgument, id == kItem ? "index" : "id");
    const auto number = WholeNumber(args[0]);
    if (!number)
        return script_members::Refuse(error, JqError::kBadArgument, id == kItem ? "index" : "id");
    if (id == kItem) {
        // The bounds are compared as doubles before the cast. With three items, 0 to 2 are taken
        // and 3 is refused.
        if (*number < 0 || *number >= double(getLength()))
            return script_members::Refuse(error, JqError::kOutOfRange, "index");
        result = JqCore::Variant(getItem(std::size_t(*number)));
        return 0;
    }
    if (!byID_)
        return setError(JqError::kNotSupported, id, error);
    // The range is checked before the cast, since converting a double that does not fit is
    // undefined. An id that finds nothing, such as 0, answers null, where `item` reports an error.
    const auto found = *number > 0 && *number <= double(UINT32_MAX) ? byID_(UID(std::uint32_t(*number))) : nullptr;
    result = found ? JqCore::Variant(found) : JqCore::Variant::null();
    return 0;
}
