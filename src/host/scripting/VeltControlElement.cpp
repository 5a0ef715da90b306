#include "host/scripting/VeltControlElement.h"

#include "host/scripting/VeltControlTypes.h"
#include "host/scripting/VeltControlWidget.h"

#include "libs/scripting_ui/ComponentProperties.h"
#include "libs/scripting_ui/ContainerProperties.h"
#include "libs/scripting_ui/ControlProperties.h"
#include "libs/scripting_ui/DisplayProperties.h"
#include "libs/scripting_ui/GeometryProperties.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/TextProperties.h"
#include "libs/scripting_ui/ValueProperties.h"

#include "platform/jq/Array.h"

namespace {

using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

template <class Manager>
void AddManager(Velt::ElementBase& element)
{
    auto manager = RefPtr<Manager>::make();
    // Served first: the container manager's defaults are puts on the element (its layout).
    element.addComponent(manager.get());
    manager->initDefaults(element);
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
};

} // namespace

VeltControlElement::VeltControlElement(const VeltControlType& type, String typeName, Velt::ElementBase* parent)
    : ElementBase(String(type.className), std::move(typeName), String(), type.kindFlags, parent, nullptr, nullptr)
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
    int code = 0;
    if (type_.managers & VeltManager::kListItem) {
        putArgument(Velt::kVeProperty_Text, 0, args, code);
        return;
    }
    // The container's add puts the bounds itself and hands on what follows them: the text, then the creation
    // properties.
    putArgument(Velt::kVeProperty_Text, 0, args, code);
    putCreationPropertiesArgument(1, args);
}

void* VeltControlElement::getAs(std::uint32_t tag)
{
    if (tag == Velt::ElementTag::kListItem)
        return (type_.managers & VeltManager::kListItem) ? static_cast<Velt::ListItemElement*>(this) : nullptr;
    if (tag == Velt::ElementTag::kRadioButton)
        return type_.widget == VeltControlWidget::Kind::kRadioButton ? this : nullptr;
    return ElementBase::getAs(tag);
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
