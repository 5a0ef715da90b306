#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/Array.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/SimpleArray.h"

namespace Velt {

class UIWidgetListInterface;

/// What a list item element answers under its interface tag 'M  -': the array of its sub items.
class ListItemElement {
public:
    virtual ~ListItemElement() = default;
    virtual void getSubItems(JqCore::Variant& out) = 0;
};

/// The item size and the selection of a list (list boxes, drop-down lists). The selection is null, one item or an
/// array of items; only items of this list that are enabled can be selected.
class ListBaseProperties : public SharedPropertyManager<ListBaseProperties> {
public:
    VELT_MANAGER_MEMBERS;
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;

    /// The largest preferred size among the items, or the platform's default item size.
    virtual void computeItemSize(ElementBase& element, JqCore::Variant& out);
    /// The item a selection target names: a list item of this list, or an index among its items. Undefined for
    /// an index out of range or an item that is disabled; 505 for an object that is no item of this list.
    virtual void resolveSelectionTarget(JqCore::Variant& out, ElementBase& element, const JqCore::Variant& target);

protected:
    /// Whether the item's enabled value is defined and true.
    [[nodiscard]] static bool isSelectable(ElementBase& item);
    [[nodiscard]] static UIWidgetListInterface* listInterfaceOf(ElementBase& element);
};

/// The selection of a tree view, over the items of every level.
class TreeViewProperties : public ListBaseProperties {
public:
    void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out) override;
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override;
    /// A list item anywhere in this tree.
    void resolveSelectionTarget(JqCore::Variant& out, ElementBase& element, const JqCore::Variant& target) override;
    /// Appends the selected items under `element`, depth first, in order.
    virtual void collectSelected(ElementBase& element, JqCore::SimpleArray& out);
};

/// revealItem and columns of a list box.
class ListBoxProperties : public SharedPropertyManager<ListBoxProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
    /// Scrolls the item into view through the list's widget; -33 when the list or the item has no widget.
    virtual void revealItemWidget(ElementBase& element, ElementBase& item);
};

/// The items of a list or of a tree node: add, find, items, remove and removeAll.
class ListNodeProperties : public SharedPropertyManager<ListNodeProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
    [[nodiscard]] virtual bool acceptsChildType(ElementBase& element, const JqCore::String& type);

private:
    void add(ElementBase& element, const JqCore::Array& args, JqCore::Variant& result);
    /// The first item whose text is the argument's; null when none has it. A failing get of a text is raised.
    void find(ElementBase& element, const JqCore::Array& args, JqCore::Variant& result);
    void remove(ElementBase& element, const JqCore::Array& args);
    void removeAll(ElementBase& element);
};

/// An item of a list or tree: checked, expanded, index, selected, subItems, toString and valueOf.
class ListItemProperties : public SharedPropertyManager<ListItemProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
    void initDefaults(ElementBase& element) override;
    void readFromWidget(ElementBase& element, std::uint32_t id, JqCore::Variant& out) override;
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override;
    /// Selecting an item makes it the list's selection; deselecting takes it out of the selection.
    virtual void setItemSelected(ElementBase& element, bool selected);
};

/// A sub item of a multi-column item: parent and toString.
class SubItemProperties : public SharedPropertyManager<SubItemProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
    /// Show a sub item's text or image in its list item's widget; whether that was done.
    virtual bool showSubItemText(ElementBase& element, std::uint32_t id, const JqCore::Variant& value);
    virtual bool showSubItemImage(ElementBase& element, std::uint32_t id, const JqCore::Variant& value);
};

} // namespace Velt
