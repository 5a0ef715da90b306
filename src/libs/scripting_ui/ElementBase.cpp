/*
 * Keeps the element tree, its property values and the link from each element to its platform
 * widget. Values live in the element or in the widget, with state bits per id saying which of them
 * to ask and whether the widget still has to be told. Reads and writes first pass the hidden and
 * read-only lists; changes to containers also reach their children. Types are made from prototypes
 * in a registry shared by all elements, and createWidgets later gives a finished tree its widgets.
 * Invalidation takes a tree apart from the leaves, before the last reference goes.
 */
#include "libs/scripting_ui/ElementBase.h"

#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/CustomElement.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementHooks.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/ValueHelpers.h"
#include "libs/scripting_ui/VeEventTarget.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace Code = JqCore::ErrorCode;

constexpr std::uint32_t kLayoutDirection = JqCore::FourCC("ldir");
constexpr std::uint32_t kTextDirection = JqCore::FourCC("tdir");
/// Declared members of the interface scope: the ids an element synchronises and describes.
constexpr std::uint32_t kPropertyMask = 0x20FF0000;
/// The same with the dynamic properties: the ids whose values invalidation looks at.
constexpr std::uint32_t kStoredValueMask = 0x60FF0000;
constexpr std::uint32_t kNameMask = 0x00FF0000;
constexpr std::uint32_t kCopyCreationProperties =
    JqCore::kSelectDynamic | JqCore::kSelectDeclared | JqCore::kCopyConvertObjects | JqCore::kScopeInterface;

// Held without a reference; invalidating that window resets it.
ElementBase* rootWindow = nullptr;

bool isUndefinedOrNull(const Variant& value)
{
    return value.isUndefined() || value.isNull();
}

/// Arrays compare by their elements, everything else as values.
bool sameValue(const Variant& a, const Variant& b)
{
    if (a.isArray() && b.isArray())
        return *a.getArray() == *b.getArray();
    // Objects decide equality themselves. For elements this means identity, since operator==
    // compares addresses.
    if (a.isLiveObject() && b.isLiveObject())
        return *a.getLiveObject() == *b.getLiveObject();
    return a == b;
}

} // namespace

// --- construction and destruction ---

ElementBase::ElementBase(String className, String type, String name, std::uint32_t kindFlags, ElementBase* parent,
                         const char* defaultHandlerName, WidgetCreator defaultWidgetCreator)
    : JqCore::LiveObject(std::move(className))
    , type_(std::move(type))
    , name_(std::move(name))
    , parent_(parent)
    , kindFlags_(kindFlags)
    , defaultHandlerName_(defaultHandlerName)
    , namedChildren_(RefPtr<JqCore::LiveObject>::make())
{
    // Stored under the class name, so that later elements of the class find it without passing
    // one.
    if (defaultWidgetCreator)
        setWidgetCreator(String(), defaultWidgetCreator);
    if (parent && !name_.isEmpty()) {
        Variant ignored;
        parent->call(kVeProperty_AddNamedChild, Array{Variant(name_), Variant(static_cast<LiveObject*>(this))},
                     ignored);
    }
    eventTarget_ = RefPtr<VeEventTarget>::make(kVeProperty_Parent);
    addComponent(eventTarget_.get());
    traceLifecycle("Created");
}

ElementBase::~ElementBase()
{
    removeComponent(eventTarget_.get());
    // An element that went through release() was invalidated there, which removed its children through removeChild
    // (with their 'rmnm' and invalidation). Whatever children are left here are merely let go: removeChild would
    // reach the subclass's overrides and widget, both already gone while this destructor runs.
    releaseChildren();
    creation_.clear();
    // An exception that left a destructor would end the program, so a failing widget is traced
    // instead.
    try {
        releaseWidget();
    } catch (const RuntimeError& error) {
        traceProblem(String("Error detaching widget: ") + error.getFullText(), true);
    }
    traceLifecycle("Destroyed");
}

ElementBase* ElementBase::from(JqCore::LiveObject* object)
{
    // Null for a null object and for one that is no element.
    return object ? static_cast<ElementBase*>(object->getAs(ElementTag::kElement)) : nullptr;
}

ElementBase* ElementBase::from(const Variant& value)
{
    return from(value.getLiveObject());
}

int ElementBase::release()
{
    // The last reference is about to go. With a count of 1, addRef makes it 2, the element is
    // invalidated and its observer told, the inner release brings it back to 1 and the final one
    // to 0. Invalidation has cleared alive_, so a release that comes in meanwhile does not start
    // this again.
    if (getRefCount() < 2 && alive_) {
        // Keep the element while its observer hears of it.
        addRef();
        invalidate();
        if (JqCore::Listener* observer = getTypeObserver())
            observer->notify(JqCore::DataMessage(kMessageElementDestroyed, static_cast<LiveObject*>(this)));
        Refcountable::release();
    }
    return Refcountable::release();
}

void ElementBase::invalidate()
{
    if (!alive_)
        return;
    // Cleared before anything else, so that calls that lead back here return at once.
    alive_ = false;
    // Children go from the last to the first; removeChild takes each out of the list, which ends
    // the loop.
    while (!children_.isEmpty())
        removeChild(childAt(children_.getLength() - 1));
    invalidateStoredElements();
    try {
        releaseWidget();
    } catch (const RuntimeError& error) {
        traceProblem(String("Error detaching widget during invalidate: ") + error.getFullText(), true);
    }
    // The type registry is cleared together with the root window, so types have to be registered
    // again before another tree is built.
    if (this == rootWindow) {
        rootWindow = nullptr;
        ElementTypeRegistry::get().clear();
    }
    JqCore::LiveObject::invalidate();
}

void ElementBase::invalidateStoredElements()
{
    // Property values may themselves be elements, and those die with their owner. The ids are
    // collected first, so that invalidating a value cannot disturb the enumeration.
    std::vector<std::uint32_t> ids;
    enumerate(ids, kStoredValueMask);
    for (const auto id : ids) {
        JqCore::LiveObject* object = nullptr;
        // Own bounds are kept outside values_ and have to be looked up separately.
        if (id == kVeProperty_Bounds && hasOwnBounds())
            object = boundsObject_.get();
        else if (const auto it = values_.find(id); it != values_.end())
            object = it->second.getLiveObject();
        if (ElementBase* element = from(object))
            element->invalidate();
    }
}

void ElementBase::releaseChildren()
{
    while (!children_.isEmpty()) {
        ElementBase* child = childAt(children_.getLength() - 1);
        children_.removeAt(children_.getLength() - 1);
        // The child must neither report its end to this element nor keep a pointer to it: other
        // references may let it outlive its parent.
        child->removeListener(this);
        child->parent_ = nullptr;
        child->release();
    }
}

