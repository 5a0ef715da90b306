/*
 * Gives scripts a graphics object for a UI element, and turns what they do with it into calls on
 * the element's widget. Property reads, writes and method calls arrive as numeric ids in get, put
 * and call, which pick a member function, catch its RuntimeError and hand the resulting code to
 * record. Colours and fonts live in the widget's graphics state, while shapes collect in a current
 * path that fillPath and strokePath pass to the drawing interface. That interface is open to
 * scripts only while draw runs the onDraw handler, which gets a snapshot of mouse, focus and keys.
 * The graphics object listens for its element's deletion, and after it, whatever needs the element
 * throws.
 */
#include "libs/scripting_ui/UIGraphics.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ElementHooks.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIBrushPen.h"
#include "libs/scripting_ui/UIFont.h"
#include "libs/scripting_ui/UIImage.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UIWidgetGState.h"
#include "libs/scripting_ui/ValueHelpers.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Error.h"

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::LivePropertyInfo;
using JqCore::Point;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace CoreError = JqCore::ErrorCode;

constexpr std::uint32_t kReadOnly = 0xFF0041;
constexpr std::uint32_t kReadWrite = 0xFF0042;
constexpr std::uint32_t kMethod = 5;

// The ids from kClosePath to kStrokePath must stay consecutive and in this order, because
// UIGraphics::call uses them as offsets into its method array. A new method needs an entry here,
// in kGraphicsTable and at the matching place in that array.
enum GraphicsID : std::uint32_t {
    kBrushType = 0,
    kBackgroundColor = 1,
    kCurrentPath = 2,
    kCurrentPoint = 3,
    kDisabledBackgroundColor = 4,
    kDisabledForegroundColor = 5,
    kFont = 6,
    kForegroundColor = 7,
    kPenType = 8,
    kClosePath = 9,
    kDrawFocusRing = 10,
    kDrawImage = 11,
    kDrawOSControl = 12,
    kDrawString = 13,
    kEllipsePath = 14,
    kFillPath = 15,
    kLineTo = 16,
    kMeasureString = 17,
    kMoveTo = 18,
    kNewBrush = 19,
    kNewPath = 20,
    kNewPen = 21,
    kRectPath = 22,
    kStrokePath = 23,
};

// Each row carries its own id, so the order of rows is free and differs from that of GraphicsID.
// The last row, with a null name, closes the table.
const LivePropertyInfo kGraphicsTable[] = {
    {"backgroundColor", kBackgroundColor, kReadWrite, "object"},
    {"disabledBackgroundColor", kDisabledBackgroundColor, kReadWrite, "object"},
    {"disabledForegroundColor", kDisabledForegroundColor, kReadWrite, "object"},
    {"font", kFont, kReadWrite, "object"},
    {"foregroundColor", kForegroundColor, kReadWrite, "object"},
    {"BrushType", kBrushType, kReadOnly, "object"},
    {"currentPath", kCurrentPath, kReadOnly, "object"},
    {"currentPoint", kCurrentPoint, kReadOnly, "object"},
    {"PenType", kPenType, kReadOnly, "object"},
    {"newBrush", kNewBrush, kMethod, "object"},
    {"newPen", kNewPen, kMethod, "object"},
    {"newPath", kNewPath, kMethod, "object"},
    {"closePath", kClosePath, kMethod, "undefined"},
    {"moveTo", kMoveTo, kMethod, "number"},
    {"lineTo", kLineTo, kMethod, "number"},
    {"rectPath", kRectPath, kMethod, "number"},
    {"ellipsePath", kEllipsePath, kMethod, "number"},
    {"strokePath", kStrokePath, kMethod, "undefined"},
    {"fillPath", kFillPath, kMethod, "undefined"},
    {"drawFocusRing", kDrawFocusRing, kMethod, "undefined"},
    {"drawImage", kDrawImage, kMethod, "undefined"},
    {"drawOSControl", kDrawOSControl, kMethod, "undefined"},
    {"drawString", kDrawString, kMethod, "undefined"},
    {"measureString", kMeasureString, kMethod, "number"},
    {nullptr, 0, 0, nullptr},
};

