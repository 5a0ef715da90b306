/*
 * Implements the scripting core's value: a tagged union whose active alternative is its kind, with
 * conversions to bool, number and text. Constructors turn null pointers into the null kind or an
 * empty array, so the conversions can dereference what they hold without testing. Integers are
 * stored as double, and getInteger narrows them again. Objects become numbers by way of their
 * text, which parseNumber reads, while numberToString writes numbers as text. On request
 * getObjectProperties passes values through Converted, which replaces plain script objects and
 * arrays by copies in the core's own types.
 */
#include "platform/jq/Variant.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/FileSpec.h"
#include "platform/jq/HashTable.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/ScriptObject.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace JqCore {

namespace {

// Bounds the recursion between Converted and PlainObjectFrom, so an object that contains itself
// ends in a failed copy instead of exhausting the stack.
constexpr int kMaximumCopyDepth = 64;

// Keeps the rule that a value of the array kind holds a real array; getNumber, getString and the
// equality operator dereference it unchecked.
std::shared_ptr<const Array> EmptyArrayIfNull(std::shared_ptr<const Array> array)
{
    return array ? std::move(array) : std::make_shared<const Array>();
}

Variant Converted(const Variant& value, int depth);

// Copies the properties into a new live object. Returns null when the nesting is too deep or the
// properties cannot be read; Converted turns that into undefined.
RefPtr<LiveObject> PlainObjectFrom(const ScriptObject& object, int depth)
{
    std::vector<std::pair<String, Variant>> properties;
    if (depth > kMaximumCopyDepth || !object.getProperties(properties))
        return nullptr;
    auto plain = RefPtr<LiveObject>::make();
    for (const auto& [name, value] : properties) {
        const Variant copy = Converted(value, depth + 1);
        // An undefined copy of a script object means its conversion failed, and that fails this
        // whole object too. A property that was undefined to begin with is no script object and is
        // copied normally.
        if (value.isScriptObject() && copy.isUndefined())
            return nullptr;
        plain->put(name, copy, nullptr);
    }
    return plain;
}

/// A script value as the core keeps it: plain objects become plain live objects, arrays become arrays.
Variant Converted(const Variant& value, int depth)
{
    // Values other than script objects, and functions, pass through unchanged and still refer to
    // the same thing.
    const ScriptObject* object = value.getScriptObject();
    if (!object || object->isFunction())
        return value;
    const String classText = object->getClassText();
    if (classText == String(u"Array")) {
        Array elements;
        if (depth > kMaximumCopyDepth || !object->getElements(elements, false))
            return Variant();
        Array converted;
        // Unlike an object's property, an element that cannot be converted does not fail the
        // array; it is stored as undefined.
        for (const auto& element : elements)
            converted.add(Converted(element, depth + 1));
        return Variant(std::move(converted));
    }
    if (classText == String(u"Object")) {
        auto plain = PlainObjectFrom(*object, depth);
        return plain ? Variant(plain) : Variant();
    }
    // Script objects of other classes keep their reference to the script side, since only plain
    // objects and arrays are copied.
    return value;
}

struct TypeText {
    String name;
    String minimum;
    String maximum;
};

// Reads "name;minimum;maximum", where later fields may be missing or empty: "number;;100" has no
// lower limit. The first field can be read unchecked because split returns at least one part.
TypeText ReadTypeText(const String& type)
{
    const auto fields = type.split(u";");
    TypeText t{fields[0].strip(), {}, {}};
    if (fields.size() > 1)
        t.minimum = fields[1].strip();
    if (fields.size() > 2)
        t.maximum = fields[2].strip();
    return t;
}

} // namespace