// --- scripting core ---

void* ElementBase::getAs(std::uint32_t tag)
{
    // The tag decides which type the pointer has to be cast back to: kWidget yields a UIWidget and
    // kInterface the UIElementInterface part of the element, whose address may differ from the
    // element's own.
    switch (tag) {
    case ElementTag::kElement:
        return this;
    case ElementTag::kContainer:
        // A window counts as a container even without the container flag.
        return isContainer() || (kindFlags_ & ElementKind::kWindow) ? this : nullptr;
    case ElementTag::kWidget:
        return getWidget();
    case ElementTag::kNativeObject:
        return widget_ ? widget_->getNativeObject() : nullptr;
    case ElementTag::kInterface:
        return static_cast<UIElementInterface*>(this);
    default:
        return JqCore::LiveObject::getAs(tag);
    }
}

const void* ElementBase::getAs(std::uint32_t tag) const
{
    return const_cast<ElementBase*>(this)->getAs(tag);
}

int ElementBase::clone(RefPtr<JqCore::LiveObject>&, JqCore::Error* error) const
{
    return setError(Code::kCannotClone, 0, error);
}

bool ElementBase::operator==(const JqCore::LiveObject& other) const
{
    return this == &other;
}

int ElementBase::createLocal(RefPtr<JqCore::LiveObject>& out, const String& className, std::uint32_t flags,
                             JqCore::Error* error)
{
    // Creating an object of a registered element class becomes an add of the prototype's type to
    // this element, so the new object lands in the tree. Other class names get the ordinary
    // treatment. When add fails, its code is returned along with whatever object the result holds.
    JqCore::LiveObject* prototype = findPrototype(className);
    if (!prototype)
        return JqCore::LiveObject::createLocal(out, className, flags, error);
    Variant type;
    prototype->get(kVeProperty_Type, type);
    if (type.isUndefined())
        return Code::kMissingObject;
    Variant made;
    const int code = call(kVeProperty_Add, Array{type}, made, error);
    out = RefPtr<JqCore::LiveObject>(made.getLiveObject());
    return code;
}

int ElementBase::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (isHidden(id))
        return setError(Code::kNotHandled, id, error);
    return JqCore::LiveObject::get(id, out, error);
}

int ElementBase::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    // Hidden is tested before read-only, so an id on both lists looks as if it did not exist.
    if (isHidden(id))
        return setError(Code::kNotHandled, id, error);
    if (isReadOnly(id))
        return setError(Code::kReadOnly, id, error);

    // Children's positions count from the container's corner. When it moves, their stored values
    // stay the same but have to be written to their widgets again.
    if ((id == kVeProperty_Location || id == kVeProperty_Bounds) && isNonWindowContainer()) {
        const int code = JqCore::LiveObject::put(id, value, error);
        reapplyChildGeometry();
        return code;
    }
    if (id == kVeProperty_Enabled && isContainer()) {
        Variant current;
        getProperty(id, current);
        // Without a value the container counts as enabled. An unchanged state must stop here:
        // disabling twice would save the already disabled children as disabled, and enabling would
        // then bring none of them back.
        const bool currentlyEnabled = current.isUndefined() ? true : current.getBool();
        if (value.getBool() == currentlyEnabled)
            return 0;
        return setEnabled(value.getBool(), error);
    }
    if ((id == kLayoutDirection || id == kTextDirection) && isContainer()) {
        const int code = JqCore::LiveObject::put(id, value, error);
        Variant effective;
        getProperty(id, effective);
        // A container without a direction of its own takes the nearest inherited one, and its
        // children are given that result. Passing the empty value on lets the search step over
        // ancestors that hold the same.
        if (isUndefinedOrNull(effective)) {
            Variant inherited;
            if (getInheritedValue(id, effective, inherited))
                effective = inherited;
        }
        putDirectionToChildren(id, effective);
        return code;
    }
    return JqCore::LiveObject::put(id, value, error);
}

void ElementBase::reapplyChildGeometry()
{
    for (const auto word : children_) {
        auto* child = reinterpret_cast<ElementBase*>(word);
        // A child with bounds of its own is placed by them, others by their location.
        // reapplyProperty skips what was not yet written, and containers repeat this for their own
        // children.
        if (child->hasOwnBounds()) {
            child->reapplyProperty(kVeProperty_Bounds);
        } else {
            child->reapplyProperty(kVeProperty_Location);
        }
        if (child->isContainer())
            child->reapplyChildGeometry();
    }
}

void ElementBase::putDirectionToChildren(std::uint32_t id, const Variant& effective)
{
    // 0 stands for left to right; another number or no value sends false.
    const bool leftToRight = !isUndefinedOrNull(effective) && effective.getInteger() == 0;
    for (const auto word : children_) {
        auto* child = reinterpret_cast<ElementBase*>(word);
        Variant own;
        child->getProperty(id, own);
        // A child with its own direction keeps it, and the walk does not go below it. Nothing is
        // stored in the others; just their widgets are told.
        if (!isUndefinedOrNull(own))
            continue;
        if (UIWidget* widget = child->getWidget()) {
            if (id == kLayoutDirection)
                widget->setLayoutLeftToRight(leftToRight);
            else
                widget->setTextLeftToRight(leftToRight);
        }
        if (child->isContainer())
            child->putDirectionToChildren(id, effective);
    }
}

int ElementBase::call(std::uint32_t id, const Array& args, Variant& result, JqCore::Error* error)
{
    if (isHidden(id))
        return setError(Code::kNotHandled, id, error);
    // A container that is no window takes its children along. The saved list doubles as the mark
    // that they are hidden: a second hide must not record them all as invisible, and a show
    // without a hide has nothing to restore.
    if (isNonWindowContainer()) {
        if (id == kVeProperty_Hide && visibilitySaved_.isEmpty())
            hideChildren();
        else if (id == kVeProperty_Show && !visibilitySaved_.isEmpty())
            showChildren();
    }
    return JqCore::LiveObject::call(id, args, result, error);
}

void ElementBase::hideChildren()
{
    for (const auto word : children_) {
        auto* child = reinterpret_cast<ElementBase*>(word);
        Variant visible;
        child->get(kVeProperty_Visible, visible);
        // One entry per child, matched by position. With children visible, hidden and visible the
        // list is 1, 0, 1, and showChildren brings back the first and the third.
        visibilitySaved_.add(visible.getBool() ? 1 : 0);
        if (visible.getBool()) {
            Variant ignored;
            // Hiding through call lets a nested container save and hide its own children.
            child->call(kVeProperty_Hide, Array(), ignored);
        }
    }
}

