/*
 * Manages what containers add to an element: layout settings, and adding and removing children.
 * Reads go through the base manager and fall back to the platform's default while a setting is
 * undefined; writes are converted to a stored form first. add() builds a child completely before
 * attaching it, and remove() resolves an index, object or name to a direct child before detaching
 * it. A second manager, ChildnameProperties, keeps the names under which children can be reached,
 * in a holder object that belongs to the element.
 */
#include "libs/scripting_ui/ContainerProperties.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/LayoutManager.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/Margins.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

namespace Velt {

namespace {

using namespace manager;
namespace CoreError = JqCore::ErrorCode;

constexpr std::uint32_t kHiddenMethod = 0x25;

const JqCore::LivePropertyInfo kChildnameTable[] = {
    {"", kVeProperty_AddNamedChild, kHiddenMethod, nullptr},
    {"", kVeProperty_RemoveNamedChild, kHiddenMethod, nullptr},
    {nullptr, 0, 0, nullptr},
};

/// The platform's default of a setting, in script units; undefined without platform services.
Variant platformDefault(ElementBase& element, std::uint32_t id)
{
    PlatformServices* services = currentPlatformServices();
    if (!services)
        return {};
    switch (id) {
    case kVeProperty_AlignChildren: {
        String alignment;
        services->getDefaultAlignment(element, alignment);
        return Variant(alignment);
    }
    case kVeProperty_Orientation: {
        String orientation;
        services->getDefaultOrientation(element, orientation);
        return Variant(orientation);
    }
    case kVeProperty_Margins: {
        UIntRect margins;
        services->getDefaultMargins(element, margins.left, margins.top, margins.right, margins.bottom);
        // The platform's margins are converted before the Margins object is made, so a script sees
        // the same units it would assign.
        margins = toLogicalUnits(margins);
        auto made = RefPtr<Margins>::make(std::int32_t(margins.left), std::int32_t(margins.top),
                                          std::int32_t(margins.right), std::int32_t(margins.bottom));
        return Variant(RefPtr<LiveObject>(made));
    }
    case kVeProperty_Spacing: {
        UIntPoint spacing;
        services->getDefaultSpacing(element, spacing.x, spacing.y);
        spacing = toLogicalUnits(spacing);
        Variant orientation;
        element.get(kVeProperty_Orientation, orientation);
        // The platform gives a spacing per axis, and the orientation picks one: with 10 across and
        // 5 down, a row or an unset orientation gives 10 and anything else gives 5.
        const bool row = orientation.isUndefined() || orientation.getString().ucmp(String(u"row")) == 0;
        return Variant(row ? spacing.x : spacing.y);
    }
    default:
        return {};
    }
}

} // namespace

const JqCore::LivePropertyInfo ContainerProperties::kTable[] = {
    {"add", kVeProperty_Add, kMethod, "object,type:string,bounds:object,optional:any"},
    {"alignChildren", kVeProperty_AlignChildren, kReadWrite, "string;;;center"},
    {"children", kVeProperty_Children, kReadOnly, "object;;;;true"},
    {"layout", kVeProperty_Layout, kReadWrite, "LayoutManager"},
    {"margins", kVeProperty_Margins, kReadWrite, "number"},
    {"orientation", kVeProperty_Orientation, kReadWrite, "string"},
    {"remove", kVeProperty_Remove, kMethod, "undefined,index:number"},
    {"spacing", kVeProperty_Spacing, kReadWrite, "number"},
    {nullptr, 0, 0, nullptr},
};

ContainerProperties::ContainerProperties() = default;
ContainerProperties::~ContainerProperties() = default;

void ContainerProperties::initDefaults(ElementBase& element)
{
    // A layout manager is tied to one element, so each container gets its own through put instead
    // of a default shared by the manager.
    auto manager = RefPtr<AutoLayoutManager>::make(&element);
    element.put(kVeProperty_Layout, Variant(RefPtr<LiveObject>(manager)));
}

int ContainerProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    // Clearing out first makes an undefined result mean that nothing was stored, which is what the
    // fallback below tests.
    out.erase();
    if (const int code = UIElementProperties::get(object, id, out, error))
        return code;
    ElementBase* element = elementOf(object);
    // The default is worked out at each read and not stored here, so an unset spacing follows a
    // later change of orientation.
    if (out.isUndefined())
        out = platformDefault(*element, id);
    // Linking comes after the fallback so that default margins are linked as well as stored ones.
    if (id == kVeProperty_Margins)
        linkToProperty(*element, id, out);
    return 0;
}

