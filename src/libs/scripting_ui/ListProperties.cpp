/*
 * Implements the script properties and methods of list-like elements (lists, tree views, list
 * boxes, list nodes, list items and sub items) and mirrors them to the native widgets. A script
 * write passes through put, which resolves and checks the value before it is stored; writeToWidget
 * then hands a value to the widget interface, and readFromWidget builds script values from the
 * widget's state. A list's selection and its items' selected flags describe the same state, so
 * item code works through the parent list's selection property. Methods throw RuntimeError inside
 * and turn it into an error code at the call or put boundary. In the selection code, undefined
 * means "no such target, change nothing", while null means "nothing selected".
 */
#include "libs/scripting_ui/ListProperties.h"

#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UIWidgetInterfaces.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include "platform/jq/Error.h"

#include <algorithm>
#include <cmath>

namespace Velt {

namespace {

using namespace manager;
namespace Code = JqCore::ErrorCode;

// A null pointer becomes a null variant, not an undefined one, so that "no item" stays distinct
// from "no answer".
Variant objectVariant(ElementBase* element)
{
    return element ? Variant(static_cast<JqCore::LiveObject*>(element)) : Variant::null();
}

// Answers null for a value that is no element and also for an element that lacks the list item
// tag, so callers need a single check for both.
ElementBase* listItemOf(const Variant& value)
{
    ElementBase* element = ElementBase::from(value);
    return element && element->getAs(ElementTag::kListItem) ? element : nullptr;
}

/// null for none, the item for one (or when the list takes only one), else the array.
Variant selectionValue(const JqCore::SimpleArray& items, bool several)
{
    // Null, a bare item and an array are the three shapes of a selection. With several allowed, no
    // items give null, one item A gives A itself, and A and B give the array [A, B]; with several
    // false only the first item is kept.
    if (items.isEmpty())
        return Variant::null();
    if (!several || items.getLength() == 1)
        return objectVariant(items.getPointer<ElementBase>(0));
    Array array;
    for (const auto word : items)
        array.add(objectVariant(reinterpret_cast<ElementBase*>(word)));
    return Variant(std::move(array));
}

/// The items a stored selection names that still live: an array's entries, or the one item.
JqCore::SimpleArray selectionItems(const Variant& selection)
{
    // Entries that are not elements or are no longer alive are skipped, so a stored selection that
    // outlived some of its items still yields a usable list in the same order. Null gives an empty
    // list.
    JqCore::SimpleArray items;
    const auto addLive = [&items](const Variant& entry) {
        ElementBase* item = ElementBase::from(entry);
        if (item && item->isAlive())
            items.addPointer(item);
    };
    if (const Array* array = selection.getArray()) {
        for (std::size_t i = 0; i < array->getLength(); ++i)
            addLive((*array)[i]);
    } else if (selection.isLiveObject()) {
        addLive(selection);
    }
    return items;
}

} // namespace

// --- list base ---

const JqCore::LivePropertyInfo ListBaseProperties::kTable[] = {
    {"itemSize", kVeProperty_ItemSize, kReadWrite, "Dimension"},
    {"selection", kVeProperty_Selection, kReadWrite, "ListItem"},
    {nullptr, 0, 0, nullptr},
};

// The result is null when the element has no widget or its widget does not offer the list
// interface; callers have to test it.
UIWidgetListInterface* ListBaseProperties::listInterfaceOf(ElementBase& element)
{
    return widgetInterface<UIWidgetListInterface>(widgetOf(element));
}

// An item whose enabled property is undefined counts as not selectable, just like a disabled one.
bool ListBaseProperties::isSelectable(ElementBase& item)
{
    Variant enabled;
    item.get(kVeProperty_Enabled, enabled);
    return enabled.isDefined() && enabled.getBool();
}

// Properties other than itemSize take the inherited answer unchanged. An itemSize that is
// unhandled or undefined is computed on demand, and that computed answer replaces the inherited
// code with 0.
int ListBaseProperties::get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    int code = UIElementProperties::get(object, id, out, error);
    if (id != kVeProperty_ItemSize)
        return code;
    ElementBase* element = elementOf(object);
    if (element && (code == Code::kNotHandled || out.isUndefined())) {
        try {
            computeItemSize(*element, out);
            code = 0;
        } catch (const RuntimeError& failure) {
            return object.setError(failure.report(error, id), id, error);
        }
    }
    // The Dimension is tied to this object's property, so it must be linked on both paths, whether
    // it was stored or just computed.
    if (out.isDefined())
        linkToProperty(object, id, out);
    return code;
}