void ElementBase::showChildren()
{
    // Stops at the shorter list, so children beyond the saved entries are left as they are.
    for (std::size_t i = 0; i < children_.getLength() && i < visibilitySaved_.getLength(); ++i) {
        if (visibilitySaved_.get(i)) {
            Variant ignored;
            childAt(i)->call(kVeProperty_Show, Array(), ignored);
        }
    }
    visibilitySaved_.clear();
}

int ElementBase::setEnabled(bool enabled, JqCore::Error* error)
{
    // Goes straight to the base class, because put would come back here. If the container refuses
    // the value, its children stay untouched.
    const int code = JqCore::LiveObject::put(kVeProperty_Enabled, Variant(enabled), error);
    if (code)
        return code;
    if (!enabled) {
        enabledSaved_.clear();
        for (const auto word : children_) {
            auto* child = reinterpret_cast<ElementBase*>(word);
            Variant childEnabled;
            child->get(kVeProperty_Enabled, childEnabled);
            // Remembers the children that were enabled, an undefined state included, and disables
            // just those. A child that was disabled beforehand therefore stays so when the
            // container is enabled again.
            const bool was = childEnabled.isUndefined() || childEnabled.getBool();
            enabledSaved_.add(was ? 1 : 0);
            if (was)
                child->put(kVeProperty_Enabled, Variant(false));
        }
        return 0;
    }
    for (std::size_t i = 0; i < children_.getLength() && i < enabledSaved_.getLength(); ++i) {
        if (enabledSaved_.get(i))
            childAt(i)->put(kVeProperty_Enabled, Variant(true));
    }
    enabledSaved_.clear();
    return 0;
}

bool ElementBase::notify(const JqCore::DataMessage& message)
{
    if (message.getID() == JqCore::kMessageDeleted) {
        // A child that dies by itself leaves the list without a release: its last reference is already gone.
        for (std::size_t i = children_.getLength(); i-- > 0;) {
            auto* child = childAt(i);
            // The message carries the address of the sender's Broadcaster part, which need not
            // equal the element's address, hence the cast before comparing.
            if (static_cast<JqCore::Broadcaster*>(child) == message.getData()) {
                children_.removeAt(i);
                break;
            }
        }
    }
    return JqCore::LiveObject::notify(message);
}

// --- children and types ---

RefPtr<ElementBase> ElementBase::createChild(const String& type, const Array& args)
{
    // The prototype found for the type makes the child with this element as parent. The child is
    // returned without being put into the child list, which is left to the caller, and its
    // observer hears of it once it is fully built.
    ElementBase* prototype = findChildType(type);
    if (!prototype)
        throw RuntimeError(ErrorCode::kUnknownElementType, type);
    RefPtr<ElementBase> child = prototype->createElement(this, type, args);
    if (!child)
        throw RuntimeError(ErrorCode::kUnknownElementType, type);
    if (JqCore::Listener* observer = child->getTypeObserver())
        observer->notify(JqCore::DataMessage(kMessageElementCreated, static_cast<LiveObject*>(child.get())));
    return child;
}

ElementBase* ElementBase::findChildType(const String& type)
{
    const String className = getClassName();
    // A type registered for this element's class as parent wins over the same type registered for
    // any parent.
    if (ElementBase* found = from(findPrototype(ElementTypeRegistry::typeKey(&className, type))))
        return found;
    return from(findPrototype(ElementTypeRegistry::typeKey(nullptr, type)));
}

bool ElementBase::isChildTypeRegistered(const String& type)
{
    return isTypeRegistered(type, String(u"*"));
}

void ElementBase::registerClass(const String& className, JqCore::LiveObject* prototype)
{
    // Recorded twice: under the class name for findPrototype, and as a factory through which
    // registerType finds the prototype.
    ElementTypeRegistry::get().prototypes.put(className, RefPtr<JqCore::LiveObject>(prototype), false);
    JqCore::LiveObject::addFactory(prototype, JqCore::kScopeInterface);
}

void ElementBase::registerType(const String& type, const String& className, JqCore::Listener* observer,
                               const String* parentClass)
{
    JqCore::LiveObject* prototype = JqCore::LiveObject::getFactory(className, JqCore::kScopeInterface);
    if (!prototype)
        throw RuntimeError(Code::kNotHandled, className);
    auto& registry = ElementTypeRegistry::get();
    const String key = ElementTypeRegistry::typeKey(parentClass, type);
    // A taken key is refused, so the earlier prototype and its observer stay in force.
    if (registry.prototypes.contains(key, false))
        throw RuntimeError(ErrorCode::kTypeAlreadyRegistered, type);
    registry.prototypes.put(key, RefPtr<JqCore::LiveObject>(prototype), false);
    // Without an observer no entry is made, which lets getTypeObserver go on to its next key.
    if (observer)
        registry.observers.put(key, observer, false);
}

void ElementBase::unregisterType(const String& type, const String&, const String* parentClass)
{
    auto& registry = ElementTypeRegistry::get();
    const String key = ElementTypeRegistry::typeKey(parentClass, type);
    // The prototype is released once it is out of the table.
    auto removed = registry.prototypes.take(key, false);
    // An unknown key throws before the observers are touched.
    if (!removed)
        throw RuntimeError(Code::kNotHandled, type);
    registry.observers.remove(key, false);
}

JqCore::Listener* ElementBase::getTypeObserver()
{
    auto& observers = ElementTypeRegistry::get().observers;
    const ElementBase* parent = getParent();
    const String parentClass = parent ? parent->getClassName() : String();
    // From the most specific to the most general: the type under this parent's class, the type
    // under any parent, then the class name. An element without a living parent looks under the
    // empty parent class.
    for (const String& key : {ElementTypeRegistry::typeKey(&parentClass, type_),
                              ElementTypeRegistry::typeKey(nullptr, type_), getClassName()}) {
        if (auto* const* observer = observers.get(key, false))
            return *observer;
    }
    return nullptr;
}

JqCore::LiveObject* ElementBase::findPrototype(const String& key)
{
    // Keys with a colon name a type; other keys must look like a class name and start with A to Z.
    // "Custom" is looked up, whereas a bare "customButton" returns null at once.
    const bool hasColon = key.find(u':') != String::npos;
    const bool isClassName = !key.isEmpty() && key[0] >= u'A' && key[0] <= u'Z';
    if (!hasColon && !isClassName)
        return nullptr;
    auto* entry = ElementTypeRegistry::get().prototypes.get(key, hasColon);
    return entry ? entry->get() : nullptr;
}

bool ElementBase::isTypeRegistered(const String& type, const String& parentClass)
{
    return ElementTypeRegistry::get().prototypes.contains(ElementTypeRegistry::typeKey(&parentClass, type), true);
}