int ContainerProperties::put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    ElementBase* element = elementOf(object);
    return convertAndPut(object, id, value, error, [&](Variant& converted) {
        switch (id) {
        case kVeProperty_AlignChildren:
            // An array must have exactly two entries, and both are stored as text. Any other value
            // is stored as a single text.
            if (const auto pair = toArray(converted)) {
                if (pair->getLength() != 2)
                    throw RuntimeError(Code::kBadArgument, value);
                converted = Variant(Array{Variant((*pair)[0].getString()), Variant((*pair)[1].getString())});
            } else {
                converted = Variant(converted.getString());
            }
            return;
        case kVeProperty_Layout:
            // Null is allowed and leaves the container without a layout manager; numbers, strings
            // and undefined are refused.
            if (!converted.isNull() && !converted.isObject())
                throw RuntimeError(Code::kNotObjectOrNull, value);
            return;
        case kVeProperty_Margins: {
            RefPtr<Margins> margins;
            Variant held;
            if (element)
                element->getProperty(id, held);
            const auto* own = valueObject<Margins>(held);
            // The test for null matters: without it, an element holding no Margins and a plain
            // number assigned to it would both give null and count as the same object.
            if (own && own == valueObject<Margins>(converted)) {
                // The held object writes itself back after a script changed one of its fields: a copy with the next
                // identity makes the element see the change.
                margins = RefPtr<Margins>::make(*own);
                margins->setObjectID(own->getObjectID() + 1);
            } else {
                // Any other value becomes a new Margins object, so assigning one container's
                // margins to another does not make the two share an object.
                margins = RefPtr<Margins>::make(converted);
            }
            converted = Variant(RefPtr<LiveObject>(margins));
            return;
        }
        case kVeProperty_Orientation:
            converted = Variant(converted.getString());
            return;
        case kVeProperty_Spacing:
            converted = Variant(converted.getInteger());
            return;
        default:
            // Ids that have no conversion here, children among them, are turned away.
            throw RuntimeError(Code::kNotHandled);
        }
    });
}

int ContainerProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                              JqCore::Error* error)
{
    return guardedCall(object, id, result, error, [&] {
        ElementBase* element = elementOf(object);
        if (!element)
            throw RuntimeError(Code::kMissingObject);
        if (id == kVeProperty_Add)
            add(*element, args, result);
        else if (id == kVeProperty_Remove)
            remove(*element, args, result);
        else
            throw RuntimeError(Code::kNoSuchMethod);
    });
}

void ContainerProperties::add(ElementBase& element, const Array& args, Variant& result)
{
    // The kind flags are tested before any argument is read, so a call on an element that is no
    // container fails the same way whatever it was given.
    if (!(element.getKindFlags() & ElementKind::kContainer))
        throw RuntimeError(Code::kGeneral, String(u": Can only add() to a container element"));
    if (args.getLength() == 0)
        throw RuntimeError(ErrorCode::kElementTypeRequired);
    String type;
    String specification;
    // The first argument is either a bare type such as "button" or a type with a body such as
    // "button { ... }"; the body is parsed once the child exists.
    const bool hasSpecification = splitTypeAndBody(args[0].getString(), type, specification);
    if (!acceptsChildType(element, type))
        throw RuntimeError(ErrorCode::kUnknownElementType, type);
    Array creation;
    if (!hasSpecification) {
        // Arguments from the third on go to the child's creation, the second being the bounds:
        // add("button", undefined, "OK") creates with ["OK"]. With a body they are not used.
        for (std::size_t i = 2; i < args.getLength(); ++i)
            creation.add(args[i]);
    }
    RefPtr<ElementBase> child = element.createChild(type, creation);
    if (!child)
        return;
    // A child that fails any step below is released there, so a failed add leaves the container as it was.
    if (hasSpecification) {
        JqCore::Error parseError;
        // If the parser filled in an error, that one is thrown because it says more than the bare
        // code; the widget step below does the same.
        if (const int code = child->parseResource(specification, &parseError))
            throw parseError.isEmpty() ? RuntimeError(code) : RuntimeError(parseError);
    }
    // Widgets are made now only if the container already has its own; otherwise the child is
    // attached without them.
    if (element.hasValidWidget()) {
        JqCore::Error widgetError;
        if (const int code = child->createWidgets(&widgetError))
            throw widgetError.isEmpty() ? RuntimeError(code) : RuntimeError(widgetError);
    }
    // Bounds are put after the widget step, and an undefined second argument skips them.
    if (args.getLength() > 1 && args[1].isDefined()) {
        if (const int code = child->put(kVeProperty_Bounds, args[1]))
            throw RuntimeError(code, args[1]);
    }
    // The result must be taken before detach(), which empties child and passes its reference on to
    // the container.
    result = Variant(static_cast<LiveObject*>(child.get()));
    attachChild(element, *child.detach());
}