// The ids are used directly by DrawStateObject::get: 0 to 4 index its flags_ array, in the order
// of the constructor's first five arguments, and 5 to 11 are cases of its switch.
const LivePropertyInfo kDrawStateTable[] = {
    {"mouseOver", 0, kReadOnly, nullptr},
    {"leftButtonPressed", 1, kReadOnly, nullptr},
    {"middleButtonPressed", 2, kReadOnly, nullptr},
    {"rightButtonPressed", 3, kReadOnly, nullptr},
    {"hasFocus", 4, kReadOnly, nullptr},
    {"shiftKeyPressed", 5, kReadOnly, nullptr},
    {"ctrlKeyPressed", 6, kReadOnly, nullptr},
    {"cmdKeyPressed", 7, kReadOnly, nullptr},
    {"optKeyPressed", 8, kReadOnly, nullptr},
    {"altKeyPressed", 9, kReadOnly, nullptr},
    {"numLockKeyPressed", 10, kReadOnly, nullptr},
    {"capsLockKeyPressed", 11, kReadOnly, nullptr},
    {nullptr, 0, 0, nullptr},
};

// One registry serves every UIGraphics: the constructor acquires the property manager from it and
// the destructor releases it.
ClassRegistry graphicsRegistry{kGraphicsTable};

// The constant exists for its initializer, which runs during static initialization and puts the
// factory function into the element hooks. Element code can then make a graphics object through
// the hook without knowing UIGraphics.
[[maybe_unused]] const bool installed = [] {
    getElementHooks().makeGraphics = [](ElementBase& element) -> RefPtr<JqCore::LiveObject> {
        return RefPtr<JqCore::LiveObject>(RefPtr<UIGraphics>::make(element));
    };
    return true;
}();

// Asks the object for the interface with T's tag. getAs answers a void pointer that came from a
// T*, so the static_cast back to exactly T is valid. A value that holds no object and an object of
// another kind end in the same kObjectExpected error, which carries the value.
template <class T>
T& Converted(const Variant& value)
{
    JqCore::LiveObject* object = value.getLiveObject();
    auto* converted = object ? static_cast<T*>(object->getAs(T::kTag)) : nullptr;
    if (!converted)
        throw RuntimeError(CoreError::kObjectExpected, value);
    return *converted;
}

double NumberArgument(const Array& args, std::size_t index)
{
    return toNumber(requireArgument(args, index));
}

Variant PointValue(double x, double y)
{
    return Variant(Point{x, y});
}

/// moveTo and lineTo: the point (x, y) goes to the path, and is the answer.
Variant AddPoint(UIPath& path, const Array& args, void (UIPath::*add)(double, double))
{
    // Both numbers are converted before the path is touched, so an error in the second leaves no
    // half-made element behind.
    const double x = NumberArgument(args, 0);
    const double y = NumberArgument(args, 1);
    (path.*add)(x, y);
    return PointValue(x, y);
}

/// rectPath and ellipsePath: the shape within (x, y, width, height) goes to the path; its corner is the answer.
Variant AddShape(UIPath& path, const Array& args, void (UIPath::*add)(double, double, double, double))
{
    // Scripts give a corner and a size, while the UIPath functions take edges and turn them back
    // into a size when they store them. For example (10, 20, 30, 40) is passed on as (10, 20, 40,
    // 60) and recorded as 10, 20, 30, 40.
    const double x = NumberArgument(args, 0);
    const double y = NumberArgument(args, 1);
    const double width = NumberArgument(args, 2);
    const double height = NumberArgument(args, 3);
    (path.*add)(x, y, x + width, y + height);
    return PointValue(x, y);
}

/// The path that fillPath and strokePath draw: the one given after the brush or pen, else the current one.
const UIPath& PathArgument(const Array& args, const UIPath& current)
{
    // The length is tested first so that args[1] is read only when it is there. An argument passed
    // as undefined counts as left out, and anything else must be a path or toPath throws.
    return args.getLength() > 1 && args[1].isDefined() ? toPath(args[1]) : current;
}

} // namespace

UIBrush& toBrush(const Variant& value)
{
    return Converted<UIBrush>(value);
}

UIPen& toPen(const Variant& value)
{
    return Converted<UIPen>(value);
}

UIPath& toPath(const Variant& value)
{
    return Converted<UIPath>(value);
}

UIFont& toFont(const Variant& value)
{
    return Converted<UIFont>(value);
}

UIImage& toImage(const Variant& value)
{
    return Converted<UIImage>(value);
}

// --- paths ---

UIPath::UIPath()
    : JqCore::LiveObject(String(u"VeltPath"))
{
}