int ElementBase::registerElementType(const String& type, const String* parentClass, JqCore::Listener* observer,
                                     JqCore::Error* error)
{
    try {
        registerType(type, getClassName(), observer, parentClass);
    } catch (const RuntimeError& failure) {
        return failure.report(error);
    }
    return 0;
}

int ElementBase::registerOwnType(const String& type, JqCore::Listener* observer, JqCore::Error* error)
{
    // A window's type is registered under the empty parent class, for elements that have no
    // parent; other types pass null and are open to any parent.
    const String topLevel;
    return registerElementType(type, getClassName() == String(u"Window") ? &topLevel : nullptr, observer, error);
}

int ElementBase::unregisterOwnType(const String& type, JqCore::Error* error)
{
    // Has to build the same parent class as registerOwnType, or the entry would not be found.
    const String topLevel;
    try {
        unregisterType(type, getClassName(), getClassName() == String(u"Window") ? &topLevel : nullptr);
    } catch (const RuntimeError& failure) {
        return failure.report(error);
    }
    return 0;
}

WidgetCreator ElementBase::setWidgetCreator(const String& theme, WidgetCreator creator)
{
    auto& creators = ElementTypeRegistry::get().widgetCreators;
    // One entry per class and theme: class Custom with a theme named dark has the key
    // "Custom:dark". The former creator is read before it is replaced.
    const String key = String::print("%ls:%ls", getClassName(), theme);
    const WidgetCreator previous = getWidgetCreator(theme);
    creators.put(key, creator, true);
    return previous;
}

WidgetCreator ElementBase::getWidgetCreator(const String& theme)
{
    const auto* creator =
        ElementTypeRegistry::get().widgetCreators.get(String::print("%ls:%ls", getClassName(), theme), true);
    return creator ? *creator : nullptr;
}

int ElementBase::createCustomElement(const String& className, const String& type, std::uint32_t options,
                                     JqCore::Listener* observer, JqCore::Error* error)
{
    try {
        // A type taken already is refused before the new prototype registers its class: a prototype that failed
        // halfway would be left in the registries after it was freed.
        if (ElementTypeRegistry::get().prototypes.contains(ElementTypeRegistry::typeKey(nullptr, type), false))
            throw RuntimeError(ErrorCode::kTypeAlreadyRegistered, type);
        // The prototype registers itself; the registries hold it from then on.
        const auto prototype = RefPtr<CustomElement>::adopt(
            new CustomElement(className, type, CustomElement::kindFlagsForOptions(options), observer));
        return 0;
    } catch (const RuntimeError& e) {
        return e.report(error);
    }
}

void ElementBase::createWidget()
{
    // An element that has a widget keeps it, which makes repeated calls harmless.
    if (widget_)
        return;
    for (const std::uint32_t id : {kLayoutDirection, kTextDirection}) {
        // A direction that was not set gets an explicit null. For a container, put then looks up
        // the inherited direction and passes it to the children.
        if (!isPropertySet(id))
            put(id, Variant::null());
    }
    // The theme is the window's affair; an element outside a window is asked for its own.
    ElementBase* window = getWindow(false);
    if (!window)
        window = this;
    WidgetCreator creator = nullptr;
    if (window->getCreationFlags() & CreationFlag::kTheme) {
        Variant theme;
        window->getCreationProperty(theme, String(u"theme"), CreationFlag::kTheme);
        if (theme.isDefined())
            creator = getWidgetCreator(theme.getString());
    }
    // A theme for which the class has no creator falls back to the class's plain one, and the call
    // fails when that is missing as well.
    if (!creator)
        creator = getWidgetCreator(String());
    if (!creator)
        throw RuntimeError(Code::kMissingObject);
    // A creator may return null. The element then stays without a widget and no error is raised.
    if (UIWidget* widget = creator(this, 0))
        attachWidget(widget);
}

int ElementBase::createWidgets(JqCore::Error* error)
{
    try {
        // The element's widget exists before those of its children, while its properties are
        // written after the whole subtree has been built. The first error stops the walk and
        // leaves the widgets made so far in place.
        createWidget();
        for (std::size_t i = 0; i < children_.getLength(); ++i) {
            if (const int code = childAt(i)->createWidgets(error))
                return code;
        }
        return syncAllProperties(false);
    } catch (const RuntimeError& failure) {
        return failure.report(error);
    }
}

bool ElementBase::hasValidWidget() const
{
    return widget_ && widget_->isValid();
}

UIWidget* ElementBase::getWidget() const
{
    // An invalidated widget is treated as none, though widget_ still points at it until it is
    // deleted.
    return hasValidWidget() ? widget_ : nullptr;
}

void ElementBase::attachWidget(UIWidget* widget)
{
    widget_ = widget;
    if (!(kindFlags_ & ElementKind::kGraphics))
        return;
    if (auto make = getElementHooks().makeGraphics) {
        // Stored without applying, because the graphics object comes from the element's side and
        // is nothing to write to the widget.
        if (RefPtr<JqCore::LiveObject> graphics = make(*this))
            setProperty(kVeProperty_Graphics, Variant(graphics), false);
    }
}

void ElementBase::deleteWidget()
{
    // The pointer is cleared before the delete, so code that runs during it finds no widget.
    delete std::exchange(widget_, nullptr);
}

void ElementBase::releaseWidget()
{
    if (!widget_)
        return;
    // The count is below 1 when the destructor calls. During invalidation references still exist,
    // so the widget is merely invalidated and remains to be deleted later.
    if (getRefCount() < 1) {
        // The front owns its back ends; deleting it lets them all go.
        delete std::exchange(widget_, nullptr);
        return;
    }
    widget_->invalidate();
}

// --- tree ---

ElementBase* ElementBase::getParent() const
{
    // A parent that has been invalidated is hidden from callers, even though parent_ may still be
    // set.
    return parent_ && parent_->isAlive() ? parent_ : nullptr;
}

ElementBase* ElementBase::getWindow(bool checkAlive)
{
    ElementBase* top = this;
    while (top->parent_) {
        // With checkAlive one dead element on the way up gives null. removeChild passes false
        // because it also runs while this element is being invalidated and is no longer alive.
        if (checkAlive && !top->isAlive())
            return nullptr;
        top = top->parent_;
    }
    if (checkAlive && !top->isAlive())
        return nullptr;
    return (top->getKindFlags() & ElementKind::kWindow) ? top : nullptr;
}

