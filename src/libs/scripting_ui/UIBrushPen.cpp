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

/// Type, theme and colour record from a script's arguments, for the defaults group "brush" or "pen".
template <class Record>
std::uint32_t ReadPaintArguments(const Array& args, const char16_t* group, String& theme, Record& record)
{
    const std::uint32_t type = toUnsignedInteger(requireArgument(args, 0));
    if (type > PaintType::kThemeColor)
        throw RuntimeError(CoreError::kOutOfRange, args[0]);
    const Variant value = requireArgument(args, 1);
    if (type == PaintType::kSolidColor) {
        const Rgba rgba = toColor(value);
        record.color[0] = rgba.red;
        record.color[1] = rgba.green;
        record.color[2] = rgba.blue;
        record.color[3] = rgba.alpha;
        record.hasColor = true;
        return type;
    }
    Variant entry;
    VeltBase* global = VeltBase::getInstance();
    if (!global || !global->getDefaultValue(String(group), value.getString(), entry))
        throw RuntimeError(CoreError::kBadArgument, value);
    theme = value.getString();
    if (entry.isNumber()) {
        record.themeIndex = entry.getInteger();
        return type;
    }
    const Rgba rgba = toColor(entry);
    record.color[0] = rgba.red;
    record.color[1] = rgba.green;
    record.color[2] = rgba.blue;
    record.color[3] = rgba.alpha;
    record.hasColor = true;
    return type;
}

template <class Record>
void ColorValue(const Record& record, Variant& out)
{
    if (!record.hasColor)
        throw RuntimeError(CoreError::kNotHandled);
    Array rgba;
    for (const float component : record.color)
        rgba.add(Variant(double(component)));
    out = Variant(std::move(rgba));
}

template <class Record>
bool ReadColor(const Record& record, Rgba& rgba)
{
    if (!record.hasColor)
        return false;
    rgba = {record.color[0], record.color[1], record.color[2], record.color[3]};
    return true;
}

template <class Record>
void WriteColor(Record& record, const Rgba& rgba)
{
    record.color[0] = rgba.red;
    record.color[1] = rgba.green;
    record.color[2] = rgba.blue;
    record.color[3] = rgba.alpha;
    record.hasColor = true;
}

void ThemeValue(const String& theme, Variant& out)
{
    if (theme.isEmpty())
        throw RuntimeError(CoreError::kNotHandled);
    out = Variant(theme);
}

/// Type, colour and theme index as equality sees them; the other's colour flag and theme text do not count.
template <class Record>
bool SamePaint(std::uint32_t type, const Record& mine, std::uint32_t otherType, const Record& theirs)
{
    if (type != otherType)
        return false;
    if (mine.hasColor)
        for (int i = 0; i < 4; ++i)
            if (!(mine.color[i] == theirs.color[i]))
                return false;
    return type != PaintType::kThemeColor || mine.themeIndex == theirs.themeIndex;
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

// --- brushes ---

UIBrush::UIBrush(const Array& args)
    : UIPaint(String(u"VeltBrush"))
{
    type_ = ReadPaintArguments(args, u"brush", theme_, record_);
    setPropertyManager(brushRegistry.acquire());
}

UIBrush::UIBrush(std::int32_t themeIndex)
    : UIPaint(String(u"VeltBrush"))
    , type_(PaintType::kThemeColor)
{
    record_.themeIndex = themeIndex;
    setPropertyManager(brushRegistry.acquire());
}

UIBrush::UIBrush(const UIBrush& other)
    : UIPaint(String(u"VeltBrush"))
    , type_(other.type_)
    , theme_(other.theme_)
    , record_(other.record_)
{
    setPropertyManager(brushRegistry.acquire());
}

UIBrush::~UIBrush()
{
    setPropertyManager(nullptr);
    brushRegistry.release();
}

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
    return brush && SamePaint(type_, record_, brush->type_, brush->record_);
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

void UIBrush::getColorValue(Variant& out) const
{
    ColorValue(record_, out);
}

bool UIBrush::getColor(Rgba& rgba) const
{
    return ReadColor(record_, rgba);
}

void UIBrush::setColor(const Rgba& rgba)
{
    WriteColor(record_, rgba);
}

bool UIBrush::getThemeIndex(std::int32_t& index) const
{
    if (type_ != PaintType::kThemeColor)
        return false;
    index = record_.themeIndex;
    return true;
}

void UIBrush::getThemeValue(Variant& out) const
{
    ThemeValue(theme_, out);
}

// --- pens ---

UIPen::UIPen(const Array& args)
    : UIPaint(String(u"VeltPen"))
{
    type_ = ReadPaintArguments(args, u"pen", theme_, record_);
    record_.lineWidth = toNumber(requireArgument(args, 2), true);
    setPropertyManager(penRegistry.acquire());
}

UIPen::UIPen(std::int32_t themeIndex, double lineWidth)
    : UIPaint(String(u"VeltPen"))
    , type_(PaintType::kThemeColor)
{
    record_.themeIndex = themeIndex;
    record_.lineWidth = lineWidth;
    setPropertyManager(penRegistry.acquire());
}

UIPen::UIPen(const UIPen& other)
    : UIPaint(String(u"VeltPen"))
    , type_(other.type_)
    , theme_(other.theme_)
    , record_(other.record_)
{
    setPropertyManager(penRegistry.acquire());
}

UIPen::~UIPen()
{
    setPropertyManager(nullptr);
    penRegistry.release();
}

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
    return pen && record_.lineWidth == pen->record_.lineWidth && SamePaint(type_, record_, pen->type_, pen->record_);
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

void UIPen::getColorValue(Variant& out) const
{
    ColorValue(record_, out);
}

bool UIPen::getColor(Rgba& rgba) const
{
    return ReadColor(record_, rgba);
}

void UIPen::setColor(const Rgba& rgba)
{
    WriteColor(record_, rgba);
}

bool UIPen::getThemeIndex(std::int32_t& index) const
{
    if (type_ != PaintType::kThemeColor)
        return false;
    index = record_.themeIndex;
    return true;
}

void UIPen::getThemeValue(Variant& out) const
{
    ThemeValue(theme_, out);
}

void UIPen::setLineWidth(const Variant& value)
{
    record_.lineWidth = toNumber(value, true);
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
