/*
 * Builds the fonts that scripts see from a font text, separate arguments or an object with font
 * properties, and serves their members. Each constructor gathers family, substitute, style and
 * size, lets a registered application font fill in what was not given, and ends in initialize,
 * which validates before it changes anything. The fonts share one counted member component, which
 * finds the font through the object it is passed. On the global object, newFont goes through the
 * Factory and FontStyle gives the style constants.
 */
#include "libs/scripting_ui/UIFont.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/ValueHelpers.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Error.h"
#include "platform/jq/LivePropertyManager.h"

#include <cmath>

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::FourCC;
using JqCore::LivePropertyInfo;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace CoreError = JqCore::ErrorCode;

constexpr std::uint32_t kConstant = JqCore::MemberFlags(0x41, 255);
constexpr std::uint32_t kFactoryMethod = JqCore::MemberFlags(0x45, 0);

enum FontPropertyID : std::uint32_t {
    kFamily = FourCC("fmly"),
    kName = FourCC("name"),
    kSize = FourCC("size"),
    kStyle = FourCC("styl"),
    kSubstitute = FourCC("subs"),
};

const LivePropertyInfo kFontTable[] = {
    {"family", kFamily, kConstant, nullptr},
    {"name", kName, kConstant, nullptr},
    {"size", kSize, kConstant, nullptr},
    {"style", kStyle, kConstant, nullptr},
    {"substitute", kSubstitute, kConstant, nullptr},
    {nullptr, 0, 0, nullptr},
};

// Indexed by the style bits, so the order must follow FontStyle: bold 1 and italic 2 together are
// 3, the last entry.
const char* const kStyleNames[] = {"REGULAR", "BOLD", "ITALIC", "BOLDITALIC"};

// The ids are the style values themselves; FontStyleObject::get answers the id it is asked for.
const LivePropertyInfo kFontStyleTable[] = {
    {"REGULAR", FontStyle::kRegular, kConstant, nullptr},
    {"BOLD", FontStyle::kBold, kConstant, nullptr},
    {"ITALIC", FontStyle::kItalic, kConstant, nullptr},
    {"BOLDITALIC", FontStyle::kBoldItalic, kConstant, nullptr},
    {nullptr, 0, 0, nullptr},
};

const LivePropertyInfo kVeltFontTable[] = {
    {"newFont", VeltFontProperties::kNewFont, kFactoryMethod, "object"},
    {"FontStyle", VeltFontProperties::kFontStyle, kConstant, "object"},
    {nullptr, 0, 0, nullptr},
};

// Defined before sharedProperties, so at exit it is destroyed after it, and a component still held
// there can release its registry.
ClassRegistry fontRegistry{kFontTable};
ClassRegistry fontStyleRegistry{kFontStyleTable};
ClassRegistry veltFontRegistry{kVeltFontTable};

/// The member component that every font shares: made by the first font, let go with the last.
RefPtr<UIFontProperties> sharedProperties;
// Counts attached fonts, not constructed ones: a font whose values are refused never reaches it.
int fontCount = 0;

void AttachShared(UIFont& font)
{
    if (fontCount++ == 0)
        sharedProperties = RefPtr<UIFontProperties>::make();
    font.addComponent(sharedProperties.get());
}

void DetachShared(UIFont& font)
{
    // The component is taken off the font before the count may drop to 0, since the reset leaves
    // no pointer to remove it by.
    font.removeComponent(sharedProperties.get());
    if (--fontCount == 0)
        sharedProperties.reset();
}

// Only stores the function during static initialization; the component is built when the global
// object's side calls it.
[[maybe_unused]] const bool installed = [] {
    VeltBase::hooks().makeFontServices = []() -> RefPtr<JqCore::LiveComponent> {
        return RefPtr<VeltFontProperties>::make();
    };
    return true;
}();

/// The style of a style value: undefined regular, a number 0 to 3, or a constant's name in any case.
std::uint32_t StyleFromValue(const Variant& value)
{
    if (value.isUndefined())
        return FontStyle::kRegular;
    if (value.isNumber()) {
        const std::uint32_t style = toUnsignedInteger(value);
        // 3 passes as bold italic, 4 is refused.
        if (style > FontStyle::kBoldItalic)
            throw RuntimeError(ErrorCode::kInvalidFontStyle, value);
        return style;
    }
    if (value.isString()) {
        const String name = value.getString().toUpper();
        // An empty text must stay valid: the default constructor passes one, and a regular font's
        // own "style" member reads as empty, so a font given as the object form depends on it.
        if (name.isEmpty())
            return FontStyle::kRegular;
        // The index found is the style: "bold" becomes "BOLD", matches entry 1 and returns 1.
        for (std::uint32_t style = 0; style <= FontStyle::kBoldItalic; ++style)
            if (name == String(kStyleNames[style]))
                return style;
        throw RuntimeError(ErrorCode::kInvalidFontStyle, value);
    }
    throw RuntimeError(CoreError::kBadArgument, value);
}

