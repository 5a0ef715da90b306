/*
 * Builds elements whose property managers are chosen by their kind flags. Three shared managers
 * serve every instance, are made with the first and dropped with the last; the others belong to
 * one element and are rebuilt by configure whenever the type changes. The two prototype
 * constructors register a class and its types, after which createElement on a prototype makes the
 * real elements. For the class "Custom" the flags are derived from the type, while an
 * application's class keeps the flags it was registered with.
 */
#include "libs/scripting_ui/CustomElement.h"

#include "libs/scripting_ui/ComponentProperties.h"
#include "libs/scripting_ui/ContainerProperties.h"
#include "libs/scripting_ui/ControlProperties.h"
#include "libs/scripting_ui/DisplayProperties.h"
#include "libs/scripting_ui/GeometryProperties.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextProperties.h"
#include "libs/scripting_ui/ValueProperties.h"

namespace Velt {

namespace {

using JqCore::RefPtr;
using JqCore::String;
namespace Kind = ElementKind;

constexpr std::uint32_t kBase = Kind::kGraphics | Kind::kControl; // 0x404

// Counts prototypes as well as elements: initialize raises it and the destructor lowers it.
std::int32_t instances = 0;
RefPtr<UIElementProperties> sharedComponent;
RefPtr<UIElementProperties> sharedGeometry;
RefPtr<UIElementProperties> sharedDisplay;
WidgetCreator defaultWidgetCreator = nullptr;

// Runs initDefaults with the given element. For a shared manager this happens once, with the
// instance that caused it to be made; a container manager needs one per element, because its
// initDefaults gives the element a layout manager.
template <class Manager>
RefPtr<UIElementProperties> Made(ElementBase& element)
{
    RefPtr<UIElementProperties> manager(RefPtr<Manager>::make());
    manager->initDefaults(element);
    return manager;
}

} // namespace

std::uint32_t CustomElement::kindFlagsForType(const String& type)
{
    if (type == String(u"customView"))
        return kBase | Kind::kImage | Kind::kFramed;
    if (type == String(u"customButton"))
        return kBase | Kind::kNotifyOnShortcut | Kind::kText | Kind::kMnemonic | Kind::kImage | Kind::kFramed
               | Kind::kFocusable | Kind::kBoolValue;
    if (type == String(u"customBoundedValue"))
        return kBase | Kind::kMnemonic | Kind::kFramed | Kind::kFocusable | Kind::kBoundedValue;
    // An unknown type is still a plain control with graphics.
    return kBase;
}

std::uint32_t CustomElement::kindFlagsForOptions(std::uint32_t options)
{
    // Graphics is always included and the bits add up; higher bits than 0x40 have no effect.
    // Options 0x22 give graphics, control and two-state value, for which configure adds
    // ControlProperties and BoolValueProperties.
    std::uint32_t flags = Kind::kGraphics;
    if (options & 0x01)
        flags |= Kind::kFramed | Kind::kContainer;
    if (options & 0x02)
        flags |= Kind::kControl;
    if (options & 0x04)
        flags |= Kind::kText;
    if (options & 0x08)
        flags |= Kind::kTextSelection;
    if (options & 0x10)
        flags |= Kind::kBoundedValue;
    if (options & 0x20)
        flags |= Kind::kBoolValue;
    if (options & 0x40)
        flags |= Kind::kFocusable;
    return flags;
}

CustomElement::CustomElement(WidgetCreator widgetCreator)
    : ElementBase(String(u"Custom"), String(u"customView"), String(), kBase, nullptr, "onClick", nullptr)
{
    setWidgetCreator(String(), widgetCreator);
    initialize();
    // The class has to be registered before its types, since registerType looks the prototype up
    // by class name and throws when there is none.
    registerClass(String(u"Custom"), this);
    for (const char16_t* type : {u"customBoundedValue", u"customButton", u"customView"})
        registerType(String(type), String(u"Custom"), nullptr, nullptr);
}

// The default widget creator is read at this moment. An application must set it before it
// registers a class; a later change does not reach classes made earlier, and with none set the
// class gets no creator from here.
CustomElement::CustomElement(const String& className, const String& type, std::uint32_t kindFlags,
                             JqCore::Listener* observer)
    : ElementBase(className, type, String(), kindFlags, nullptr, "", defaultWidgetCreator)
{
    initialize();
    registerClass(className, this);
    registerType(type, className, observer, nullptr);
}

// No widget creator is passed, so the one registered for the class stays as it is. Creation
// properties are applied when the first argument yields an object that could be stored.
CustomElement::CustomElement(const String& className, const String& type, std::uint32_t kindFlags, ElementBase* parent,
                             const JqCore::Array& creationArguments)
    : ElementBase(className, type, String(), kindFlags, parent, "", nullptr)
{
    if (putCreationPropertiesArgument(0, creationArguments))
        applyCreationProperties();
    initialize();
}

CustomElement::~CustomElement()
{
    traceLifecycle("Begin destruction");
    // The old count is compared, so 1 means that the last instance is going. The next instance to
    // be made builds the shared managers again.
    if (instances-- == 1) {
        sharedComponent.reset();
        sharedGeometry.reset();
        sharedDisplay.reset();
    }
}

std::int32_t CustomElement::instanceCount()
{
    return instances;
}

void CustomElement::setDefaultWidgetCreator(WidgetCreator creator)
{
    defaultWidgetCreator = creator;
}

WidgetCreator CustomElement::getDefaultWidgetCreator()
{
    return defaultWidgetCreator;
}

void CustomElement::initialize()
{
    if (++instances == 1) {
        sharedComponent = Made<ComponentProperties>(*this);
        sharedDisplay = Made<DisplayProperties>(*this);
        sharedGeometry = Made<GeometryProperties>(*this);
    }
    // The container manager is added here and not in configure, so a change of type leaves it and
    // its layout in place.
    addComponent(sharedComponent.get());
    if (getKindFlags() & Kind::kContainer)
        addManager(containerManager_, Made<ContainerProperties>(*this));
    addComponent(sharedGeometry.get());
    addComponent(sharedDisplay.get());
    JqCore::Variant type;
    getProperty(kVeProperty_Type, type);
    configure(type.getString());
}

// The field keeps the reference through which configure later finds and removes the manager.
void CustomElement::addManager(RefPtr<UIElementProperties>& field, RefPtr<UIElementProperties> manager)
{
    addComponent(manager.get());
    field = std::move(manager);
}

void CustomElement::configure(const String& type)
{
    // Managers of the former type go first, otherwise their properties would linger or be added
    // twice. From "customButton" to "customBoundedValue", the image, text and two-state value
    // managers disappear and ValueProperties takes the value's place.
    for (RefPtr<UIElementProperties>* field :
         {&controlManager_, &imageManager_, &textManager_, &textSelectionManager_, &valueManager_}) {
        if (*field) {
            removeComponent(field->get());
            field->reset();
        }
    }
    if (getClassName() == String(u"Custom"))
        setKindFlags(kindFlagsForType(type));
    const std::uint32_t flags = getKindFlags();
    if (flags & Kind::kControl)
        addManager(controlManager_, Made<ControlProperties>(*this));
    if (flags & Kind::kText)
        addManager(textManager_, Made<TextProperties>(*this));
    if (flags & Kind::kTextSelection)
        addManager(textSelectionManager_, Made<TextSelectProperties>(*this));
    if (flags & Kind::kImage)
        addManager(imageManager_, Made<ImageProperties>(*this));
    // There is one value manager at most: a number outranks a two-state value when both flags are
    // set, as with options 0x30.
    if (flags & (Kind::kValue | Kind::kBoundedValue))
        addManager(valueManager_, Made<ValueProperties>(*this));
    else if (flags & Kind::kBoolValue)
        addManager(valueManager_, Made<BoolValueProperties>(*this));
}

void CustomElement::setType(const String& type)
{
    // ElementBase::setProperty calls this once a changed type has been stored; rebuilding the
    // managers is what makes the new type take effect.
    ElementBase::setType(type);
    configure(type);
}

RefPtr<ElementBase> CustomElement::createElement(ElementBase* parent, const String& type,
                                                 const JqCore::Array& creationArguments)
{
    // Runs on the prototype, whose class name and flags pass to the new element. For "Custom"
    // those flags are provisional, because configure replaces them from the type. adopt takes over
    // the reference that new created.
    return RefPtr<ElementBase>::adopt(
        new CustomElement(getClassName(), type, getKindFlags(), parent, creationArguments));
}

} // namespace Velt