// Works out the size that fits the largest item. Without items, or before the list has a widget,
// the platform's default item size is used instead.
void ListBaseProperties::computeItemSize(ElementBase& element, Variant& out)
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    const auto& items = element.getChildren();
    // The default size comes in device units and is scaled here, unlike the item sizes below.
    // Without a factory or platform services the size stays 0 by 0.
    if (items.isEmpty() || !widgetOf(element)) {
        if (Factory* factory = Factory::getFactory(); factory && factory->getPlatformServices())
            factory->getPlatformServices()->getDefaultItemSize(element, width, height);
        const UIntPoint scaled = toLogicalUnits(UIntPoint{width, height});
        width = scaled.x;
        height = scaled.y;
    } else {
        // The items answer in script units already.
        for (std::size_t i = items.getLength(); i-- > 0;) {
            // Width and height are maximised independently, so the result may match no single
            // item: 40 by 10 and 30 by 20 give 40 by 20.
            std::uint32_t itemWidth = 0;
            std::uint32_t itemHeight = 0;
            items.getPointer<ElementBase>(i)->getPreferredSize(itemWidth, itemHeight);
            width = std::max(width, itemWidth);
            height = std::max(height, itemHeight);
        }
    }
    auto size = RefPtr<Dimension>::make(std::int32_t(width), std::int32_t(height));
    out = Variant(static_cast<JqCore::LiveObject*>(size.get()));
}

// Selection takes its own path because its targets must be resolved against the children first;
// the other properties go to the conversion at the end.
int ListBaseProperties::put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id == kVeProperty_Selection) {
        ElementBase* element = elementOf(object);
        if (!element)
            return object.setError(Code::kMissingObject, id, error);
        Variant selection;
        try {
            Array entries;
            if (value.isNull()) {
                // An explicit null passes through unresolved and clears the selection, whereas an
                // undefined result further down leaves it alone.
                selection = Variant::null();
            } else if (!value.isLiveObject() && value.getElements(entries)) {
                // Targets that resolve to nothing are dropped from the array without an error. In
                // a list of three enabled items [0, 7, 2] becomes the items at 0 and 2. If all are
                // dropped the result is an empty array, which is still defined and therefore still
                // stored. A bad object target throws and rejects the whole write.
                Array resolved;
                for (std::size_t i = 0; i < entries.getLength(); ++i) {
                    Variant item;
                    resolveSelectionTarget(item, *element, entries[i]);
                    if (item.isDefined())
                        resolved.add(item);
                }
                selection = Variant(std::move(resolved));
            } else {
                resolveSelectionTarget(selection, *element, value);
            }
        } catch (const RuntimeError& failure) {
            return object.setError(failure.report(error, id), id, error);
        }
        // A target that names nothing changes nothing.
        if (selection.isUndefined())
            return 0;
        // The value is already resolved to items, so the conversion step has nothing left to do.
        return convertAndPut(object, id, selection, error, [](Variant&) {});
    }
    return convertAndPut(object, id, value, error, [&](Variant& converted) {
        // Throwing from the converter makes the put fail with kNotHandled for an id that this
        // class does not convert.
        if (id != kVeProperty_ItemSize)
            throw RuntimeError(Code::kNotHandled);
        RefPtr<Dimension> size;
        ElementBase* element = elementOf(object);
        Variant stored;
        if (element)
            element->getProperty(id, stored);
        // When a script changes the stored Dimension in place and writes it back, given and stored
        // are the same object. A copy with the next object id makes the new value distinguishable
        // from the stored one; any other value is converted into a fresh Dimension.
        auto* given = converted.getLiveObject();
        if (given && stored.getLiveObject() == given && given->getAs(Dimension::kTag)) {
            size = RefPtr<Dimension>::make(*static_cast<Dimension*>(given->getAs(Dimension::kTag)));
            size->setObjectID(given->getObjectID() + 1);
        } else {
            size = RefPtr<Dimension>::make(converted);
        }
        converted = Variant(static_cast<JqCore::LiveObject*>(size.get()));
    });
}

void ListBaseProperties::initDefaults(ElementBase&)
{
    // Null makes a new list read as having nothing selected rather than as having no selection
    // value.
    setDefault(kVeProperty_Selection, Variant::null());
}