void ContainerProperties::remove(ElementBase& element, const Array& args, Variant& result)
{
    if (args.getLength() == 0)
        throw RuntimeError(Code::kMissingArgument, Variant(args));
    const Variant& target = args[0];
    const auto& children = element.getChildren();
    const auto isChild = [&](const ElementBase* candidate) {
        return candidate && children.findPointer(candidate) >= 0;
    };

    ElementBase* child = nullptr;
    if (target.isNumber()) {
        // The length is made signed before 1 is subtracted, so an empty container gives -1, a
        // range no index fits, and not a huge unsigned number. Three children allow 0 to 2.
        const std::int32_t last = std::int32_t(children.getLength()) - 1;
        child = element.childAt(std::size_t(toIntegerInRange(target, 0, last)));
    } else if (LiveObject* live = target.getLiveObject()) {
        // The result of from() may be null, and isChild refuses that together with elements that
        // belong elsewhere.
        child = ElementBase::from(live);
        if (!isChild(child))
            throw RuntimeError(Code::kBadArgument, target);
    } else {
        Variant named;
        // The name is tried on the element itself first. If it is known but holds no object, the
        // call ends quietly with nothing removed; only an unknown name goes on to the element's
        // find method.
        if (getByName(element, target.getString(), named) == 0) {
            if (!named.getLiveObject())
                return;
        } else {
            named.erase();
            element.call(String(u"find"), args, named);
            if (!named.getLiveObject())
                throw RuntimeError(Code::kBadArgument, target);
        }
        // Only the element's own children may be detached by it; an element found elsewhere is refused as the
        // object form refuses it.
        child = ElementBase::from(named.getLiveObject());
        if (!isChild(child))
            throw RuntimeError(Code::kBadArgument, target);
    }
    // A child is present here for the object and name forms; only the index form can bring null,
    // and then nothing is detached.
    if (child) {
        detachChild(element, *child);
        result.erase();
    }
}

void ContainerProperties::attachChild(ElementBase& element, ElementBase& child)
{
    element.insertChild(&child, -1);
}

void ContainerProperties::detachChild(ElementBase& element, ElementBase& child)
{
    element.removeChild(&child);
}

String& ContainerProperties::childName(String& out, ElementBase& child)
{
    Variant name;
    child.getProperty(kVeProperty_Name, name);
    // An unnamed child gives an empty string, not the text of undefined. The returned reference is
    // out itself, so the call can stand inside an expression.
    out = name.isUndefined() ? String() : name.getString();
    return out;
}

bool ContainerProperties::acceptsChildType(ElementBase& element, const String& type)
{
    return element.isChildTypeRegistered(type);
}

// --- named children ---

ChildnameProperties::ChildnameProperties()
    : UIElementProperties(nullptr)
    , registry_(std::make_unique<JqCore::LivePropertyManager>(kChildnameTable))
{
    // The base is constructed before registry_ exists, so it starts with null and gets the
    // registry here. Each manager owns its registry because names are added to it at run time.
    setRegistry(registry_.get());
}

ChildnameProperties::~ChildnameProperties() = default;

int ChildnameProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(Code::kNotHandled, id, error);
    // The id belongs to the holder of named children, not to the element's own properties, so the
    // read goes straight there.
    return element->getNamedChildren().get(id, out, error);
}

int ChildnameProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                              JqCore::Error* error)
{
    result.erase();
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(Code::kMissingObject, id, error);
    LiveObject& holder = element->getNamedChildren();
    // A call without arguments works on the empty name.
    const String name = args.getLength() > 0 ? args[0].getString() : String();
    std::uint32_t existing = 0;
    const bool known = holder.getIDForName(name, existing) == 0;
    switch (id) {
    case kVeProperty_AddNamedChild: {
        // Adding a name again drops the old entry first, so the name leads to the child added
        // last.
        if (known)
            holder.deleteDynamic(existing);
        std::uint32_t made = 0;
        if (const int code = holder.createIDForName(name, made))
            return object.setError(code, id, error);
        // A missing second argument stores undefined under the name.
        if (const int code = holder.put(made, args.getLength() > 1 ? args[1] : Variant(), error))
            return code;
        if (!registry_->find(name)) {
            names_.push_back(name.encode());
            registry_->registerProperty(
                {names_.back().c_str(), made, JqCore::kKindReadWrite | JqCore::kCategoryMask, nullptr});
        }
        return 0;
    }
    case kVeProperty_RemoveNamedChild: {
        if (!known)
            return object.setError(Code::kNoSuchMethod, id, error);
        // The value is cleared before its id is deleted. The entry is deleted even if clearing
        // fails, and the caller gets the code of the clearing.
        const int code = holder.put(existing, Variant(), error);
        holder.deleteDynamic(existing);
        return code;
    }
    default:
        return object.setError(Code::kNoSuchMethod, id, error);
    }
}

} // namespace Velt