Variant::Variant() = default;
Variant::Variant(Null)
    : value_(Null{})
{
}
Variant::Variant(bool value)
    : value_(value)
{
}
Variant::Variant(int value)
    : value_(double(value))
{
}
Variant::Variant(unsigned value)
    : value_(double(value))
{
}
// A double holds integers exactly up to 2^53; beyond that the value is rounded, so
// 9007199254740993 is stored as 9007199254740992.
Variant::Variant(std::int64_t value)
    : value_(double(value))
{
}
Variant::Variant(double value)
    : value_(value)
{
}
// A null text gives an empty string here, not the null kind that a null object pointer gives.
Variant::Variant(const char* text)
    : value_(String(text))
{
}
Variant::Variant(const char16_t* text)
    : value_(String(text))
{
}
Variant::Variant(String text)
    : value_(std::move(text))
{
}
Variant::Variant(LiveObject* object)
{
    // A null pointer becomes the null kind, so a value of the live object kind can be dereferenced
    // without a test.
    if (object)
        value_ = RefPtr<LiveObject>(object);
    else
        value_ = Null{};
}
Variant::Variant(const RefPtr<LiveObject>& object)
    : Variant(object.get())
{
}
Variant::Variant(ScriptObject* object)
{
    if (object)
        value_ = RefPtr<ScriptObject>(object);
    else
        value_ = Null{};
}
Variant::Variant(const RefPtr<ScriptObject>& object)
    : Variant(object.get())
{
}
Variant::Variant(Point point)
    : value_(point)
{
}
Variant::Variant(Rect rect)
    : value_(rect)
{
}
// The array moves into shared, constant storage. Copies of the value then share one array, which
// is sound because nobody changes it through them.
Variant::Variant(Array array)
    : value_(std::shared_ptr<const Array>(std::make_shared<Array>(std::move(array))))
{
}
Variant::Variant(std::shared_ptr<const Array> array)
    : value_(EmptyArrayIfNull(std::move(array)))
{
}
Variant::Variant(FileSpec* file)
{
    if (file)
        value_ = RefPtr<FileSpec>(file);
    else
        value_ = Null{};
}
Variant::Variant(const Variant& other) = default;
// A value that was moved from keeps its kind but may hold an empty pointer, so assign to it before
// reading it again. Being noexcept lets std::vector move values when it grows.
Variant::Variant(Variant&& other) noexcept = default;
Variant& Variant::operator=(const Variant& other) = default;
Variant& Variant::operator=(Variant&& other) noexcept = default;
Variant::~Variant() = default;

bool Variant::isFunction() const
{
    const auto* object = getScriptObject();
    return object && object->isFunction();
}

const char* Variant::getKindName() const
{
    // Indexed by the position of the active alternative, so the names must stay in the order of
    // the alternatives of value_. Both object kinds report "object".
    static constexpr const char* names[] = {"undefined", "null",  "boolean", "number", "string", "object",
                                            "object",    "Point", "Rect",    "Array",  "File"};
    return names[value_.index()];
}

// Follows script truth: 0, NaN and the empty string are false, while the strings "0" and "false"
// and an empty array are true.
bool Variant::getBool() const
{
    switch (getKind()) {
    case Kind::kUndefined:
    case Kind::kNull:
        return false;
    case Kind::kBool:
        return std::get<bool>(value_);
    case Kind::kNumber: {
        const double n = std::get<double>(value_);
        return n != 0 && !std::isnan(n);
    }
    case Kind::kString:
        return !std::get<String>(value_).isEmpty();
    default:
        return true;
    }
}