// Turns one target, an item or an index, into a selectable item. A foreign object is an error,
// while a disabled item or an index out of range just leaves the result undefined.
void ListBaseProperties::resolveSelectionTarget(Variant& out, ElementBase& element, const Variant& target)
{
    out.erase();
    if (target.isLiveObject()) {
        ElementBase* item = listItemOf(target);
        // Checked before selectability, so an item of another list is reported even if it is
        // disabled.
        if (!item || !element.isAncestorOf(item))
            throw RuntimeError(ErrorCode::kBadSelectionTarget, target);
        if (isSelectable(*item))
            out = target;
        return;
    }
    // Anything that is not an object is read as an index. The finite test rejects NaN and infinity
    // before the cast to an integer, which would be undefined for them. A fraction is cut off: 1.9
    // names item 1, while -0.5 is refused.
    const double number = target.getNumber();
    const auto& items = element.getChildren();
    if (!std::isfinite(number) || number < 0 || number >= double(items.getLength()))
        return;
    ElementBase* item = items.getPointer<ElementBase>(std::size_t(number));
    if (isSelectable(*item))
        out = objectVariant(item);
}

// Leaves the result untouched when there is no list interface, so the caller keeps whatever it
// passed in.
void ListBaseProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidgetListInterface* list = listInterfaceOf(element);
    if (!list)
        return;
    if (id == kVeProperty_Selection) {
        // The items' own selected flags are refreshed before the list is asked, so that both views
        // of the selection agree after this read. Items without a valid widget are passed over.
        for (const auto word : element.getChildren()) {
            auto* item = reinterpret_cast<ElementBase*>(word);
            if (item->hasValidWidget())
                item->pullFromWidget(kVeProperty_Selected);
        }
        JqCore::SimpleArray selected;
        // The answer of getSelection decides the shape of the result: when it is false, a single
        // item is returned even if more were reported.
        const bool several = list->getSelection(selected);
        out = selectionValue(selected, several);
    } else if (id == kVeProperty_ItemSize) {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        list->getItemSize(width, height);
        // The widget works in device units and scripts in logical ones; writeToWidget makes the
        // opposite conversion.
        const UIntPoint scaled = toLogicalUnits(UIntPoint{width, height});
        auto size = RefPtr<Dimension>::make(std::int32_t(scaled.x), std::int32_t(scaled.y));
        out = Variant(static_cast<JqCore::LiveObject*>(size.get()));
    }
}

// False means that the element has no list interface. Once there is one the answer is true, even
// for an id or value that sets nothing.
bool ListBaseProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidgetListInterface* list = listInterfaceOf(element);
    if (!list)
        return false;
    if (id == kVeProperty_Selection) {
        // When setSelection answers false no onChange is sent; the property is read back from the
        // widget instead, so that the stored value follows what the widget really shows.
        if (list->setSelection(selectionItems(value)))
            widgetOf(element)->notify(String(u"onChange"));
        else
            element.pullFromWidget(kVeProperty_Selection);
    } else if (id == kVeProperty_ItemSize) {
        const Dimension* size = nullptr;
        if (auto* object = value.getLiveObject())
            size = static_cast<const Dimension*>(object->getAs(Dimension::kTag));
        // A value that is no Dimension is ignored and leaves the widget's item size as it was.
        if (size) {
            // Negative sides are raised to 0 before the cast, since -5 as an unsigned 32-bit
            // number would be 4294967291.
            const UIntPoint device = toDeviceUnits(
                UIntPoint{std::uint32_t(std::max(size->width(), 0)), std::uint32_t(std::max(size->height(), 0))});
            list->setItemSize(device.x, device.y);
        }
    }
    return true;
}

// --- tree view ---

void TreeViewProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    // Only selection differs from a plain list: selected items may sit at any depth, so they are
    // gathered by walking the tree rather than by asking the list interface.
    if (id != kVeProperty_Selection) {
        ListBaseProperties::readFromWidget(element, id, out);
        return;
    }
    if (!widgetOf(element))
        return;
    JqCore::SimpleArray selected;
    collectSelected(element, selected);
    // Several is passed as true, so two or more selected items give an array, while a single one
    // is still returned bare.
    out = selectionValue(selected, true);
}

bool TreeViewProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    return ListBaseProperties::writeToWidget(element, id, value);
}