// The copy is deep: elements_ holds pointers as plain words and clear() deletes them, so two paths
// sharing an element would delete it twice.
UIPath::UIPath(const UIPath& other)
    : JqCore::LiveObject(String(u"VeltPath"))
    , hasCurrentPoint_(other.hasCurrentPoint_)
{
    for (const auto word : other.elements_) {
        const auto* element = reinterpret_cast<const PathElement*>(word);
        if (element->kind > kCloseElement) {
            // The destructor does not run for an object whose constructor throws, so the elements
            // copied so far must be deleted here or they would leak.
            clear();
            throw RuntimeError(CoreError::kRefused);
        }
        auto* copy = new PathElement;
        copy->kind = element->kind;
        // Kinds up to kLineToElement hold one point, a closing holds nothing, and the remaining
        // kinds hold a corner and a size. The test depends on the numeric order of the kinds, so a
        // new kind has to be placed with that in mind.
        const int used = element->kind <= kLineToElement ? 2 : (element->kind == kCloseElement ? 0 : 4);
        for (int i = 0; i < used; ++i)
            copy->values[i] = element->values[i];
        elements_.addPointer(copy);
    }
}

UIPath::~UIPath()
{
    clear();
}

void* UIPath::getAs(std::uint32_t tag)
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

const void* UIPath::getAs(std::uint32_t tag) const
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

// The array knows its entries only as words, so each element is deleted through a cast before the
// array is emptied. The current point goes too, since it describes the last element.
void UIPath::clear()
{
    for (const auto word : elements_)
        delete reinterpret_cast<PathElement*>(word);
    elements_.clear();
    hasCurrentPoint_ = false;
}

// The new element belongs to elements_ from here on and lives until clear() deletes it.
void UIPath::append(std::uint32_t kind, double a, double b, double c, double d)
{
    auto* element = new PathElement;
    element->kind = kind;
    element->values[0] = a;
    element->values[1] = b;
    element->values[2] = c;
    element->values[3] = d;
    elements_.addPointer(element);
}

// The flag is left set, so a lineTo straight after a closing is accepted, and a second closePath
// records another closing element.
void UIPath::closePath()
{
    if (hasCurrentPoint_)
        append(kCloseElement);
}

void UIPath::moveTo(double x, double y)
{
    append(kMoveToElement, x, y);
    hasCurrentPoint_ = true;
}

void UIPath::lineTo(double x, double y)
{
    if (!hasCurrentPoint_)
        throw RuntimeError(CoreError::kNotSupported);
    append(kLineToElement, x, y);
}

// The open figure is closed before the rectangle is added, because that step depends on the flag
// which is dropped at the end. After that a lineTo throws until a moveTo sets a new point.
void UIPath::addRect(double left, double top, double right, double bottom)
{
    closePath();
    append(kRectElement, left, top, right - left, bottom - top);
    hasCurrentPoint_ = false;
}

void UIPath::addEllipse(double left, double top, double right, double bottom)
{
    closePath();
    append(kEllipseElement, left, top, right - left, bottom - top);
    hasCurrentPoint_ = false;
}

Point UIPath::getCurrentPoint() const
{
    if (!hasCurrentPoint_ || elements_.isEmpty())
        throw RuntimeError(CoreError::kNotHandled);
    // Rectangles and ellipses drop the flag, so the last element here is a move, a line or a
    // closing, and its first two values are a point unless it is a closing. After moveTo(5, 6) and
    // lineTo(7, 8) the answer is (7, 8); after a closePath it is (0, 0).
    const auto* last = elements_.getPointer<PathElement>(elements_.getLength() - 1);
    if (last->kind == kCloseElement)
        return {0, 0};
    return {last->values[0], last->values[1]};
}

// --- draw state ---

DrawStateObject::DrawStateObject(bool mouseOver, bool leftButtonPressed, bool middleButtonPressed,
                                 bool rightButtonPressed, bool hasFocus, const KeyModifierState& modifiers,
                                 const KeyModeState& modes)
    : flags_{mouseOver, leftButtonPressed, middleButtonPressed, rightButtonPressed, hasFocus}
    , modifiers_(modifiers)
    , modes_(modes)
    , manager_(std::make_unique<JqCore::LivePropertyManager>(kDrawStateTable))
{
    // The object has a property manager of its own, where UIGraphics objects use the one from
    // their registry. The base class gets a plain pointer, and manager_ keeps the ownership.
    setPropertyManager(manager_.get());
}

DrawStateObject::~DrawStateObject()
{
    // Members are destroyed before the base class, so the pointer is taken back while manager_
    // still exists; otherwise the base destructor would run with a dangling one.
    setPropertyManager(nullptr);
}