/// What a font text says: family, substitute, style text and size as far as it gives them.
struct Specification {
    String family;
    String substitute;
    Variant style;
    double size = 10.0;
};

// Explicit mode is for callers that give style and size separately: the text then holds only
// family and substitute, and hyphens and colons are part of the names. Otherwise the text is cut
// from left to right, each step leaving the remainder with its separator in front, so the next
// step can tell what follows.
Specification ParseSpecification(const String& given, bool explicitMode)
{
    Specification spec;
    const String text = given.strip();
    String rest;
    if (explicitMode) {
        // "My-Font||Arial" gives family "My-Font" and substitute "Arial".
        const std::size_t bar = text.find(u'|');
        spec.family = text.substr(0, bar);
        rest = bar == String::npos ? String() : text.substr(bar);
        if (rest.startsWith(String(u"||")))
            spec.substitute = rest.substr(2);
        rest = String();
    } else {
        // "Arial||Helvetica-Bold:12" gives family "Arial", then substitute "Helvetica", and leaves
        // "-Bold:12" for the style and size steps below.
        const std::size_t end = text.findAny(String(u"|-:"));
        spec.family = text.substr(0, end);
        rest = end == String::npos ? String() : text.substr(end);
        if (rest.startsWith(String(u"||"))) {
            rest = rest.substr(2);
            const std::size_t stop = rest.findAny(String(u"-:"));
            spec.substitute = rest.substr(0, stop);
            rest = stop == String::npos ? String() : rest.substr(stop);
        }
    }
    spec.family = spec.family.strip();
    spec.substitute = spec.substitute.strip();

    // Looked up after stripping, as blanks would spoil the match. The result supplies defaults
    // that the rest of the text may replace: if "dialog" is registered as bold 12, "dialog:14"
    // stays bold and gets size 14.
    const UIFont::Resolved resolved = UIFont::resolveFontName(spec.family);
    spec.family = resolved.family;
    spec.style = Variant(int(resolved.style));
    spec.size = resolved.size;
    if (explicitMode)
        return spec;

    if (rest.startsWith(String(u"-"))) {
        const std::size_t colon = rest.find(u':');
        // The second argument is a length: in "-Bold:12" the colon is at 5, so 4 characters from 1
        // give "Bold". The name is not checked here but in initialize.
        spec.style = Variant(rest.substr(1, colon == String::npos ? String::npos : colon - 1));
        rest = colon == String::npos ? String() : rest.substr(colon);
    }
    if (rest.startsWith(String(u":"))) {
        const String sizeText = rest.substr(1);
        // The test below is written as a negation so that NaN, which compares false with
        // everything, is refused along with 0 and negative sizes.
        const double size = Variant::parseNumber(sizeText);
        // An empty size text reads as 0: no size.
        if (!(size > 0) || sizeText.strip().isEmpty())
            throw RuntimeError(CoreError::kBadArgument, Variant(sizeText));
        spec.size = size;
    }
    return spec;
}

} // namespace

// --- UIFont ---

UIFont::UIFont()
    : JqCore::LiveObject(String(u"VeltFont"))
{
    // The empty family is passed on directly, without a lookup among the application fonts.
    initialize(String(), String(), Variant(String()), 10.0);
}

UIFont::UIFont(const String& name, const String& styleText, double size)
    : JqCore::LiveObject(String(u"VeltFont"))
{
    const Resolved resolved = resolveFontName(name);
    // The style text is passed on unread; initialize raises the error for an unknown name.
    const Variant style = styleText.isEmpty() ? Variant(int(resolved.style)) : Variant(styleText);
    initialize(resolved.family, String(), style, size > 0 ? size : resolved.size);
}