// Visits each item before its descendants, so the result runs in display order from top to bottom
// of the tree. The selected flag is pulled from the widget first, because the stored one may be
// behind it.
void TreeViewProperties::collectSelected(ElementBase& element, JqCore::SimpleArray& out)
{
    for (const auto word : element.getChildren()) {
        auto* item = reinterpret_cast<ElementBase*>(word);
        if (item->hasValidWidget()) {
            item->pullFromWidget(kVeProperty_Selected);
            Variant selected;
            item->get(kVeProperty_Selected, selected);
            if (selected.getBool())
                out.addPointer(item);
        }
        // The descent is outside the widget test: children are searched even when their parent
        // item has no valid widget.
        collectSelected(*item, out);
    }
}

// Indexes are not accepted for a tree, as a number would not say which level it means. Such a
// target leaves the result undefined, without an error.
void TreeViewProperties::resolveSelectionTarget(Variant& out, ElementBase& element, const Variant& target)
{
    out.erase();
    if (!target.isLiveObject())
        return;
    // An item of any level of this tree, and of no other tree or list.
    ElementBase* item = listItemOf(target);
    if (!item || !element.isAncestorOf(item))
        throw RuntimeError(ErrorCode::kBadSelectionTarget, target);
    if (isSelectable(*item))
        out = target;
}

// --- list box ---

const JqCore::LivePropertyInfo ListBoxProperties::kTable[] = {
    {"revealItem", kVeProperty_RevealItem, kMethod, "undefined,ListItem"},
    {"columns", kVeProperty_Columns, kReadOnly, "Object"},
    {nullptr, 0, 0, nullptr},
};

// Accepts an index, an item or a text. Unlike a selection target, one that names nothing is an
// error here.
int ListBoxProperties::call(JqCore::LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                            JqCore::Error* error)
{
    return guardedCall(object, id, result, error, [&] {
        if (id != kVeProperty_RevealItem)
            throw RuntimeError(Code::kNoSuchMethod);
        ElementBase* element = elementOf(object);
        if (!element)
            throw RuntimeError(Code::kMissingObject);
        const Variant target = requireArgument(args, 0);
        ElementBase* item = nullptr;
        if (target.isNumber()) {
            // The upper bound is the last child, so three children admit the indexes 0 to 2.
            const auto count = std::int32_t(element->getChildren().getLength());
            item = element->childAt(std::size_t(toIntegerInRange(target, 0, count - 1)));
        } else if (target.isLiveObject()) {
            item = listItemOf(target);
            // Ancestry rather than direct parentage is tested, so an item nested deeper in this
            // list also qualifies.
            if (!item || !element->isAncestorOf(item))
                throw RuntimeError(Code::kBadArgument, target);
        } else {
            Variant found;
            // A text is looked up through the element's own find method with the same arguments.
            // It answers null for no match, which listItemOf turns into the bad argument below.
            if (const int code = element->call(kVeProperty_Find, args, found))
                throw RuntimeError(code);
            item = listItemOf(found);
            if (!item)
                throw RuntimeError(Code::kBadArgument, target);
        }
        revealItemWidget(*element, *item);
    });
}

// Revealing needs live widgets on both sides; if either is absent it fails with kMissingObject
// instead of being ignored.
void ListBoxProperties::revealItemWidget(ElementBase& element, ElementBase& item)
{
    UIWidget* itemWidget = widgetOf(item);
    auto* list = widgetInterface<UIWidgetListInterface>(widgetOf(element));
    if (!list || !itemWidget)
        throw RuntimeError(Code::kMissingObject);
    list->revealItem(itemWidget);
}

// --- list node ---

const JqCore::LivePropertyInfo ListNodeProperties::kTable[] = {
    {"add", kVeProperty_Add, kMethod, "ListItem,type:string,text:string"},
    {"find", kVeProperty_Find, kMethod, "ListItem,text:string"},
    {"items", kVeProperty_Items, kReadOnly, "object;;;;true"},
    {"remove", kVeProperty_Remove, kMethod, "undefined,index:number"},
    {"removeAll", kVeProperty_RemoveAll, kMethod, "undefined"},
    {nullptr, 0, 0, nullptr},
};

int ListNodeProperties::get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    // The items property is an alias: it reads the children property, so both names give the same
    // collection.
    return UIElementProperties::get(object, id == kVeProperty_Items ? kVeProperty_Children : id, out, error);
}

