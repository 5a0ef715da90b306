#include "libs/scripting_ui/UIBrushPen.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/ValueHelpers.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Error.h"
#include "platform/jq/LivePropertyManager.h"

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::LivePropertyInfo;
using JqCore::String;
using JqCore::Variant;
namespace CoreError = JqCore::ErrorCode;

constexpr std::uint32_t kReadOnly = 0xFF0041;
constexpr std::uint32_t kReadWrite = 0xFF0042;

enum BrushID : std::uint32_t { kBrushType = 0, kBrushColor = 1, kBrushTheme = 2 };
enum PenID : std::uint32_t { kPenType = 0, kPenLineWidth = 1, kPenColor = 2, kPenTheme = 3 };

const LivePropertyInfo kBrushTable[] = {
    {"color", kBrushColor, kReadOnly, nullptr},
    {"theme", kBrushTheme, kReadOnly, nullptr},
    {"type", kBrushType, kReadOnly, nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kPenTable[] = {
    {"color", kPenColor, kReadOnly, nullptr},
    {"lineWidth", kPenLineWidth, kReadWrite, nullptr},
    {"theme", kPenTheme, kReadOnly, nullptr},
    {"type", kPenType, kReadOnly, nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kTypeTable[] = {
    {"SOLID_COLOR", PaintType::kSolidColor, kReadOnly, nullptr},
    {"THEME_COLOR", PaintType::kThemeColor, kReadOnly, nullptr},
    {nullptr, 0, 0, nullptr},
};

ClassRegistry brushRegistry{kBrushTable};
ClassRegistry penRegistry{kPenTable};
ClassRegistry brushTypeRegistry{kTypeTable};
ClassRegistry penTypeRegistry{kTypeTable};

float Component(const Variant& value)
{
    if (const int code = value.validate(String(u"number;0;1")))
        throw RuntimeError(code, value);
    return float(value.getNumber());
}

int TypeConstant(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    if (id > PaintType::kThemeColor)
        return object.setError(CoreError::kNotHandled, id, error);
    out = Variant(int(id));
    return 0;
}

} // namespace

Rgba toColor(const Variant& value)
{
    Array elements;
    if (!value.isObject() && !value.isArray())
        throw RuntimeError(CoreError::kObjectExpected, value);
    if (!value.getElements(elements))
        throw RuntimeError(CoreError::kObjectExpected, value);
    if (elements.getLength() < 3)
        throw RuntimeError(CoreError::kMissingArgument, value);
    Rgba rgba{Component(elements[0]), Component(elements[1]), Component(elements[2]), 1.0f};
    if (elements.getLength() >= 4)
        rgba.alpha = Component(elements[3]);
    return rgba;
}

// --- what brushes and pens share ---

template <class Record>
UIColorPaint<Record>::UIColorPaint(const char16_t* className, ClassRegistry& registry, const Array& args,
                                   const char16_t* group)
    : UIPaint(String(className))
    , registry_(&registry)
{
    type_ = toUnsignedInteger(requireArgument(args, 0));
    if (type_ > PaintType::kThemeColor)
        throw RuntimeError(CoreError::kOutOfRange, args[0]);
    const Variant value = requireArgument(args, 1);
    if (type_ == PaintType::kSolidColor) {
        setColor(toColor(value));
    } else {
        Variant entry;
        VeltBase* global = VeltBase::getInstance();
        if (!global || !global->getDefaultValue(String(group), value.getString(), entry))
            throw RuntimeError(CoreError::kBadArgument, value);
        theme_ = value.getString();
        if (entry.isNumber())
            record_.themeIndex = entry.getInteger();
        else
            setColor(toColor(entry));
    }
    setPropertyManager(registry_->acquire());
}

template <class Record>
UIColorPaint<Record>::UIColorPaint(const char16_t* className, ClassRegistry& registry, std::int32_t themeIndex)
    : UIPaint(String(className))
    , registry_(&registry)
    , type_(PaintType::kThemeColor)
{
    record_.themeIndex = themeIndex;
    setPropertyManager(registry_->acquire());
}

template <class Record>
UIColorPaint<Record>::UIColorPaint(const UIColorPaint& other)
    : UIPaint(other.getClassName())
    , registry_(other.registry_)
    , type_(other.type_)
    , theme_(other.theme_)
    , record_(other.record_)
{
    setPropertyManager(registry_->acquire());
}

template <class Record>
UIColorPaint<Record>::~UIColorPaint()
{
    setPropertyManager(nullptr);
    registry_->release();
}

template <class Record>
void UIColorPaint<Record>::getColorValue(Variant& out) const
{
    if (!record_.hasColor)
        throw RuntimeError(CoreError::kNotHandled);
    Array rgba;
    for (const float component : record_.color)
        rgba.add(Variant(double(component)));
    out = Variant(std::move(rgba));
}

template <class Record>
bool UIColorPaint<Record>::getColor(Rgba& rgba) const
{
    if (!record_.hasColor)
        return false;
    rgba = {record_.color[0], record_.color[1], record_.color[2], record_.color[3]};
    return true;
}

template <class Record>
void UIColorPaint<Record>::setColor(const Rgba& rgba)
{
    record_.color[0] = rgba.red;
    record_.color[1] = rgba.green;
    record_.color[2] = rgba.blue;
    record_.color[3] = rgba.alpha;
    record_.hasColor = true;
}

template <class Record>
bool UIColorPaint<Record>::getThemeIndex(std::int32_t& index) const
{
    if (type_ != PaintType::kThemeColor)
        return false;
    index = record_.themeIndex;
    return true;
}

template <class Record>
void UIColorPaint<Record>::getThemeValue(Variant& out) const
{
    if (theme_.isEmpty())
        throw RuntimeError(CoreError::kNotHandled);
    out = Variant(theme_);
}

template <class Record>
bool UIColorPaint<Record>::samePaint(const UIColorPaint& other) const
{
    if (type_ != other.type_)
        return false;
    if (record_.hasColor)
        for (int i = 0; i < 4; ++i)
            if (!(record_.color[i] == other.record_.color[i]))
                return false;
    return type_ != PaintType::kThemeColor || record_.themeIndex == other.record_.themeIndex;
}

template class UIColorPaint<BrushColorRecord>;
template class UIColorPaint<PenColorRecord>;

// --- brushes ---

UIBrush::UIBrush(const Array& args)
    : UIColorPaint(u"VeltBrush", brushRegistry, args, u"brush")
{
}

UIBrush::UIBrush(std::int32_t themeIndex)
    : UIColorPaint(u"VeltBrush", brushRegistry, themeIndex)
{
}

UIBrush::~UIBrush() = default;

void* UIBrush::getAs(std::uint32_t tag)
{
    return tag == kTag ? this : UIPaint::getAs(tag);
}

const void* UIBrush::getAs(std::uint32_t tag) const
{
    return tag == kTag ? this : UIPaint::getAs(tag);
}

bool UIBrush::operator==(const JqCore::LiveObject& other) const
{
    const auto* brush = static_cast<const UIBrush*>(other.getAs(kTag));
    return brush && samePaint(*brush);
}

int UIBrush::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    try {
        switch (id) {
        case kBrushType:
            out = Variant(int(getType()));
            return 0;
        case kBrushColor:
            getColorValue(out);
            return 0;
        case kBrushTheme:
            getThemeValue(out);
            return 0;
        default:
            return setError(CoreError::kNotHandled, id, error);
        }
    } catch (const RuntimeError& e) {
        return setError(e.report(error, id), id, error);
    }
}

// --- pens ---

UIPen::UIPen(const Array& args)
    : UIColorPaint(u"VeltPen", penRegistry, args, u"pen")
{
    record().lineWidth = toNumber(requireArgument(args, 2), true);
}

UIPen::UIPen(std::int32_t themeIndex, double lineWidth)
    : UIColorPaint(u"VeltPen", penRegistry, themeIndex)
{
    record().lineWidth = lineWidth;
}

UIPen::~UIPen() = default;

void* UIPen::getAs(std::uint32_t tag)
{
    return tag == kTag ? this : UIPaint::getAs(tag);
}

const void* UIPen::getAs(std::uint32_t tag) const
{
    return tag == kTag ? this : UIPaint::getAs(tag);
}

bool UIPen::operator==(const JqCore::LiveObject& other) const
{
    const auto* pen = static_cast<const UIPen*>(other.getAs(kTag));
    return pen && getLineWidth() == pen->getLineWidth() && samePaint(*pen);
}

int UIPen::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    try {
        switch (id) {
        case kPenType:
            out = Variant(int(getType()));
            return 0;
        case kPenLineWidth:
            out = Variant(getLineWidth());
            return 0;
        case kPenColor:
            getColorValue(out);
            return 0;
        case kPenTheme:
            getThemeValue(out);
            return 0;
        default:
            return setError(CoreError::kNotHandled, id, error);
        }
    } catch (const RuntimeError& e) {
        return setError(e.report(error, id), id, error);
    }
}

int UIPen::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id != kPenLineWidth)
        return setError(CoreError::kNotHandled, id, error);
    try {
        setLineWidth(value);
        return 0;
    } catch (const RuntimeError& e) {
        return setError(e.report(error, id), id, error);
    }
}

void UIPen::setLineWidth(const Variant& value)
{
    record().lineWidth = toNumber(value, true);
}

// --- type constants ---

BrushTypeObject::BrushTypeObject()
{
    setPropertyManager(brushTypeRegistry.acquire());
}

BrushTypeObject::~BrushTypeObject()
{
    setPropertyManager(nullptr);
    brushTypeRegistry.release();
}

int BrushTypeObject::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    return TypeConstant(*this, id, out, error);
}

PenTypeObject::PenTypeObject()
{
    setPropertyManager(penTypeRegistry.acquire());
}

PenTypeObject::~PenTypeObject()
{
    setPropertyManager(nullptr);
    penTypeRegistry.release();
}

int PenTypeObject::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    return TypeConstant(*this, id, out, error);
}

} // namespace Velt
