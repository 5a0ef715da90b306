#include "host/scripting/VeltControlElement.h"

#include "host/scripting/VeltContainerNodes.h"

#include "host/scripting/VeltControlTypes.h"
#include "host/scripting/VeltControlWidget.h"

#include "libs/scripting_ui/ComponentProperties.h"
#include "libs/scripting_ui/ContainerProperties.h"
#include "libs/scripting_ui/ControlProperties.h"
#include "libs/scripting_ui/DisplayProperties.h"
#include "libs/scripting_ui/GeometryProperties.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextProperties.h"
#include "libs/scripting_ui/TitleLayout.h"
#include "libs/scripting_ui/ValueProperties.h"

#include "platform/jq/Array.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

template <class Manager>
void AddManager(Velt::ElementBase& element)
{
    // Added first: some managers' defaults are puts that the manager itself serves.
    auto manager = RefPtr<Manager>::make();
    element.addComponent(manager.get());
    manager->initDefaults(element);
}

/// The title's manager, with a layout of the defaults until the element is given one of its own.
void AddTitle(Velt::ElementBase& element)
{
    auto manager = RefPtr<Velt::TitleProperties>::make();
    element.addComponent(manager.get());
    const auto layout = RefPtr<Velt::TitleLayout>::make(Velt::TitleLayout::defaults());
    manager->attachTitleLayout(element, layout.get());
}

/// The managers of the table's bits, in the order the library adds them.
struct ManagerEntry {
    std::uint32_t bit;
    void (*add)(Velt::ElementBase& element);
};
constexpr ManagerEntry kManagers[] = {
    {VeltManager::kContainer, AddManager<Velt::ContainerProperties>},
    {VeltManager::kGeometry, AddManager<Velt::GeometryProperties>},
    {VeltManager::kText, AddManager<Velt::TextProperties>},
    {VeltManager::kTextSelection, AddManager<Velt::TextSelectProperties>},
    {VeltManager::kImage, AddManager<Velt::ImageProperties>},
    {VeltManager::kValue, AddManager<Velt::ValueProperties>},
    {VeltManager::kBoolValue, AddManager<Velt::BoolValueProperties>},
    {VeltManager::kScrolling, AddManager<Velt::ScrollingProperties>},
    {VeltManager::kListBase, AddManager<Velt::ListBaseProperties>},
    {VeltManager::kTreeView, AddManager<Velt::TreeViewProperties>},
    {VeltManager::kListBox, AddManager<Velt::ListBoxProperties>},
    {VeltManager::kListNode, AddManager<Velt::ListNodeProperties>},
    {VeltManager::kListItem, AddManager<Velt::ListItemProperties>},
    {VeltManager::kTitle, AddTitle},
};

/// The callback that a nameless notify() runs: the one the class's control calls as the person works it.
const char* DefaultHandlerOf(VeltControlWidget::Kind kind)
{
    using Kind = VeltControlWidget::Kind;
    switch (kind) {
    case Kind::kButton:
    case Kind::kCheckBox:
    case Kind::kRadioButton:
        return "onClick";
    case Kind::kTextField:
    case Kind::kSlider:
    case Kind::kListBox:
    case Kind::kDropDown:
    case Kind::kTreeView:
        return "onChange";
    default:
        return nullptr;
    }
}

} // namespace

VeltControlElement::VeltControlElement(const VeltControlType& type, String typeName, Velt::ElementBase* parent)
    : ElementBase(String(type.className), std::move(typeName), String(), type.kindFlags, parent,
                  DefaultHandlerOf(type.widget), nullptr)
    , type_(type)
{
    addManagers();
}

void VeltControlElement::addManagers()
{
    // What every element has (alignment, enabled, help tip, directions, type), first; then the table's own; then
    // visibility, and for a control its active state, shortcut key and notify.
    AddManager<Velt::ComponentProperties>(*this);
    for (const auto& entry : kManagers) {
        if (type_.managers & entry.bit)
            entry.add(*this);
    }
    AddManager<Velt::DisplayProperties>(*this);
    if (getKindFlags() & Velt::ElementKind::kControl)
        AddManager<Velt::ControlProperties>(*this);
}