bool ListNodeProperties::acceptsChildType(ElementBase& element, const String& type)
{
    return element.isChildTypeRegistered(type);
}

// Dispatches the node's methods. Each throws on failure, and guardedCall turns that into the
// returned code and error.
int ListNodeProperties::call(JqCore::LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                             JqCore::Error* error)
{
    return guardedCall(object, id, result, error, [&] {
        ElementBase* element = elementOf(object);
        if (!element)
            throw RuntimeError(Code::kMissingObject);
        switch (id) {
        case kVeProperty_Add:
            add(*element, args, result);
            return;
        case kVeProperty_Find:
            find(*element, args, result);
            return;
        case kVeProperty_Remove:
            remove(*element, args);
            return;
        case kVeProperty_RemoveAll:
            removeAll(*element);
            return;
        default:
            throw RuntimeError(Code::kNoSuchMethod);
        }
    });
}

// Makes a child of the named type, gives it a widget if this node already has one, and then
// inserts it. The type checks come first, so a refused call leaves the children as they were.
void ListNodeProperties::add(ElementBase& element, const Array& args, Variant& result)
{
    if (!(element.getKindFlags() & ElementKind::kItemList))
        throw RuntimeError(Code::kGeneral, String(u": Can only add() to a list element"));
    if (args.getLength() == 0)
        throw RuntimeError(ErrorCode::kListItemTypeRequired);
    String type;
    String resource;
    if (!splitTypeAndBody(args[0].getString(), type, resource))
        resource = String();
    if (!acceptsChildType(element, type))
        throw RuntimeError(ErrorCode::kUnknownElementType, type);
    // -1 stands for "no position given". The third argument counts as a position only without a
    // resource block: with a plain type, a text and 2, the index is 2. A negative position from
    // the script is refused, so it cannot be mistaken for that marker.
    std::ptrdiff_t index = -1;
    if (resource.isEmpty() && args.getLength() > 2 && args[2].isDefined()) {
        index = toInteger(args[2]);
        if (index < 0)
            throw RuntimeError(Code::kOutOfRange, args[2]);
    }
    Array creation;
    // The type is left out and the remaining arguments move down by one, so the text comes first
    // in the creation arguments.
    for (std::size_t i = 1; i < args.getLength(); ++i)
        creation.add(args[i]);
    RefPtr<ElementBase> child = element.createChild(type, creation);
    if (!child)
        return;
    if (!resource.isEmpty()) {
        // A resource block that does not read leaves the item as it was made.
        try {
            (void)child->parseResource(resource, nullptr);
        } catch (const RuntimeError&) {
        }
    }
    // The widget is made before the insertion, so a failure here throws while the child is still
    // outside the list and the RefPtr releases it.
    if (element.hasValidWidget()) {
        if (const int code = child->createWidgets(nullptr))
            throw RuntimeError(code);
    }
    // The result has to be taken before detach, which empties the RefPtr and passes its reference
    // on to insertChild.
    result = objectVariant(child.get());
    element.insertChild(child.detach(), index);
}

// Returns the first direct child whose text equals the argument exactly, or null. Deeper levels
// are not searched, and a child with undefined text never matches.
void ListNodeProperties::find(ElementBase& element, const Array& args, Variant& result)
{
    if (args.getLength() == 0 || args[0].isUndefined())
        throw RuntimeError(Code::kMissingArgument, Variant(args));
    const String text = args[0].getString();
    result = Variant::null();
    for (const auto word : element.getChildren()) {
        auto* child = reinterpret_cast<ElementBase*>(word);
        Variant own;
        if (const int code = child->get(kVeProperty_Text, own))
            throw RuntimeError(code);
        if (own.isDefined() && own.getString() == text) {
            result = objectVariant(child);
            return;
        }
    }
}