void ElementBase::insertChild(ElementBase* child, std::ptrdiff_t index)
{
    // A negative index or one past the end appends: in a list of three, index 3 adds a fourth. The
    // list takes no reference of its own; it takes over the caller's, which removeChild or
    // releaseChildren gives back.
    if (index >= 0 && std::size_t(index) < children_.getLength())
        children_.insert(std::size_t(index), reinterpret_cast<JqCore::SimpleArray::Word>(child));
    else
        children_.addPointer(child);
    child->parent_ = this;
    // Lets notify drop a child that is destroyed without having been removed.
    child->addListener(this, JqCore::kMessageDeleted);
}

void ElementBase::removeChild(ElementBase* child)
{
    const auto position = children_.findPointer(child);
    if (position < 0)
        return;
    // The order matters. Listening stops first, so the child's end is not handled twice; its name
    // and the window's record are withdrawn while it still belongs to the tree. It is then
    // unlinked and invalidated before the release, since others may hold references and must find
    // a dead element, not one that still works.
    child->removeListener(this);
    Variant name;
    child->getProperty(kVeProperty_Name, name);
    if (!name.getString().isEmpty()) {
        Variant ignored;
        call(kVeProperty_RemoveNamedChild, Array{name}, ignored);
    }
    if (ElementBase* window = getWindow(false))
        window->forgetWindowChild(*child);
    children_.removeAt(std::size_t(position));
    child->parent_ = nullptr;
    child->invalidate();
    child->release();
}

void ElementBase::forgetWindowChild(ElementBase&) { }

int ElementBase::forEachChild(ChildFunction function, void* data)
{
    // A result other than 0 ends the walk and is returned. The length is read anew on each pass,
    // so the function may add children, but if it removes the current one, the next is skipped.
    for (std::size_t i = 0; i < children_.getLength(); ++i) {
        if (const int result = function(*this, *childAt(i), i, data))
            return result;
    }
    return 0;
}

bool ElementBase::isAncestorOf(const ElementBase* element) const
{
    for (const auto word : children_) {
        const auto* child = reinterpret_cast<const ElementBase*>(word);
        if (child == element || child->isAncestorOf(element))
            return true;
    }
    return false;
}

ElementBase* ElementBase::searchDescendants(std::uint32_t id, const Variant& value, Predicate predicate, void* data)
{
    for (const auto word : children_) {
        auto* child = reinterpret_cast<ElementBase*>(word);
        Variant own;
        child->get(id, own);
        // Depth first, a parent before its descendants. A child whose value matches but which the
        // predicate rejects is passed over together with everything below it.
        if (own.isDefined() && sameValue(own, value)) {
            if (!predicate || predicate(*child, data))
                return child;
            continue;
        }
        if (ElementBase* found = child->searchDescendants(id, value, predicate, data))
            return found;
    }
    return nullptr;
}

ElementBase* ElementBase::searchDescendantsByText(const String& className, const String& text, bool byName)
{
    for (const auto word : children_) {
        auto* child = reinterpret_cast<ElementBase*>(word);
        // An element of the wanted class with another text is not searched further; the walk goes
        // down just through elements of other classes.
        if (child->getClassName() == className) {
            Variant own;
            child->get(byName ? kVeProperty_Name : kVeProperty_Text, own);
            if (own.getString().ucmp(text) == 0)
                return child;
            continue;
        }
        if (ElementBase* found = child->searchDescendantsByText(className, text, byName))
            return found;
    }
    return nullptr;
}

UIWidget* ElementBase::findChildWithInterface(std::uint32_t interfaceId, std::size_t& index, ElementBase*& child)
{
    // index is where the search starts and, on success, where the child was found, so the caller
    // adds one to go on. Judge success by child: the returned widget is null as well for a child
    // that has no valid one.
    for (std::size_t i = index; i < children_.getLength(); ++i) {
        ElementBase* candidate = childAt(i);
        if (candidate->getAs(interfaceId)) {
            index = i;
            child = candidate;
            return candidate->getWidget();
        }
    }
    return nullptr;
}

void ElementBase::getRadioGroup(JqCore::SimpleArray& list)
{
    list.clear();
    ElementBase* parent = getParent();
    if (!parent)
        return;
    const auto& siblings = parent->getChildren();
    bool runHasThis = false;
    // A group is an unbroken run of radio buttons among the siblings. Walking backwards, a sibling
    // of another kind ends the run, which is kept if it holds this element and dropped otherwise.
    // For radio A, radio B, a text, radio C and A as this element, C is dropped at the text and
    // the list becomes B, A.
    for (std::size_t i = siblings.getLength(); i-- > 0;) {
        auto* sibling = siblings.getPointer<ElementBase>(i);
        if (sibling->getAs(ElementTag::kRadioButton)) {
            list.addPointer(sibling);
            runHasThis = runHasThis || sibling == this;
            continue;
        }
        if (runHasThis)
            return;
        list.clear();
    }
}

// --- property store ---

void ElementBase::setStateBits(std::uint32_t id, JqCore::SparseArray::Word bits, bool on)
{
    const auto current = state_.get(id);
    const auto next = on ? (current | bits) : (current & ~bits);
    // An id without an entry reads as 0, which means that its value is stored in the element and
    // the widget is up to date. The bits mark the exceptions, so an entry that falls back to 0 is
    // removed.
    if (next == 0)
        state_.remove(id);
    else
        state_.put(id, next);
}

bool ElementBase::isStored(std::uint32_t id) const
{
    return (state(id) & kStateInWidget) == 0;
}

void ElementBase::setStored(std::uint32_t id, bool stored)
{
    setStateBits(id, kStateInWidget, !stored);
}

bool ElementBase::isWidgetSynced(std::uint32_t id) const
{
    return (state(id) & kStateUnsynced) == 0;
}

void ElementBase::setWidgetSynced(std::uint32_t id, bool synced)
{
    setStateBits(id, kStateUnsynced, !synced);
}

bool ElementBase::isHidden(std::uint32_t id) const
{
    return (kindFlags_ & ElementKind::kHiddenList) && hidden_.contains(id);
}

bool ElementBase::isReadOnly(std::uint32_t id) const
{
    return (kindFlags_ & ElementKind::kReadOnlyList) && readOnly_.contains(id);
}