double Variant::getNumber() const
{
    switch (getKind()) {
    case Kind::kNull:
        return 0;
    case Kind::kBool:
        return std::get<bool>(value_) ? 1 : 0;
    case Kind::kNumber:
        return std::get<double>(value_);
    case Kind::kString:
        return parseNumber(std::get<String>(value_));
    case Kind::kArray: {
        const auto& array = *std::get<std::shared_ptr<const Array>>(value_);
        if (array.getLength() == 0)
            return 0;
        // An array of one element counts as that element, so ["7"] gives 7; longer arrays are not
        // a number.
        return array.getLength() == 1 ? array.get(0).getNumber() : std::numeric_limits<double>::quiet_NaN();
    }
    case Kind::kScriptObject:
    case Kind::kLiveObject:
        // Objects go through their text, so one whose toString gives "12" counts as 12.
        return parseNumber(getString());
    default:
        // Undefined, points, rectangles and files have no numeric value.
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// Drops the fraction toward zero and clamps instead of wrapping: -3.9 gives -3, 1e10 gives
// 2147483647 and NaN gives 0. The limits are tested before the cast because casting an
// out-of-range double is undefined.
std::int32_t Variant::getInteger() const
{
    const double n = std::trunc(getNumber());
    if (std::isnan(n))
        return 0;
    if (n >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (n <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(n);
}

String Variant::getString() const
{
    switch (getKind()) {
    case Kind::kUndefined:
        return String(u"undefined");
    case Kind::kNull:
        return String(u"null");
    case Kind::kBool:
        return String(std::get<bool>(value_) ? u"true" : u"false");
    case Kind::kNumber:
        return numberToString(std::get<double>(value_));
    case Kind::kString:
        return std::get<String>(value_);
    case Kind::kScriptObject:
        return std::get<RefPtr<ScriptObject>>(value_)->toString();
    case Kind::kLiveObject:
        return std::get<RefPtr<LiveObject>>(value_)->toString();
    case Kind::kPoint: {
        const auto p = std::get<Point>(value_);
        return numberToString(p.x) + String(u",") + numberToString(p.y);
    }
    case Kind::kRect: {
        const auto r = std::get<Rect>(value_);
        return numberToString(r.left) + String(u",") + numberToString(r.top) + String(u",") + numberToString(r.right)
               + String(u",") + numberToString(r.bottom);
    }
    case Kind::kArray: {
        String out;
        bool first = true;
        for (const auto& element : *std::get<std::shared_ptr<const Array>>(value_)) {
            if (!first)
                out += u',';
            first = false;
            // Undefined and null elements leave an empty place between the commas: [1, null, 2]
            // gives "1,,2".
            if (element.isDefined() && !element.isNull())
                out += element.getString();
        }
        return out;
    }
    case Kind::kFile:
        return std::get<RefPtr<FileSpec>>(value_)->getPath();
    }
    return {};
}

// Returns null for other kinds. The pointer is borrowed, so it is good only while something, such
// as this value, still holds the object.
LiveObject* Variant::getLiveObject() const
{
    const auto* object = std::get_if<RefPtr<LiveObject>>(&value_);
    return object ? object->get() : nullptr;
}

ScriptObject* Variant::getScriptObject() const
{
    const auto* object = std::get_if<RefPtr<ScriptObject>>(&value_);
    return object ? object->get() : nullptr;
}

Point Variant::getPoint() const
{
    if (const auto* p = std::get_if<Point>(&value_))
        return *p;
    // A rectangle stands for its top left corner; kinds without a position give a default Point.
    if (const auto* r = std::get_if<Rect>(&value_))
        return {r->left, r->top};
    return {};
}

Rect Variant::getRect() const
{
    if (const auto* r = std::get_if<Rect>(&value_))
        return *r;
    // A point becomes a rectangle of no width or height at that place.
    if (const auto* p = std::get_if<Point>(&value_))
        return {p->x, p->y, p->x, p->y};
    return {};
}

const Array* Variant::getArray() const
{
    const auto* array = std::get_if<std::shared_ptr<const Array>>(&value_);
    return array ? array->get() : nullptr;
}

// Shares ownership, so the array outlives this value, unlike the bare pointer from getArray.
std::shared_ptr<const Array> Variant::getSharedArray() const
{
    const auto* array = std::get_if<std::shared_ptr<const Array>>(&value_);
    return array ? *array : nullptr;
}

FileSpec* Variant::getFileSpec() const
{
    const auto* file = std::get_if<RefPtr<FileSpec>>(&value_);
    return file ? file->get() : nullptr;
}

JqScript::Engine* Variant::getOmbrelEngine() const
{
    const auto* object = getScriptObject();
    return object ? object->getEngine() : nullptr;
}

// Returns 0 when the value fits, kBadArgument for a wrong type and kOutOfRange for a number
// outside the limits. With "number;0;100", 150 matches the name and then fails the maximum. An
// unknown name is compared with the class name of a live object, and null passes as an object.
int Variant::validate(const String& type) const
{
    const TypeText t = ReadTypeText(type);
    const String& name = t.name;
    bool matches = false;
    if (name.isEmpty() || name == String(u"any"))
        matches = true;
    else if (name == String(u"undefined"))
        matches = isUndefined();
    else if (name == String(u"string"))
        matches = isString();
    else if (name == String(u"number"))
        matches = isNumber();
    else if (name == String(u"boolean") || name == String(u"bool"))
        matches = isBool();
    else if (name == String(u"object") || name == String(u"Object"))
        matches = isObject() || isNull();
    else if (name == String(u"Array")) {
        // The elements are fetched only to learn whether the object can supply them, so array-like
        // objects pass as well.
        Array ignored;
        matches = isArray() || getElements(ignored);
    } else if (const auto* object = getLiveObject())
        matches = object->getClassName() == name;
    if (!matches)
        return ErrorCode::kBadArgument;
    // Limits depend on the value, not on the type name, so "any;0;10" also restricts numbers and
    // lets other kinds through.
    if (isNumber()) {
        const double n = getNumber();
        // Written as a negated comparison so that NaN, for which comparisons are false, is
        // rejected once a limit is given.
        if (!t.minimum.isEmpty() && !(n >= parseNumber(t.minimum)))
            return ErrorCode::kOutOfRange;
        if (!t.maximum.isEmpty() && !(n <= parseNumber(t.maximum)))
            return ErrorCode::kOutOfRange;
    }
    return 0;
}

bool Variant::getElements(Array& out) const
{
    if (const auto* array = getArray()) {
        out = *array;
        return true;
    }
    if (const auto* object = getScriptObject())
        return object->getElements(out, false);
    if (auto* object = getLiveObject(); object && object->isIndexable()) {
        // Collected in a local array first, so a failing index leaves the caller's array
        // untouched.
        Array elements;
        for (std::size_t i = 0; i < object->getLength(); ++i) {
            Variant element;
            if (object->getByIndex(i, element, nullptr) != 0)
                return false;
            elements.add(std::move(element));
        }
        out = std::move(elements);
        return true;
    }
    return false;
}

// Adds to the table without clearing it first. Values that are not objects give kObjectExpected,
// which is also pushed to error when the caller supplies one.
int Variant::getObjectProperties(HashTable<Variant>& out, std::uint32_t flags, Error* error) const
{
    if (const auto* object = getScriptObject()) {
        std::vector<std::pair<String, Variant>> properties;
        if (!object->getProperties(properties)) {
            if (error)
                error->push(ErrorCode::kObjectExpected);
            return ErrorCode::kObjectExpected;
        }
        // Conversion starts at depth 1 because this object is itself the outermost level. A value
        // that cannot be converted is stored as undefined under its name.
        for (const auto& [name, value] : properties)
            out.put(name, (flags & kCopyConvertObjects) ? Converted(value, 1) : value);
        return 0;
    }
    if (auto* object = getLiveObject()) {
        std::vector<std::uint32_t> ids;
        // kCopyConvertObjects is acted on in this method alone, so it is masked out of the flags
        // used for selection.
        object->enumerate(ids, flags & ~kCopyConvertObjects);
        for (const std::uint32_t id : ids) {
            String name;
            std::uint32_t kind = 0;
            // An entry whose name or value cannot be read is left out, and the call still
            // succeeds.
            if (object->getNameForID(id, name) != 0)
                continue;
            // The lookup by name is made for the kind it reports. Its ID goes to a separate
            // variable, so the value is still read with the enumerated one.
            std::uint32_t resolved = id;
            if (object->getIDForName(name, resolved, &kind) == 0 && IsMethodKind(kind) && !(flags & kSelectMethods))
                continue;
            Variant value;
            if (object->get(id, value, nullptr) != 0)
                continue;
            out.put(name, (flags & kCopyConvertObjects) ? Converted(value, 1) : value);
        }
        return 0;
    }
    if (error)
        error->push(ErrorCode::kObjectExpected);
    return ErrorCode::kObjectExpected;
}

// Strict equality without conversion: the number 1 and the string "1" differ, and NaN differs from
// itself.
bool operator==(const Variant& a, const Variant& b)
{
    if (a.getKind() != b.getKind())
        return false;
    switch (a.getKind()) {
    case Variant::Kind::kUndefined:
    case Variant::Kind::kNull:
        return true;
    case Variant::Kind::kBool:
        return a.getBool() == b.getBool();
    case Variant::Kind::kNumber:
        return std::get<double>(a.value_) == std::get<double>(b.value_);
    case Variant::Kind::kString:
        return std::get<String>(a.value_) == std::get<String>(b.value_);
    case Variant::Kind::kScriptObject:
        return a.getScriptObject()->isSame(*b.getScriptObject());
    case Variant::Kind::kLiveObject:
        // The identity test comes first and spares a full comparison when both values hold the
        // same object.
        return a.getLiveObject() == b.getLiveObject() || *a.getLiveObject() == *b.getLiveObject();
    case Variant::Kind::kPoint:
        return a.getPoint() == b.getPoint();
    case Variant::Kind::kRect:
        return a.getRect() == b.getRect();
    case Variant::Kind::kArray:
        // Two values that share one array are equal at once, even if it contains NaN, which would
        // fail an element by element comparison.
        return a.getArray() == b.getArray() || *a.getArray() == *b.getArray();
    case Variant::Kind::kFile:
        return *a.getFileSpec() == *b.getFileSpec();
    }
    return false;
}

String Variant::numberToString(double number)
{
    if (std::isnan(number))
        return String(u"NaN");
    if (std::isinf(number))
        return String(number < 0 ? u"-Infinity" : u"Infinity");
    // Also catches negative zero, which compares equal to 0 and so loses its sign.
    if (number == 0)
        return String(u"0");
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double, so
    // 0.1 stays "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    // "-d.ddde±x": the digits and the decimal exponent n, with value = 0.digits × 10^n.
    const bool negative = scientific[0] == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    // The exponent counts from after the first digit, hence the added 1: 150 is "1.5e+02", which
    // gives digits "15" and n = 3.
    const int n = std::atoi(scientific.c_str() + e + 1) + 1;
    const int k = int(digits.size());
    std::string out = negative ? "-" : "";
    // A whole number is filled up with zeros: digits "15" with n = 3 and k = 2 give "150".
    if (k <= n && n <= 21) {
        out += digits + std::string(std::size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: 12.5 has digits "125" and n = 2, which gives "12.5".
        out += digits.substr(0, std::size_t(n)) + "." + digits.substr(std::size_t(n));
    } else if (-6 < n && n <= 0) {
        // Small fractions get leading zeros: 0.001 has digits "1" and n = -2, which gives "0.001".
        out += "0." + std::string(std::size_t(-n), '0') + digits;
    } else {
        // The remaining sizes use an exponent: 1e21 has n = 22 and gives "1e+21", and 1.5e-7 has n
        // = -6 and gives "1.5e-7".
        out += digits.substr(0, 1);
        if (k > 1)
            out += "." + digits.substr(1);
        out += (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    }
    return String(out);
}

// Reads the whole text or gives NaN; text that is empty or only white space is 0.
double Variant::parseNumber(const String& text)
{
    const std::string s = text.strip().encode();
    if (s.empty())
        return 0;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Tested before the character check below, which would reject the letters.
    if (s == "Infinity" || s == "+Infinity")
        return std::numeric_limits<double>::infinity();
    if (s == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    // Hexadecimal takes no sign and needs at least one digit: "0x1F" gives 1 * 16 + 15 = 31, while
    // "0x" and "-0x1F" reach the character check and give NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        // Adding up in a double lets long digit strings lose precision instead of overflowing an
        // integer.
        double value = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            const char c = s[i];
            const int h = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
            if (h < 0)
                return nan;
            value = value * 16 + h;
        }
        return value;
    }
    // strtod would also accept words such as "inf" and "nan", so only the characters of decimal
    // numbers may reach it.
    if (s.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return nan;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    // Permitted characters can still be in a wrong order: strtod stops after "12" in "12-3", and
    // the unread rest makes the result NaN.
    return end == s.c_str() + s.size() ? value : nan;
}

} // namespace JqCore