// Takes an index, an item or a text. A text that matches nothing ends quietly, whereas an object
// that is not a direct child is an error.
void ListNodeProperties::remove(ElementBase& element, const Array& args)
{
    const Variant target = requireArgument(args, 0);
    ElementBase* item = nullptr;
    if (target.isNumber()) {
        const auto count = std::int32_t(element.getChildren().getLength());
        item = element.childAt(std::size_t(toIntegerInRange(target, 0, count - 1)));
    } else if (target.isLiveObject()) {
        // Only this node's own items are taken out; anything else is left where it is.
        item = ElementBase::from(target);
        if (!item || element.getChildren().findPointer(item) < 0)
            throw RuntimeError(Code::kBadArgument, target);
    } else {
        Variant found;
        if (const int code = element.call(kVeProperty_Find, args, found))
            throw RuntimeError(code);
        item = ElementBase::from(found);
    }
    if (!item)
        return;
    // Holds a reference until the end, since the list may own the last one and the item is still
    // used while it is being taken apart. Deselecting comes first, while the item still has its
    // parent and widget, so that the list's selection can let go of it.
    RefPtr<ElementBase> kept(item);
    (void)item->put(kVeProperty_Selected, Variant(false));
    // The item's own children are removed before it, so a nested branch is taken down from the
    // leaves upward.
    if (item->hasChildren()) {
        Variant ignored;
        if (const int code = item->call(kVeProperty_RemoveAll, Array(), ignored))
            throw RuntimeError(code);
    }
    // The native item goes before the element, because removeChild may end the item's tie to its
    // widget.
    UIWidget* itemWidget = widgetOf(*item);
    if (auto* list = widgetInterface<UIWidgetListInterface>(widgetOf(element)); list && itemWidget)
        list->removeItem(itemWidget, true);
    element.removeChild(item);
}

// Runs from the last index to the first, so that a removal does not shift the ones still to come:
// three children are removed as 2, 1, 0. Each goes through the remove method, which also handles
// selection and nested items.
void ListNodeProperties::removeAll(ElementBase& element)
{
    for (std::size_t n = element.getChildren().getLength(); n-- > 0;) {
        Variant ignored;
        if (const int code = element.call(kVeProperty_Remove, Array{Variant(double(n))}, ignored))
            throw RuntimeError(code);
    }
}

// --- list item ---

const JqCore::LivePropertyInfo ListItemProperties::kTable[] = {
    {"checked", kVeProperty_Checked, kReadWrite, "boolean"},
    {"expanded", kVeProperty_Expanded, kReadWrite, "boolean;;;false"},
    {"index", kVeProperty_Index, kReadOnly, "number"},
    {"selected", kVeProperty_Selected, kReadWrite, "boolean"},
    {"toString", kVeProperty_ToString, kMethod, "string"},
    {"valueOf", kVeProperty_ValueOf, kMethod, "number"},
    {"subItems", kVeProperty_SubItems, kReadOnly, "Array"},
    {nullptr, 0, 0, nullptr},
};

// Index and subItems are computed at each read and not stored, so they follow insertions and
// removals.
int ListItemProperties::get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (id == kVeProperty_Index) {
        out.erase();
        ElementBase* item = elementOf(object);
        Variant parent;
        if (item)
            item->get(kVeProperty_Parent, parent);
        ElementBase* list = ElementBase::from(parent);
        if (list && list->isAlive()) {
            // The index is the item's place among its parent's children. It stays undefined, with
            // code 0, when there is no living parent.
            if (const auto position = list->getChildren().findPointer(item); position >= 0)
                out = Variant(double(position));
        }
        return 0;
    }
    if (id == kVeProperty_SubItems) {
        out.erase();
        auto* item = static_cast<ListItemElement*>(object.getAs(ElementTag::kListItem));
        if (!item)
            return object.setError(Code::kNotHandled, id, error);
        item->getSubItems(out);
        return 0;
    }
    return UIElementProperties::get(object, id, out, error);
}

// toString gives the text and valueOf the index, so an item used as a number in a script yields
// its position, or undefined outside a list.
int ListItemProperties::call(JqCore::LiveObject& object, std::uint32_t id, const Array&, Variant& result,
                             JqCore::Error* error)
{
    result.erase();
    if (id == kVeProperty_ToString)
        return object.get(kVeProperty_Text, result, error);
    if (id == kVeProperty_ValueOf)
        return get(object, kVeProperty_Index, result, error);
    return object.setError(Code::kNoSuchMethod, id, error);
}

void ListItemProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_Expanded, Variant(false));
    setDefault(kVeProperty_Selected, Variant(false));
}

// Without a list item widget the result is left as it came in, and so it is for an id not handled
// here.
void ListItemProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    auto* item = widgetInterface<UIWidgetListItemInterface>(widgetOf(element));
    if (!item)
        return;
    if (id == kVeProperty_Checked)
        out = Variant(item->isChecked());
    else if (id == kVeProperty_Expanded)
        out = Variant(item->isExpanded());
    else if (id == kVeProperty_Selected)
        out = Variant(item->isSelected());
}