RefPtr<Velt::ElementBase> VeltControlElement::createElement(Velt::ElementBase* parent, const String& type,
                                                            const JqCore::Array& args)
{
    auto element = RefPtr<VeltControlElement>::adopt(new VeltControlElement(type_, type, parent));
    element->putCreationArguments(args);
    return element;
}

void VeltControlElement::putCreationArguments(const JqCore::Array& args)
{
    std::size_t used = 0;
    // An argument that its property refuses fails the add, with the code its put gives.
    const auto putOrThrow = [&](std::uint32_t id, std::size_t index) {
        if (int code = 0; putArgument(id, index, args, code) && code)
            throw Velt::RuntimeError(code, args[index]);
    };
    // A value is put after its range, which would hold it otherwise.
    std::optional<std::size_t> value;
    for (const std::uint32_t id : type_.arguments) {
        if (id == 0)
            break;
        const std::size_t index = used++;
        if (id == Velt::kVeProperty_Value)
            value = index;
        else if (id == Velt::kVeProperty_Items)
            addItemTexts(index, args);
        else
            putOrThrow(id, index);
    }
    if (value)
        putOrThrow(Velt::kVeProperty_Value, *value);
    // The creation properties follow the class's own arguments; their name names the child in its parent.
    if (!(type_.managers & VeltManager::kListItem) && putCreationPropertiesArgument(used, args))
        applyCreationProperties();
    // A titled control takes its title from the creation properties too.
    Variant title;
    if (type_.managers & VeltManager::kTitle)
        getCreationProperty(title, String(u"title"), 0);
    if (title.isDefined())
        (void)put(Velt::kVeProperty_Title, title);
}

void VeltControlElement::addItemTexts(std::size_t index, const JqCore::Array& args)
{
    JqCore::Array texts;
    if (index >= args.getLength() || !args[index].getElements(texts))
        return;
    for (std::size_t i = 0; i < texts.getLength(); ++i) {
        Variant ignored;
        call(Velt::kVeProperty_Add, JqCore::Array{Variant(u"item"), texts[i]}, ignored);
    }
}

void* VeltControlElement::getAs(std::uint32_t tag)
{
    if (tag == Velt::ElementTag::kListItem)
        return (type_.managers & VeltManager::kListItem) ? static_cast<Velt::ListItemElement*>(this) : nullptr;
    if (tag == Velt::ElementTag::kRadioButton)
        return type_.widget == VeltControlWidget::Kind::kRadioButton ? this : nullptr;
    return ElementBase::getAs(tag);
}

void VeltControlElement::adjustSize(std::uint32_t width, std::uint32_t height, std::uint32_t& outWidth,
                                    std::uint32_t& outHeight)
{
    outWidth = width;
    outHeight = height;
    auto* widget = dynamic_cast<VeltControlWidget*>(getWidget());
    float least = 0;
    if (auto* panel = widget ? dynamic_cast<const VeltPanelNode*>(&widget->node()) : nullptr)
        least = panel->GetLeastWidth();
    else if (auto* tabs = widget ? dynamic_cast<const VeltTabbedPanelNode*>(&widget->node()) : nullptr)
        least = tabs->GetLeastWidth();
    outWidth = std::max(outWidth, std::uint32_t(std::ceil(least)));
}

void VeltControlElement::insertChild(Velt::ElementBase* child, std::ptrdiff_t index)
{
    ElementBase::insertChild(child, index);
    itemsChanged();
}

void VeltControlElement::removeChild(Velt::ElementBase* child)
{
    ElementBase::removeChild(child);
    itemsChanged();
}

void VeltControlElement::itemsChanged()
{
    // A list shows its items' texts: its rows follow the items. The items of a tree's node are the tree's.
    for (Velt::ElementBase* element = this; element; element = element->getParent()) {
        if (auto* widget = dynamic_cast<VeltControlWidget*>(element->getWidget()); widget && widget->showsItems()) {
            widget->itemsChanged();
            return;
        }
        if (!element->getAs(Velt::ElementTag::kListItem))
            return;
    }
}

void VeltControlElement::getSubItems(Variant& out)
{
    out = Variant(JqCore::Array());
}