// Answers from values copied at construction, so a script that keeps the object after onDraw still
// reads the state of that one drawing.
int DrawStateObject::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    // The id is unsigned, so this single comparison keeps the index within the five flags.
    if (id <= 4) {
        out = Variant(flags_[id]);
        return 0;
    }
    switch (id) {
    case 5:
        out = Variant(modifiers_.hasAny(kModifierShift));
        return 0;
    case 6:
        out = Variant(modifiers_.hasAny(kModifierCtrl));
        return 0;
    case 7:
        out = Variant(modifiers_.hasAny(kModifierMeta));
        return 0;
    // optKeyPressed and altKeyPressed are two names for the same modifier and always agree.
    case 8:
    case 9:
        out = Variant(modifiers_.hasAny(kModifierAlt));
        return 0;
    case 10:
        out = Variant(modes_.hasAny(kModeNumLock));
        return 0;
    case 11:
        out = Variant(modes_.hasAny(kModeCapsLock));
        return 0;
    default:
        return setError(CoreError::kNotHandled, id, error);
    }
}

// --- graphics ---

UIGraphics::UIGraphics(ElementBase& element)
    : JqCore::LiveObject(String(u"VeltGraphics"))
    , element_(&element)
    , currentPath_(RefPtr<UIPath>::make())
{
    // This acquire is paired with the release in the destructor.
    setPropertyManager(graphicsRegistry.acquire());
    // A script may hold the graphics object after the element has gone.
    element.addListener(this, JqCore::kMessageDeleted);
}

UIGraphics::~UIGraphics()
{
    // After the element's deletion element_ is null, and there is no broadcaster left to
    // unregister from.
    if (element_)
        element_->removeListener(this, JqCore::kMessageDeleted);
    currentPath_.reset();
    // The manager is detached before the registry is released, so the object never points to a
    // manager that the registry may have let go.
    setPropertyManager(nullptr);
    graphicsRegistry.release();
}

bool UIGraphics::notify(const JqCore::DataMessage& message)
{
    // The message is compared with the element's Broadcaster base, whose address can differ from
    // that of the ElementBase itself. Once the pointer is null, owner() throws instead of reaching
    // a deleted element, and record() falls back to this object.
    if (message.getID() == JqCore::kMessageDeleted && message.getData() == static_cast<JqCore::Broadcaster*>(element_))
        element_ = nullptr;
    return JqCore::LiveObject::notify(message);
}

ElementBase& UIGraphics::owner() const
{
    if (!element_)
        throw RuntimeError(CoreError::kMissingObject);
    return *element_;
}

// get, put and call end here on success as well, so code 0 passes through setError just as a
// failure does.
int UIGraphics::record(int code, std::uint32_t id, JqCore::Error* error) const
{
    return element_ ? element_->setError(code, id, error) : setError(code, id, error);
}

void* UIGraphics::getAs(std::uint32_t tag)
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

const void* UIGraphics::getAs(std::uint32_t tag) const
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

// Both sides need a living element, so a graphics object whose element has gone is not equal even
// to itself.
bool UIGraphics::operator==(const JqCore::LiveObject& other) const
{
    const auto* graphics = static_cast<const UIGraphics*>(other.getAs(kTag));
    return graphics && graphics->element_ && element_ && *graphics->element_ == *element_
           && graphics->currentPath_ == currentPath_;
}

// The getters throw RuntimeError, and this is where it becomes a return code for the script
// engine. Exceptions of other types pass through. Method ids are no properties here and end in the
// default case.
int UIGraphics::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    int code = 0;
    try {
        switch (id) {
        case kBrushType:
            getBrushTypes(out);
            break;
        case kBackgroundColor:
            getBackground(out, true);
            break;
        case kCurrentPath:
            getCurrentPath(out);
            break;
        case kCurrentPoint:
            getCurrentPoint(out);
            break;
        case kDisabledBackgroundColor:
            getBackground(out, false);
            break;
        case kDisabledForegroundColor:
            getForeground(out, false);
            break;
        case kFont:
            getFont(out);
            break;
        case kForegroundColor:
            getForeground(out, true);
            break;
        case kPenType:
            getPenTypes(out);
            break;
        default:
            code = CoreError::kNotHandled;
        }
    } catch (const RuntimeError& e) {
        code = e.report(error, id);
    }
    return record(code, id, error);
}