bool ListItemProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    auto* item = widgetInterface<UIWidgetListItemInterface>(widgetOf(element));
    if (!item)
        return false;
    if (id == kVeProperty_Checked)
        item->setChecked(value.getBool());
    else if (id == kVeProperty_Expanded)
        item->setExpanded(value.getBool());
    else if (id == kVeProperty_Selected)
        setItemSelected(element, value.getBool());
    return true;
}

// Selecting replaces the list's whole selection with this item; deselecting removes only this item
// from it. Separators and items without a parent are ignored in both cases.
void ListItemProperties::setItemSelected(ElementBase& element, bool selected)
{
    Variant type;
    element.getProperty(kVeProperty_Type, type);
    if (type.getString() == String(u"separator"))
        return;
    ElementBase* list = element.getParent();
    if (!list)
        return;
    if (selected) {
        (void)list->put(kVeProperty_Selection, objectVariant(&element));
        return;
    }
    // The new selection is worked out from the current one. With [A, B, C] selected, deselecting B
    // leaves [A, C]; with only B selected it leaves null.
    Variant current;
    list->get(kVeProperty_Selection, current);
    const JqCore::LiveObject* self = &element;
    Variant remaining;
    if (const Array* array = current.getArray()) {
        Array others;
        bool held = false;
        for (std::size_t i = 0; i < array->getLength(); ++i) {
            if ((*array)[i].getLiveObject() == self)
                held = true;
            else
                others.add((*array)[i]);
        }
        // An item that was not selected ends here, so the list is not written and no needless
        // change arises.
        if (!held)
            return;
        remaining = Variant(std::move(others));
    } else if (current.getLiveObject() == self) {
        remaining = Variant::null();
    } else {
        return;
    }
    // The widget's selection is emptied before the remaining items are put, so the put starts from
    // a cleared widget.
    if (auto* listInterface = widgetInterface<UIWidgetListInterface>(widgetOf(*list)))
        listInterface->setSelection(JqCore::SimpleArray());
    (void)list->put(kVeProperty_Selection, remaining);
}

// --- sub item ---

const JqCore::LivePropertyInfo SubItemProperties::kTable[] = {
    {"parent", kVeProperty_Parent, kReadOnly, "object"},
    {"toString", kVeProperty_ToString, kMethod, "string"},
    {nullptr, 0, 0, nullptr},
};

// Yields the text if there is one, otherwise the image, so the result of toString can be an
// object.
int SubItemProperties::call(JqCore::LiveObject& object, std::uint32_t id, const Array&, Variant& result,
                            JqCore::Error* error)
{
    result.erase();
    if (id != kVeProperty_ToString)
        return object.setError(Code::kNoSuchMethod, id, error);
    if (const int code = object.get(kVeProperty_Text, result, error))
        return code;
    if (!result.getString().isEmpty())
        return 0;
    // Without a text the sub item shows its image, and without an image nothing.
    const int code = object.get(kVeProperty_Image, result, nullptr);
    if (code == Code::kNotHandled) {
        result = Variant(u"");
        return 0;
    }
    return object.setError(code, id, error);
}

// A sub item has no list item interface of its own here; its text is shown through the parent
// item's widget, with the element passed to say which sub item is meant. False tells the caller
// that nothing was shown: another id, no parent, or a parent without that interface.
bool SubItemProperties::showSubItemText(ElementBase& element, std::uint32_t id, const Variant& value)
{
    ElementBase* item = element.getParent();
    auto* listItem = item ? widgetInterface<UIWidgetListItemInterface>(widgetOf(*item)) : nullptr;
    if (id != kVeProperty_Text || !listItem)
        return false;
    listItem->setSubItemText(&element, value.getString());
    return true;
}

bool SubItemProperties::showSubItemImage(ElementBase& element, std::uint32_t id, const Variant& value)
{
    ElementBase* item = element.getParent();
    auto* listItem = item ? widgetInterface<UIWidgetListItemInterface>(widgetOf(*item)) : nullptr;
    if (id != kVeProperty_Image || !listItem)
        return false;
    // A value that holds no live object gives the widget whatever getLiveObject answers for it,
    // without a check here.
    listItem->setSubItemImage(&element, value.getLiveObject());
    return true;
}

} // namespace Velt