UIFont::UIFont(const Array& args)
    : JqCore::LiveObject(String(u"VeltFont"))
{
    if (args.isEmpty())
        throw RuntimeError(CoreError::kMissingArgument);
    const Variant& first = args[0];
    if (first.isString()) {
        // Three or more arguments select explicit mode, because the second is then the style and
        // the third the size.
        Specification spec = ParseSpecification(first.getString(), args.getLength() >= 3);
        if (args.getLength() == 2) {
            // Replaces a size in the text, though that one has already been checked: "Arial:0"
            // fails even with a valid second argument. The style still comes from the text.
            spec.size = toNumber(args[1]);
        } else if (args.getLength() >= 3) {
            // Replaces the resolved style as well: an undefined second argument means regular, not
            // the application font's style.
            spec.style = args[1];
            spec.size = toNumber(args[2]);
        }
        initialize(spec.family, spec.substitute, spec.style, spec.size);
        return;
    }
    if (!first.isObject())
        throw RuntimeError(CoreError::kBadArgument, first);
    // Holds a reference for as long as the object's properties are being read.
    const RefPtr<JqCore::LiveObject> object = toLiveObject(first);
    if (!object)
        throw RuntimeError(CoreError::kBadArgument, first);
    readObject(*object);
}

UIFont::UIFont(JqCore::LiveObject& object)
    : JqCore::LiveObject(String(u"VeltFont"))
{
    readObject(object);
}

void UIFont::readObject(JqCore::LiveObject& object)
{
    Variant family;
    Variant substitute;
    Variant style;
    Variant size;
    object.get(String(u"family"), family);
    // Only the family is required. The other properties, when undefined, fall back on no
    // substitute and on the style and size the family name resolves to.
    if (family.isUndefined())
        throw RuntimeError(CoreError::kBadArgument);
    object.get(String(u"substitute"), substitute);
    object.get(String(u"style"), style);
    object.get(String(u"size"), size);
    const Resolved resolved = resolveFontName(family.getString());
    initialize(resolved.family, substitute.isDefined() ? substitute.getString() : String(),
               style.isDefined() ? style : Variant(int(resolved.style)),
               size.isDefined() ? toNumber(size) : resolved.size);
}

// Runs at construction and again from useSubstitute, so it must cope with a font that is already
// attached.
void UIFont::initialize(String family, String substitute, const Variant& style, double size)
{
    // Checked before the font joins anything, so that a font that fails leaves nothing behind.
    const std::uint32_t styleBits = StyleFromValue(style);
    // NaN needs its own test because NaN < 0 is false. A size of 0 is accepted here, unlike in a
    // font text.
    if (size < 0 || std::isnan(size))
        throw RuntimeError(CoreError::kBadArgument, Variant(size));
    family_ = std::move(family);
    substitute_ = std::move(substitute);
    style_ = styleBits;
    size_ = size;
    // Guards the shared count: attaching a second time would raise it by two for a font that
    // detaches once.
    if (!attached_) {
        AttachShared(*this);
        attached_ = true;
    }
    listening_.start(*this);
}

UIFont::~UIFont()
{
    // During destruction the virtual call reaches this class's version; an override in a derived
    // class no longer runs.
    stopListening();
    if (attached_)
        DetachShared(*this);
}

UIFont::Resolved UIFont::resolveFontName(const String& name)
{
    // Starts as the name itself, regular, 10 points, which is the answer on each early return
    // below.
    Resolved resolved{name};
    VeltBase* global = VeltBase::getInstance();
    if (!global)
        return resolved;
    Variant fonts;
    if (global->getProperty(String(u"applicationFonts"), fonts, nullptr) != 0 || !fonts.getLiveObject())
        return resolved;
    Variant entry;
    // The key is lowercased, so "Dialog" finds an entry named "dialog"; an entry under a key with
    // capitals is not found.
    fonts.getLiveObject()->get(name.toLower(), entry);
    // The tag test gives null for an object that is no font, and the name then stands for itself.
    const auto* font = entry.getLiveObject() ? static_cast<UIFont*>(entry.getLiveObject()->getAs(kTag)) : nullptr;
    if (!font)
        return resolved;
    // The lookup goes one level deep: the family found is not resolved again, so application fonts
    // that name each other cannot loop.
    return {font->getFamily(), font->getStyle(), font->getSize()};
}

void* UIFont::getAs(std::uint32_t tag)
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

const void* UIFont::getAs(std::uint32_t tag) const
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

bool UIFont::operator==(const JqCore::LiveObject& other) const
{
    // Fonts are values: the core's test stands for the identity number, as for the geometry values, since object
    // identity would make two fonts of the same face never equal.
    const auto* font = static_cast<const UIFont*>(other.getAs(kTag));
    // The substitute takes no part: fonts that differ only there are equal.
    return font && font->getObjectID() == getObjectID() && font->family_ == family_ && font->style_ == style_
           && font->size_ == size_;
}