// Has cases for the five writable properties; an attempt to write a read-only one such as
// currentPath falls to the default and gives kNotHandled.
int UIGraphics::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    int code = 0;
    try {
        switch (id) {
        case kBackgroundColor:
            setBackground(value, true);
            break;
        case kDisabledBackgroundColor:
            setBackground(value, false);
            break;
        case kDisabledForegroundColor:
            setForeground(value, false);
            break;
        case kFont:
            setFont(value);
            break;
        case kForegroundColor:
            setForeground(value, true);
            break;
        default:
            code = CoreError::kNotHandled;
        }
    } catch (const RuntimeError& e) {
        code = e.report(error, id);
    }
    return record(code, id, error);
}

int UIGraphics::call(std::uint32_t id, const Array& args, Variant& result, JqCore::Error* error)
{
    using Method = void (UIGraphics::*)(Variant&, const Array&);
    // The entries follow GraphicsID from kClosePath on. For moveTo the id is 18, and 18 - 9 = 9
    // selects the tenth entry. The functions are virtual, and a call through a member pointer
    // still reaches an override in a derived class.
    static constexpr Method kMethods[] = {
        &UIGraphics::closePath,     &UIGraphics::drawFocusRing, &UIGraphics::drawImage,  &UIGraphics::drawOSControl,
        &UIGraphics::drawString,    &UIGraphics::ellipsePath,   &UIGraphics::fillPath,   &UIGraphics::lineTo,
        &UIGraphics::measureString, &UIGraphics::moveTo,        &UIGraphics::newBrush,   &UIGraphics::newPath,
        &UIGraphics::newPen,        &UIGraphics::rectPath,      &UIGraphics::strokePath,
    };
    result.erase();
    int code = 0;
    try {
        // Both bounds are needed: a property id below kClosePath would make the unsigned
        // subtraction wrap to a huge index, and one above kStrokePath would read past the array.
        if (id < kClosePath || id > kStrokePath)
            code = CoreError::kNotHandled;
        else
            (this->*kMethods[id - kClosePath])(result, args);
    } catch (const RuntimeError& e) {
        code = e.report(error, id);
    }
    return record(code, id, error);
}

// Throws kMissingObject in two cases: from owner() when the element has gone, and here when the
// element exists but has no widget.
UIWidget& UIGraphics::requireWidget() const
{
    UIWidget* widget = owner().getWidget();
    if (!widget)
        throw RuntimeError(CoreError::kMissingObject);
    return *widget;
}

UIWidgetDrawingInterface& UIGraphics::requireDrawingInterface() const
{
    auto* drawing =
        static_cast<UIWidgetDrawingInterface*>(requireWidget().getInterface(UIWidgetDrawingInterface::kKind));
    if (!drawing)
        throw RuntimeError(CoreError::kRefused);
    return *drawing;
}

UIWidgetDrawingInterface& UIGraphics::drawingInterface() const
{
    // The depth is above zero only between the start and the end of draw(), which keeps scripts
    // from drawing at other times through a graphics object they have kept.
    if (drawingDepth_ <= 0)
        throw RuntimeError(CoreError::kNotSupported);
    return requireDrawingInterface();
}

void UIGraphics::replacePath()
{
    // A new object is made rather than the old one cleared, because a script may still hold the
    // old path from newPath and must keep its contents.
    currentPath_ = RefPtr<UIPath>::make();
}

int UIGraphics::draw(bool mouseOver, bool leftButtonPressed, bool middleButtonPressed, bool rightButtonPressed,
                     bool hasFocus, const KeyModifierState& modifiers, const KeyModeState& modes)
{
    // Fetched outside the try block, so a missing widget or interface is thrown to the caller
    // before any drawing has begun. Errors raised inside the block come back as the return code
    // instead.
    UIWidgetDrawingInterface& drawing = requireDrawingInterface();
    // Held for the drawing: a callback that lets go of its element must not take the graphics object with it.
    const RefPtr<JqCore::LiveObject> keep(this);
    try {
        // Every onDraw starts with an empty path, whatever was recorded before it.
        replacePath();
        // A counter rather than a flag, so that if drawings nest, the end of the inner one does
        // not shut the outer one out of the drawing interface.
        ++drawingDepth_;
        drawing.beginDraw();
        auto state = RefPtr<DrawStateObject>::make(mouseOver, leftButtonPressed, middleButtonPressed,
                                                   rightButtonPressed, hasFocus, modifiers, modes);
        Variant result;
        const int code = owner().invokeHandler(String(u"onDraw"), Array{Variant(state.get())}, result, nullptr);
        drawing.endDraw();
        --drawingDepth_;
        replacePath();
        return code;
    } catch (const RuntimeError& e) {
        drawing.endDraw();
        --drawingDepth_;
        return e.code();
    }
}