void ElementBase::getProperty(std::uint32_t id, Variant& out)
{
    out.erase();
    switch (id) {
    case kVeProperty_Parent:
        out = getParent() ? Variant(static_cast<LiveObject*>(getParent())) : Variant::null();
        return;
    case kVeProperty_Bounds: {
        if (hasOwnBounds()) {
            if (boundsObject_)
                out = Variant(static_cast<LiveObject*>(boundsObject_.get()));
            return;
        }
        // Without own bounds the rectangle is computed from location and size: 10,20 with 100x30
        // gives 10,20,110,50. If either is missing, the result stays undefined.
        Variant location;
        Variant size;
        getProperty(kVeProperty_Location, location);
        getProperty(kVeProperty_Size, size);
        const auto* point = valueObject<Point>(location);
        const auto* dimension = valueObject<Dimension>(size);
        if (point && dimension) {
            auto bounds = RefPtr<Bounds>::make(point->x(), point->y(), point->x() + dimension->width(),
                                               point->y() + dimension->height());
            out = Variant(static_cast<LiveObject*>(bounds.get()));
        }
        return;
    }
    case kVeProperty_Children:
        if (auto make = getElementHooks().makeChildrenArray) {
            if (RefPtr<JqCore::LiveObject> array = make(*this))
                out = Variant(array);
        }
        return;
    case kVeProperty_Name:
        out = Variant(name_);
        return;
    case kVeProperty_Type:
        out = Variant(type_);
        return;
    case kVeProperty_Window:
        if (ElementBase* window = getWindow(true))
            out = Variant(static_cast<LiveObject*>(window));
        else
            out = Variant::null();
        return;
    case kVeProperty_WindowBounds: {
        JqCore::Rect rect;
        getWindowRelativeBounds(rect);
        auto bounds = RefPtr<Bounds>::make(rect.left, rect.top, rect.right, rect.bottom);
        out = Variant(static_cast<LiveObject*>(bounds.get()));
        return;
    }
    default:
        break;
    }
    // The state bit picks the source: the stored value, or what the widget says now.
    if (isStored(id)) {
        if (const auto it = values_.find(id); it != values_.end())
            out = it->second;
        return;
    }
    readPropertyFromWidget(id, out);
}

bool ElementBase::setProperty(std::uint32_t id, const Variant& value, bool apply, bool* changed)
{
    if (changed)
        *changed = false;
    const auto bits = state(id);
    // An equal value ends the call early, but just where the element's copy is the authority. For
    // values held by the widget the copy may be out of date, so the new value is taken in any
    // case.
    if (!(bits & kStateWidgetOwned) && isStored(id)) {
        Variant current;
        getProperty(id, current);
        if (sameValue(current, value))
            return false;
    }
    if (id == kVeProperty_Name) {
        name_ = value.getString();
        // The parent hears the new name by the same hidden method that announces a named child at
        // construction.
        if (ElementBase* parent = getParent()) {
            Variant ignored;
            parent->call(kVeProperty_AddNamedChild, Array{Variant(name_), Variant(static_cast<LiveObject*>(this))},
                         ignored);
        }
    } else if (id == kVeProperty_Type) {
        type_ = value.getString();
        // The type is in place before setType runs, because subclasses rebuild their managers from
        // it. There is nothing to write to the widget for it.
        values_[id] = value;
        setType(type_);
        apply = false;
    } else if (id == kVeProperty_Bounds && hasOwnBounds()) {
        auto* bounds = valueObject<Bounds>(value);
        // A Bounds object is kept as it is; other values are turned into a new one.
        boundsObject_ = bounds ? RefPtr<Bounds>(bounds) : RefPtr<Bounds>::make(value);
    } else {
        values_[id] = value;
    }
    traceProperty(id, value);
    // A value owned by the widget keeps its mark, so reads go on asking the widget.
    if (!(bits & kStateWidgetOwned))
        setStored(id, true);
    // Stays marked until a write to the widget succeeds. The returned flag repeats apply, now that
    // the value has changed.
    if (apply && isWidgetSynced(id))
        setWidgetSynced(id, false);
    if (changed)
        *changed = true;
    return apply;
}

void ElementBase::setType(const String&) { }

bool ElementBase::isPropertySet(std::uint32_t id)
{
    // Tells whether a property has a real value. The first group is computed or always present;
    // own bounds and the frame count as set by the sides that have been given, the left one
    // standing for the location and the right one for the size.
    switch (id) {
    case kVeProperty_Window:
    case kVeProperty_WindowBounds:
    case kVeProperty_Name:
    case kVeProperty_Parent:
    case kVeProperty_Children:
    case kVeProperty_Graphics:
        return true;
    case kVeProperty_Type:
        return hasStoredValue(id) || hasValidWidget();
    case kVeProperty_Location:
        if (hasOwnBounds())
            return boundsObject_ && boundsObject_->left() != Bounds::kUnsetLeading;
        break;
    case kVeProperty_Size:
        if (hasOwnBounds())
            return boundsObject_ && boundsObject_->right() != Bounds::kUnsetTrailing;
        break;
    case kVeProperty_Bounds:
        if (hasOwnBounds())
            return boundsObject_ && boundsObject_->isFullyDefined();
        // Without own bounds the rectangle is set when both of its parts are stored.
        return hasStoredValue(kVeProperty_Location) && hasStoredValue(kVeProperty_Size);
    case kVeProperty_FrameLocation:
    case kVeProperty_FrameSize:
    case kVeProperty_FrameBounds: {
        const auto it = values_.find(kVeProperty_FrameBounds);
        const auto* frame = it == values_.end() ? nullptr : valueObject<Bounds>(it->second);
        if (!frame)
            return false;
        if (id == kVeProperty_FrameLocation)
            return frame->left() != Bounds::kUnsetLeading;
        if (id == kVeProperty_FrameSize)
            return frame->right() != Bounds::kUnsetTrailing;
        return frame->isFullyDefined();
    }
    default:
        break;
    }
    return hasStoredValue(id);
}

void ElementBase::readPropertyFromWidget(std::uint32_t id, Variant& out)
{
    JqCore::LiveComponent* component = lookupComponent(id);
    // out is left alone when no manager serves the id.
    if (!component)
        return;
    if (auto read = getElementHooks().readFromWidget)
        read(*component, *this, id, out);
}

bool ElementBase::writeToWidget(std::uint32_t id, const Variant& value)
{
    JqCore::LiveComponent* component = lookupComponent(id);
    auto write = getElementHooks().writeToWidget;
    // False keeps the property marked as not written, so that a later synchronisation tries again.
    if (!component || !write)
        return false;
    return write(*component, *this, id, value);
}

void ElementBase::reapplyProperty(std::uint32_t id)
{
    // A property still waiting to be written is left to syncAllProperties. The others are written
    // again, and a refusal puts them back among the waiting.
    if (!isWidgetSynced(id))
        return;
    Variant value;
    getProperty(id, value);
    setWidgetSynced(id, writeToWidget(id, value));
}

void ElementBase::pullFromWidget(std::uint32_t id)
{
    Variant value;
    readPropertyFromWidget(id, value);
    // A widget with no answer leaves the stored value as it is. The value is stored without
    // applying, as it has just come from the widget.
    if (value.isDefined())
        setProperty(id, value, false);
}