String UIFont::toString() const
{
    return String::print("%ls:%.1f", getFullName(), size_);
}

bool UIFont::notify(const JqCore::DataMessage& message)
{
    if (message.getID() == kMessageTerminated) {
        stopListening();
        return true;
    }
    return JqCore::LiveObject::notify(message);
}

// Only the family of the resolved name is taken; its style and size are ignored in favour of the
// font's own. The substitute is cleared, so a second call answers false, which ends a caller's
// retry.
bool UIFont::useSubstitute()
{
    if (substitute_.isEmpty())
        return false;
    const Resolved resolved = resolveFontName(substitute_);
    initialize(resolved.family, String(), Variant(int(style_)), size_);
    return true;
}

String UIFont::getFullName() const
{
    const String family = family_.toMixedCase();
    if (style_ == FontStyle::kRegular)
        return family;
    return String::print("%ls-%ls", family, getStyleName());
}

String UIFont::getStyleName() const
{
    String name;
    // The bits are tested one by one, so style 3 collects both parts into "BoldItalic" and style 0
    // leaves the name empty.
    if (style_ & FontStyle::kBold)
        name = String(u"Bold");
    if (style_ & FontStyle::kItalic)
        name = name + String(u"Italic");
    return name;
}

void UIFont::stopListening()
{
    // Reached from the termination message and again from the destructor, so stopping must work on
    // a font that no longer listens.
    listening_.stop(*this);
}

// --- the fonts' members ---

UIFontProperties::UIFontProperties()
    : RegistryComponent(fontRegistry)
{
}

UIFontProperties::~UIFontProperties() = default;

int UIFontProperties::get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    // One component serves all the fonts, so the font is found through the object on each get; an
    // object without the tag is an error.
    const auto* font = static_cast<const UIFont*>(object.getAs(UIFont::kTag));
    if (!font)
        return object.setError(CoreError::kBadArgument, id, error);
    switch (id) {
    // "family" and "name" are two script names for the same value.
    case kFamily:
    case kName:
        out = Variant(font->getFamily());
        return 0;
    case kSubstitute:
        out = Variant(font->getSubstitute());
        return 0;
    case kStyle:
        // Scripts get the style as text, not as a number: "Bold" for 1, empty for regular.
        out = Variant(font->getStyleName());
        return 0;
    case kSize:
        out = Variant(font->getSize());
        return 0;
    default:
        return object.setError(CoreError::kBadArgument, id, error);
    }
}

FontStyleObject::FontStyleObject()
{
    // Paired with the release in the destructor, which keeps the registry's count of users
    // balanced.
    setPropertyManager(fontStyleRegistry.acquire());
}

FontStyleObject::~FontStyleObject()
{
    fontStyleRegistry.release();
}

int FontStyleObject::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    // The styles run from 0 without gaps, so this one comparison covers the whole table.
    if (id > FontStyle::kBoldItalic)
        return setError(CoreError::kNotHandled, id, error);
    out = Variant(int(id));
    return 0;
}

VeltFontProperties::VeltFontProperties()
    : RegistryComponent(veltFontRegistry)
{
}

VeltFontProperties::~VeltFontProperties() = default;

int VeltFontProperties::get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    if (id != kFontStyle)
        return object.setError(CoreError::kNotHandled, id, error);
    // Each read makes a new object, so two reads give different objects with the same constants.
    out = Variant(RefPtr<JqCore::LiveObject>(RefPtr<FontStyleObject>::make()));
    return 0;
}

int VeltFontProperties::call(JqCore::LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                             JqCore::Error* error)
{
    result.erase();
    if (id != kNewFont)
        return object.setError(CoreError::kNoSuchMethod, id, error);
    try {
        // An undefined first argument counts as missing, like an empty list.
        if (args.isEmpty() || args[0].isUndefined())
            throw RuntimeError(CoreError::kMissingArgument);
        Factory* factory = Factory::getFactory();
        RefPtr<JqCore::LiveObject> font = factory ? factory->createFont(args) : RefPtr<JqCore::LiveObject>();
        // Covers both a missing factory and a factory that returned no font.
        if (!font)
            throw RuntimeError(CoreError::kMissingObject);
        result = Variant(font);
        return 0;
    } catch (const RuntimeError& e) {
        // Errors raised above and any RuntimeError that createFont lets through, such as for a bad
        // font text, end here as a code for the script.
        return object.setError(e.report(error, id), id, error);
    }
}

} // namespace Velt
