#include "libs/scripting_ui/Alignment.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LivePropertyManager.h"

namespace Velt {

namespace {

using JqCore::LivePropertyInfo;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace CoreError = JqCore::ErrorCode;

constexpr std::uint32_t kConstant = 0xFF0041; // a named read-only property

constexpr const char* kConstantNames[] = {"", "TOP", "BOTTOM", "LEFT", "RIGHT", "FILL", "CENTER", "BEFORE", "AFTER"};
constexpr const char16_t* kPropertyNames[] = {u"top",  u"bottom", u"left",   u"right",
                                              u"fill", u"center", u"before", u"after"};

constexpr std::int32_t kLeftToRight[] = {Alignment::kLeft, Alignment::kCenter, Alignment::kFill, Alignment::kRight, 0};
constexpr std::int32_t kRightToLeft[] = {Alignment::kRight, Alignment::kCenter, Alignment::kFill, Alignment::kLeft, 0};
constexpr std::int32_t kVertical[] = {Alignment::kTop, Alignment::kCenter, Alignment::kFill, Alignment::kBottom, 0};
constexpr std::int32_t kStack[] = {
    Alignment::kLeft, Alignment::kTop, Alignment::kCenter, Alignment::kFill, Alignment::kRight, Alignment::kBottom, 0};

const LivePropertyInfo kAlignmentTable[] = {
    {"TOP", Alignment::kTop, kConstant, "number"},
    {"BOTTOM", Alignment::kBottom, kConstant, "number"},
    {"LEFT", Alignment::kLeft, kConstant, "number"},
    {"RIGHT", Alignment::kRight, kConstant, "number"},
    {"FILL", Alignment::kFill, kConstant, "number"},
    {"CENTER", Alignment::kCenter, kConstant, "number"},
    {"BEFORE", Alignment::kBefore, kConstant, "number"},
    {"AFTER", Alignment::kAfter, kConstant, "number"},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kWritingDirectionTable[] = {
    {"LTR", std::uint32_t(WritingDirection::kLeftToRight), kConstant, "number"},
    {"RTL", std::uint32_t(WritingDirection::kRightToLeft), kConstant, "number"},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kLayoutConstantsTable[] = {
    {"Alignment", VeltLayoutProperties::kAlignment, kConstant, "Object"},
    {"WritingDirection", VeltLayoutProperties::kWritingDirection, kConstant, "Object"},
    {nullptr, 0, 0, nullptr},
};

ClassRegistry alignmentRegistry{kAlignmentTable};
ClassRegistry writingDirectionRegistry{kWritingDirectionTable};
ClassRegistry layoutConstantsRegistry{kLayoutConstantsTable};

/// The global object carries the constants once it is initialized.
[[maybe_unused]] const bool installed = [] {
    VeltBase::hooks().makeLayoutConstants = []() -> RefPtr<JqCore::LiveComponent> {
        return RefPtr<VeltLayoutProperties>::make();
    };
    return true;
}();

} // namespace

const char* alignmentName(std::int32_t value)
{
    return value >= Alignment::kTop && value <= Alignment::kAfter ? kConstantNames[value] : "";
}

int alignmentFromConstantName(const String& name, std::int32_t& value)
{
    for (std::int32_t each = Alignment::kTop; each <= Alignment::kAfter; ++each) {
        if (name.ucmp(String(kConstantNames[each])) == 0) {
            value = each;
            return 0;
        }
    }
    return JqCore::ErrorCode::kNotHandled;
}

std::int32_t alignmentFromPropertyName(const String& name)
{
    for (std::int32_t i = 0; i < 8; ++i) {
        if (name.ucmp(String(kPropertyNames[i])) == 0)
            return i + 1;
    }
    return Alignment::kNone;
}

const AlignmentOrder& AlignmentOrder::horizontal(bool leftToRight)
{
    static constexpr AlignmentOrder forward(kLeftToRight);
    static constexpr AlignmentOrder backward(kRightToLeft);
    return leftToRight ? forward : backward;
}

const AlignmentOrder& AlignmentOrder::vertical()
{
    static constexpr AlignmentOrder order(kVertical);
    return order;
}

const AlignmentOrder& AlignmentOrder::stack()
{
    static constexpr AlignmentOrder order(kStack);
    return order;
}

bool AlignmentOrder::allowed(std::int32_t value, std::size_t cursor, bool sequential) const
{
    if (!entries_)
        return false;
    if (value == entries_[cursor] || !sequential)
        return true;
    return advance(value, cursor, sequential).has_value();
}

std::optional<std::size_t> AlignmentOrder::advance(std::int32_t value, std::size_t cursor, bool sequential) const
{
    if (!sequential)
        return cursor;
    std::size_t at = cursor;
    while (entries_[at] == Alignment::kFill || entries_[at] == Alignment::kCenter)
        ++at;
    while (entries_[at] != 0 && entries_[at] != value)
        ++at;
    if (entries_[at] == 0)
        return std::nullopt;
    return at;
}

// --- constant objects ---

AlignmentValues::AlignmentValues()
{
    setPropertyManager(alignmentRegistry.acquire());
}

AlignmentValues::~AlignmentValues()
{
    alignmentRegistry.release();
}

int AlignmentValues::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    if (id < std::uint32_t(Alignment::kTop) || id > std::uint32_t(Alignment::kAfter))
        return setError(CoreError::kNotHandled, id, error);
    out = Variant(int(id));
    return 0;
}

WritingDirectionValues::WritingDirectionValues()
{
    setPropertyManager(writingDirectionRegistry.acquire());
}

WritingDirectionValues::~WritingDirectionValues()
{
    writingDirectionRegistry.release();
}

int WritingDirectionValues::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    if (id > std::uint32_t(WritingDirection::kRightToLeft))
        return setError(CoreError::kNotHandled, id, error);
    out = Variant(int(id));
    return 0;
}

VeltLayoutProperties::VeltLayoutProperties()
    : RegistryComponent(layoutConstantsRegistry)
{
}

VeltLayoutProperties::~VeltLayoutProperties() = default;

int VeltLayoutProperties::get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    switch (id) {
    case kAlignment:
        out = Variant(RefPtr<JqCore::LiveObject>(RefPtr<AlignmentValues>::make()));
        return 0;
    case kWritingDirection:
        out = Variant(RefPtr<JqCore::LiveObject>(RefPtr<WritingDirectionValues>::make()));
        return 0;
    default:
        return object.setError(CoreError::kNotHandled, id, error);
    }
}

} // namespace Velt