// Reads the same property from the parent's graphics object. If that is a UIGraphics without a
// value of its own, its getter asks its own parent in turn, so the search climbs until a colour is
// found. With no parent, or a parent without a graphics object, out stays empty.
void UIGraphics::inheritedGraphicsValue(std::uint32_t id, Variant& out) const
{
    out.erase();
    ElementBase* parent = owner().getParent();
    if (!parent)
        return;
    Variant graphics;
    parent->get(kVeProperty_Graphics, graphics);
    if (JqCore::LiveObject* object = graphics.getLiveObject())
        object->get(id, out);
}

void UIGraphics::getBackground(Variant& out, bool enabled)
{
    // An element with no graphics state is treated like one whose state has no brush: the value
    // comes from the parent.
    UIWidgetGState* state = requireWidget().getGState();
    if (UIBrush* brush = state ? state->getBackgroundBrush(enabled) : nullptr) {
        out = Variant(static_cast<JqCore::LiveObject*>(brush));
        return;
    }
    inheritedGraphicsValue(enabled ? kBackgroundColor : kDisabledBackgroundColor, out);
}

void UIGraphics::getForeground(Variant& out, bool enabled)
{
    UIWidgetGState* state = requireWidget().getGState();
    if (UIPen* pen = state ? state->getForegroundPen(enabled) : nullptr) {
        out = Variant(static_cast<JqCore::LiveObject*>(pen));
        return;
    }
    inheritedGraphicsValue(enabled ? kForegroundColor : kDisabledForegroundColor, out);
}

// Unlike the colours, a font is not looked up in the parent. Without one of its own the element
// answers an empty value.
void UIGraphics::getFont(Variant& out)
{
    UIWidgetGState* state = requireWidget().getGState();
    UIFont* font = state ? state->getFont() : nullptr;
    out = font ? Variant(static_cast<JqCore::LiveObject*>(font)) : Variant();
}

void UIGraphics::getBrushTypes(Variant& out)
{
    out = Variant(RefPtr<JqCore::LiveObject>(RefPtr<BrushTypeObject>::make()));
}

void UIGraphics::getPenTypes(Variant& out)
{
    out = Variant(RefPtr<JqCore::LiveObject>(RefPtr<PenTypeObject>::make()));
}

void UIGraphics::getCurrentPath(Variant& out)
{
    // The script gets a copy, so later moves and lines do not show in it and it cannot alter the
    // current path. newPath, by contrast, hands out the current path itself.
    out = Variant(RefPtr<JqCore::LiveObject>(RefPtr<UIPath>::make(*currentPath_)));
}

void UIGraphics::getCurrentPoint(Variant& out)
{
    out = Variant(currentPath_->getCurrentPoint());
}

// Answers the key that has an entry, not the entry, since the callers build a theme colour from
// the key. For a class Panel of type dialog and the name background, the order is
// Panel.dialog.background, Panel.background, background; exactOnly stops after the second. An
// empty string means that nothing was found.
String UIGraphics::lookupDefaultKey(const String& group, const String& name, bool exactOnly) const
{
    VeltBase* global = VeltBase::getInstance();
    if (!global)
        return {};
    Variant type;
    owner().getProperty(kVeProperty_Type, type);
    const String className = owner().getClassName();
    const String dot(u".");
    String keys[] = {className + dot + type.getString() + dot + name, className + dot + name, name};
    Variant entry;
    for (std::size_t i = 0; i < (exactOnly ? 2u : 3u); ++i)
        if (global->getDefaultValue(group, keys[i], entry))
            return keys[i];
    return {};
}

void UIGraphics::setBackground(const Variant& value, bool enabled)
{
    UIWidgetGState* state = requireWidget().getGState();
    // Elements without the kFramed flag refuse a background, and the error names the property that
    // was being set. Foregrounds have no such condition.
    if (!(owner().getKindFlags() & ElementKind::kFramed))
        throw RuntimeError(ErrorCode::kCannotSetProperty,
                           String(enabled ? u"backgroundColor" : u"disabledBackgroundColor"));
    // Keeps a brush made below alive until the state has received it. The local result that first
    // holds it ends with its block, while brush is a bare pointer.
    RefPtr<JqCore::LiveObject> made;
    UIBrush* brush = nullptr;
    // Null asks for the default: a theme colour brush if the defaults have a key for this class,
    // otherwise a null brush, which is passed to the state.
    if (value.isNull()) {
        const String key = lookupDefaultKey(String(u"brush"), String(u"background"), true);
        if (!key.isEmpty()) {
            Variant result;
            newBrush(result, Array{Variant(int(PaintType::kThemeColor)), Variant(key)});
            made = RefPtr<JqCore::LiveObject>(result.getLiveObject());
            brush = &toBrush(result);
        }
    } else {
        brush = &toBrush(value);
    }
    // Without a graphics state the value has still been checked, but it is stored nowhere.
    if (state)
        state->setBackgroundBrush(brush, enabled);
}