bool ElementBase::pullPropertyChanged(std::uint32_t id)
{
    // Works by comparing the property before and after the pull, with objects and arrays judged by
    // sameValue.
    Variant before;
    getProperty(id, before);
    pullFromWidget(id);
    Variant after;
    getProperty(id, after);
    return !sameValue(before, after);
}

void ElementBase::enumerateSyncIds(std::vector<std::uint32_t>& ids, bool withBounds, bool withFrameSize) const
{
    enumerate(ids, kPropertyMask);
    if (!withBounds)
        std::erase(ids, kVeProperty_Bounds);
    // A window's frame has to be synchronised even if no manager lists it. The search keeps an id
    // that is already there from appearing twice.
    if (kindFlags_ & ElementKind::kWindow) {
        for (const std::uint32_t id : {kVeProperty_FrameBounds, kVeProperty_FrameSize}) {
            if (id == kVeProperty_FrameSize && !withFrameSize)
                continue;
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
    }
}

int ElementBase::syncAllProperties(bool all)
{
    std::vector<std::uint32_t> ids;
    enumerateSyncIds(ids, true, false);
    for (const auto id : ids) {
        // Normally just the properties with a pending change are written; with all, those that
        // have a value are written too. A refused write is no error: the property stays pending
        // for the next pass.
        if (isWidgetSynced(id) && !(all && isPropertySet(id)))
            continue;
        Variant value;
        getProperty(id, value);
        setWidgetSynced(id, writeToWidget(id, value));
    }
    return 0;
}

void ElementBase::markUnsyncedProperties()
{
    std::vector<std::uint32_t> ids;
    enumerateSyncIds(ids, hasOwnBounds(), true);
    for (const auto id : ids) {
        // Whatever has no value of its own is from now on read from the widget. This changes where
        // values come from, not whether they are due to be written.
        if (!isPropertySet(id))
            setStored(id, false);
    }
}

bool ElementBase::getInheritedValue(std::uint32_t id, const Variant& value, Variant& out)
{
    for (ElementBase* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        Variant own;
        ancestor->getProperty(id, own);
        // The nearest living ancestor with a different, defined value wins. Ancestors that merely
        // repeat the given value are passed over, and the platform is asked last.
        if (own.isDefined() && !sameValue(own, value)) {
            out = own;
            return true;
        }
    }
    return getPlatformInheritedValue(id, out);
}

bool ElementBase::getPlatformInheritedValue(std::uint32_t, Variant&)
{
    return false;
}

// --- geometry ---

void ElementBase::getBoundsRect(JqCore::Rect& rect)
{
    rect = {};
    Variant bounds;
    getProperty(kVeProperty_Bounds, bounds);
    if (const auto* value = valueObject<Bounds>(bounds)) {
        rect = value->toRect();
        return;
    }
    // Without bounds the rectangle starts at 0,0 with the preferred size. It is read through get,
    // so the property's manager can work it out.
    Variant preferred;
    get(kVeProperty_PreferredSize, preferred);
    if (const auto* size = valueObject<Dimension>(preferred)) {
        rect.right = size->width();
        rect.bottom = size->height();
    }
}

void ElementBase::getWindowRelativeBounds(JqCore::Rect& rect)
{
    if (UIWidget* widget = getWidget()) {
        try {
            widget->getWindowRelativeBounds(rect);
            return;
        } catch (const RuntimeError& refusal) {
            // A widget may decline with kRefused, in which case the position is computed from the
            // tree; other errors go on to the caller.
            if (refusal.code() != Code::kRefused)
                throw;
        }
    }
    getBoundsRect(rect);
    if (!getParent()) {
        rect = {0, 0, rect.width(), rect.height()};
        return;
    }
    // Adds the corners of the ancestors but not that of the topmost one, whose own position on the
    // screen is of no concern. An element at 5,5,25,15 in a panel at 10,40 within the window ends
    // up at 15,45,35,55.
    for (ElementBase* ancestor = getParent(); ancestor && ancestor->getParent(); ancestor = ancestor->getParent()) {
        JqCore::Rect outer;
        ancestor->getBoundsRect(outer);
        rect.left += outer.left;
        rect.right += outer.left;
        rect.top += outer.top;
        rect.bottom += outer.top;
    }
}

void ElementBase::getPreferredSize(std::uint32_t& width, std::uint32_t& height)
{
    width = 0;
    height = 0;
    // The widget measures itself; before it exists the platform services do so from the element,
    // and without them the size is 0x0. The result is converted to logical units.
    if (UIWidget* widget = getWidget()) {
        widget->getPreferredSize(width, height);
    } else if (Factory* factory = Factory::getFactory(); factory && factory->getPlatformServices()) {
        factory->getPlatformServices()->measureElement(*this, width, height);
    }
    const UIntPoint scaled = toLogicalUnits(UIntPoint{width, height});
    width = scaled.x;
    height = scaled.y;
}

void ElementBase::adjustSize(std::uint32_t width, std::uint32_t height, std::uint32_t& outWidth,
                             std::uint32_t& outHeight)
{
    outWidth = width;
    outHeight = height;
}

void ElementBase::getWidgetBounds(JqCore::Rect& rect)
{
    rect = {};
    if (UIWidget* widget = getWidget())
        widget->getWidgetBounds(rect);
    const DoubleRect scaled = toLogicalUnits(DoubleRect{rect.left, rect.top, rect.right, rect.bottom});
    // Truncation goes toward zero: 10.7 becomes 10 and -1.5 becomes -1.
    rect = {std::trunc(scaled.left), std::trunc(scaled.top), std::trunc(scaled.right), std::trunc(scaled.bottom)};
}

// --- resource specifications and creation properties ---

int ElementBase::parseResource(const String& text, JqCore::Error* error)
{
    int code = Code::kBadArgument;
    // Text without a brace cannot be a resource and is not parsed. Success ends in
    // applyCreationProperties; every failure of the text is thrown, with line and offset when the
    // error object knows them.
    if (text.contains(String(u"{"))) {
        code = JqCore::LiveObject::parse(text, error, JqCore::kScopeInterface);
        if (code == 0)
            return applyCreationProperties();
    }
    if (const JqCore::ErrorInfo* where = error ? error->getError() : nullptr) {
        throw RuntimeError(
            Code::kBadArgument,
            String::print(": Invalid resource format. Error in line %d, at character offset %d, in '%ls'",
                          where->getLine(), where->getOffset(), where->getSource()));
    }
    throw RuntimeError(Code::kBadArgument, String::print(": Invalid resource format. Error: %ls in '%ls'",
                                                         JqCore::Error::getErrorDefinition(code), text));
}

bool ElementBase::putArgument(std::uint32_t id, std::size_t index, const Array& args, int& code)
{
    code = 0;
    // An absent or undefined argument leaves the property at its default. The return value says
    // whether there was an argument, while code holds the outcome of the put.
    if (index >= args.getLength() || args[index].isUndefined())
        return false;
    code = put(id, args[index]);
    return true;
}

bool ElementBase::putCreationPropertiesArgument(std::size_t index, const Array& args)
{
    if (index >= args.getLength())
        return false;
    RefPtr<JqCore::LiveObject> object = toLiveObject(args[index]);
    if (!object)
        return false;
    // True promises that the creation object is stored, which callers rely on before they apply
    // it.
    return put(kVeProperty_CreationProps, Variant(object)) == 0;
}

int ElementBase::applyCreationProperties()
{
    // Children come first and are reached even when this element has no creation properties of its
    // own, since the function returns early in that case.
    for (std::size_t i = 0; i < children_.getLength(); ++i)
        childAt(i)->applyCreationProperties();

    Variant object;
    getProperty(kVeProperty_CreationProps, object);
    if (object.getObjectProperties(creation_, kCopyCreationProperties) != 0)
        return 0;
    // A name given earlier wins over the one in the creation properties.
    if (name_.isEmpty()) {
        if (const Variant* name = creation_.get(String(u"name"))) {
            setProperty(kVeProperty_Name, *name, false);
            creationFlags_ |= CreationFlag::kName;
        }
    }
    if (!(creationFlags_ & CreationFlag::kStyle) && creation_.contains(String(u"style")))
        creationFlags_ |= CreationFlag::kStyle;
    if (!(creationFlags_ & CreationFlag::kTheme) && creation_.contains(String(u"theme")))
        creationFlags_ |= CreationFlag::kTheme;
    // Runs last, when the copied properties and their flags are complete.
    applyWindowCreationProperties();
    return 0;
}

void ElementBase::getCreationProperty(Variant& out, const String& key, std::uint32_t requiredFlag)
{
    out.erase();
    // With a flag given, a key counts just after that flag has been recorded; 0 skips the test.
    if (requiredFlag && !(creationFlags_ & requiredFlag))
        return;
    if (const Variant* value = creation_.get(key))
        out = *value;
}

String& ElementBase::appendPropertySource(String& out)
{
    std::vector<std::uint32_t> ids;
    enumerate(ids, kPropertyMask);
    bool first = true;
    for (const auto id : ids) {
        if (!isPropertySet(id))
            continue;
        Variant value;
        // get, unlike getProperty, refuses hidden ids, which keeps them out of the text. A set
        // property without a value is left out too.
        if (get(id, value) != 0 || value.isUndefined())
            continue;
        String name;
        // An id without a known name is written as its hexadecimal number.
        if (getNameForID(id, name, kNameMask) != 0)
            name = String::print("%lx", static_cast<unsigned long>(id));
        if (!first)
            out += u',';
        first = false;
        out += name;
        out += u':';
        out += value.toString();
    }
    return out;
}

String& ElementBase::toSource(String& out)
{
    out += getClassName();
    out += String(u" {");
    appendPropertySource(out);
    out += u'}';
    return out;
}

// --- UIElementInterface ---

void ElementBase::setReadOnlyProperties(const JqCore::SimpleArray& ids)
{
    readOnly_.clear();
    // The new list replaces the former one. An empty list also clears the kind flag, which
    // isReadOnly tests before it looks at the list.
    if (ids.isEmpty()) {
        kindFlags_ &= ~ElementKind::kReadOnlyList;
        return;
    }
    kindFlags_ |= ElementKind::kReadOnlyList;
    for (const auto id : ids)
        readOnly_.put(std::uint32_t(id), 1);
}

void ElementBase::setHiddenProperties(const JqCore::SimpleArray& ids)
{
    hidden_.clear();
    // Works like the read-only list: without the flag isHidden answers false and no id is hidden.
    if (ids.isEmpty()) {
        kindFlags_ &= ~ElementKind::kHiddenList;
        return;
    }
    kindFlags_ |= ElementKind::kHiddenList;
    for (const auto id : ids)
        hidden_.put(std::uint32_t(id), 1);
}

void ElementBase::markWidgetOwnedProperties(const JqCore::SimpleArray& ids)
{
    for (const auto id : ids)
        setStateBits(std::uint32_t(id), kStateInWidget | kStateWidgetOwned, true);
}

int ElementBase::putProperty(std::uint32_t id, const Variant& value)
{
    return put(id, value);
}

int ElementBase::setLocation(std::int32_t x, std::int32_t y)
{
    auto point = RefPtr<Point>::make(x, y);
    // Goes through put like a script's assignment, so the read-only check applies and a
    // container's children are placed again.
    return put(kVeProperty_Location, Variant(static_cast<LiveObject*>(point.get())));
}

int ElementBase::setSize(std::int32_t width, std::int32_t height)
{
    auto size = RefPtr<Dimension>::make(width, height);
    return put(kVeProperty_Size, Variant(static_cast<LiveObject*>(size.get())));
}

int ElementBase::enableFocusCycling()
{
    if (!isContainer())
        return Code::kNotSupported;
    kindFlags_ |= ElementKind::kFocusCycling;
    return 0;
}

int ElementBase::notifyActivation(bool active)
{
    if (!(kindFlags_ & ElementKind::kWindow))
        return ErrorCode::kUnknownElementType;
    handleActivation(active);
    return 0;
}

void ElementBase::handleActivation(bool) { }

int ElementBase::setStyleOrTheme(const String& key, Variant value)
{
    std::uint32_t flag = 0;
    if (key == String(u"style"))
        flag = CreationFlag::kStyle;
    else if (key == String(u"theme"))
        flag = CreationFlag::kTheme;
    else
        return Code::kNotHandled;
    creation_.put(key, std::move(value));
    // Without the flag getCreationProperty would not give out the value. createWidget reads the
    // theme just when it makes the widget, so a theme set afterwards does not change which creator
    // was used.
    creationFlags_ |= flag;
    return 0;
}

bool ElementBase::isCompatibilityEnabled(const String& name)
{
    // The switches are read from a dictionary on the root window. Without that window, the
    // dictionary or a defined entry the answer is false.
    if (!rootWindow)
        return false;
    Variant dictionary;
    rootWindow->get(kVeProperty_WinCompatibility, dictionary);
    JqCore::LiveObject* object = dictionary.getLiveObject();
    if (!object)
        return false;
    Variant value;
    object->get(name, value);
    return value.isDefined() && value.getBool();
}

ElementBase* ElementBase::getRootWindow()
{
    return rootWindow;
}

void ElementBase::setRootWindow(ElementBase* window)
{
    // The caller keeps the window alive; no reference is taken here.
    rootWindow = window;
}

} // namespace Velt