void UIGraphics::setForeground(const Variant& value, bool enabled)
{
    UIWidgetGState* state = requireWidget().getGState();
    // As in setBackground, this holds the newly made pen past the end of the block that creates
    // it.
    RefPtr<JqCore::LiveObject> made;
    UIPen* pen = nullptr;
    if (value.isNull()) {
        const String key = lookupDefaultKey(String(u"pen"), String(u"foreground"), true);
        if (!key.isEmpty()) {
            Variant result;
            newPen(result, Array{Variant(int(PaintType::kThemeColor)), Variant(key), Variant(1)});
            made = RefPtr<JqCore::LiveObject>(result.getLiveObject());
            pen = &toPen(result);
        }
    } else {
        pen = &toPen(value);
    }
    if (state)
        state->setForegroundPen(pen, enabled);
}

void UIGraphics::setFont(const Variant& value)
{
    UIWidgetGState* state = requireWidget().getGState();
    JqCore::LiveObject* object = value.getLiveObject();
    // A font object is used as it is. Everything else, including objects of other kinds, leaves
    // this empty and goes to the global newFont method as its argument.
    RefPtr<JqCore::LiveObject> font(object && object->getAs(UIFont::kTag) ? object : nullptr);
    if (!font) {
        VeltBase* global = VeltBase::getInstance();
        Variant made;
        // No global object, an error code and an undefined result are all reported as a bad
        // argument, with the value the script originally gave.
        if (!global || global->callMethod(String(u"newFont"), Array{value}, made, nullptr) != 0 || !made.isDefined())
            throw RuntimeError(CoreError::kBadArgument, value);
        font = RefPtr<JqCore::LiveObject>(made.getLiveObject());
    }
    if (state)
        state->setFont(&toFont(Variant(font)));
}

void UIGraphics::closePath(Variant& result, const Array&)
{
    currentPath_->closePath();
    result.erase();
}

void UIGraphics::moveTo(Variant& result, const Array& args)
{
    result = AddPoint(*currentPath_, args, &UIPath::moveTo);
}

void UIGraphics::lineTo(Variant& result, const Array& args)
{
    result = AddPoint(*currentPath_, args, &UIPath::lineTo);
}

void UIGraphics::rectPath(Variant& result, const Array& args)
{
    result = AddShape(*currentPath_, args, &UIPath::addRect);
}

void UIGraphics::ellipsePath(Variant& result, const Array& args)
{
    result = AddShape(*currentPath_, args, &UIPath::addEllipse);
}

void UIGraphics::newPath(Variant& result, const Array&)
{
    replacePath();
    // This is the live path: later moveTo and lineTo calls on the graphics object add to the one
    // the script holds, until the current path is next replaced.
    result = Variant(static_cast<JqCore::LiveObject*>(currentPath_.get()));
}

void UIGraphics::fillPath(Variant& result, const Array& args)
{
    // Asked for first, so a call outside onDraw fails with kNotSupported whatever its arguments
    // are. The other drawing methods keep the same order.
    UIWidgetDrawingInterface& drawing = drawingInterface();
    const UIBrush& brush = toBrush(args[0]);
    drawing.fillPath(PathArgument(args, *currentPath_).getElements(), brush.getColorRecord());
    result.erase();
}

void UIGraphics::strokePath(Variant& result, const Array& args)
{
    UIWidgetDrawingInterface& drawing = drawingInterface();
    const UIPen& pen = toPen(args[0]);
    drawing.strokePath(PathArgument(args, *currentPath_).getElements(), pen.getColorRecord());
    result.erase();
}

void UIGraphics::drawString(Variant& result, const Array& args)
{
    UIWidgetDrawingInterface& drawing = drawingInterface();
    const String text = toText(requireArgument(args, 0));
    const UIPen& pen = toPen(args[1]);
    const double x = NumberArgument(args, 2);
    const double y = NumberArgument(args, 3);
    UIFont* font = nullptr;
    // The font is optional: an explicit one wins, then the one in the graphics state. If neither
    // exists a null font goes to the drawing interface, whereas measureString looks further and
    // throws.
    if (args.getLength() > 4 && args[4].isDefined()) {
        font = &toFont(args[4]);
    } else if (UIWidgetGState* state = requireWidget().getGState()) {
        font = state->getFont();
    }
    drawing.drawString(text, pen.getColorRecord(), x, y, font);
    result.erase();
}

void UIGraphics::drawImage(Variant& result, const Array& args)
{
    UIWidgetDrawingInterface& drawing = drawingInterface();
    UIImage& image = toImage(args[0]);
    const double x = NumberArgument(args, 1);
    const double y = NumberArgument(args, 2);
    double width = 0;
    double height = 0;
    // Width and height go together: once a width is given, the height is required as well. Without
    // a width the image is drawn at its own size, and a height passed alone is ignored.
    if (args.getLength() > 3 && args[3].isDefined()) {
        width = NumberArgument(args, 3);
        height = NumberArgument(args, 4);
    } else {
        std::uint32_t w = 0;
        std::uint32_t h = 0;
        image.getSize(w, h, 0);
        width = w;
        height = h;
    }
    drawing.drawImage(image, 0, x, y, width, height);
    result.erase();
}

void UIGraphics::drawFocusRing(Variant& result, const Array& args)
{
    UIWidgetDrawingInterface& drawing = drawingInterface();
    const double x = NumberArgument(args, 0);
    const double y = NumberArgument(args, 1);
    const double width = NumberArgument(args, 2);
    const double height = NumberArgument(args, 3);
    // The interface takes edges, not a size: x 5, y 5, width 20 and height 10 become (5, 5, 25,
    // 15).
    drawing.drawFocusRing(x, y, x + width, y + height);
    result.erase();
}

void UIGraphics::drawOSControl(Variant& result, const Array&)
{
    drawingInterface().drawOSControl();
    result.erase();
}

void UIGraphics::measureString(Variant& result, const Array& args)
{
    // Needs the widget but not the drawing interface, so scripts can measure text outside onDraw
    // too, for instance to work out a layout.
    UIWidget& widget = requireWidget();
    const String text = toText(requireArgument(args, 0));
    UIFont* font = nullptr;
    if (args.getLength() > 1 && args[1].isDefined()) {
        font = &toFont(args[1]);
    } else if (UIWidgetGState* state = widget.getGState()) {
        font = state->getFont();
    }
    // Without a font of its own the element measures in the application's dialog font.
    if (!font)
        if (VeltBase* global = VeltBase::getInstance())
            if (JqCore::LiveObject* dialog = global->findApplicationFont(String(u"dialog")))
                font = static_cast<UIFont*>(dialog->getAs(UIFont::kTag));
    // Reached with null when there is no global object, no dialog font, or when the object found
    // does not answer to the font tag.
    if (!font)
        throw RuntimeError(CoreError::kMissingObject);
    // The third argument does two things: its presence turns wrapping on, and its value is the
    // width that measureText starts from. Without it the width starts at 0 and wrap is false.
    const bool wrap = args.getLength() > 2 && args[2].isDefined();
    double width = wrap ? toNumber(args[2], true) : 0;
    double height = 0;
    font->measureText(&widget, text, width, height, wrap);
    result = Variant(RefPtr<JqCore::LiveObject>(RefPtr<Dimension>::make(width, height)));
}

// The arguments go to the factory unchanged. A missing factory and a factory that makes nothing
// give the same error, so a result without an exception always holds a brush. setBackground relies
// on this when it builds the default.
void UIGraphics::newBrush(Variant& result, const Array& args)
{
    Factory* factory = Factory::getFactory();
    RefPtr<JqCore::LiveObject> brush = factory ? factory->createBrush(args) : RefPtr<JqCore::LiveObject>();
    if (!brush)
        throw RuntimeError(CoreError::kMissingObject);
    result = Variant(brush);
}

// Works as newBrush does, and setForeground uses it in the same way for the default pen.
void UIGraphics::newPen(Variant& result, const Array& args)
{
    Factory* factory = Factory::getFactory();
    RefPtr<JqCore::LiveObject> pen = factory ? factory->createPen(args) : RefPtr<JqCore::LiveObject>();
    if (!pen)
        throw RuntimeError(CoreError::kMissingObject);
    result = Variant(pen);
}

} // namespace Velt
