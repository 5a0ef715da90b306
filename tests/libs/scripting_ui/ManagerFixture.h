/*
 * Supplies the elements, widgets and base fixture with which list behaviour is tested without a
 * real user interface. ManagedElement takes its property managers from its Role, and ManagerTest
 * registers one item prototype through which lists, trees and items create their children. The
 * widgets answer getInterface with small list or item objects that record what they are asked to
 * do. Build the elements first and attach widgets afterwards, because attachWidgets covers just
 * the children that exist at that moment. SetUp must have run before anything is added, since an
 * add looks its type up in the registry.
 */
#pragma once

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"
#include "libs/scripting_ui/ListProperties.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextProperties.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UIWidgetInterfaces.h"
#include "libs/scripting_ui/ValueProperties.h"

#include "platform/jq/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Elements that carry the library's own property managers, and widgets with list capabilities that keep their
// state as a real list would.
namespace managers {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

inline constexpr std::uint32_t kRw = JqCore::MemberFlags(0x42, 255);
inline constexpr std::uint32_t kRo = JqCore::MemberFlags(0x41, 255);

/// What the component and control managers give every element: enabled (true until set), name, parent and type.
class CommonProperties : public Velt::SharedPropertyManager<CommonProperties> {
public:
    // The entry with a null name ends the table, so new properties go before it.
    static inline const JqCore::LivePropertyInfo kTable[] = {
        {"enabled", Velt::kVeProperty_Enabled, kRw, "boolean"},
        {"name", Velt::kVeProperty_Name, kRw, "string"},
        {"parent", Velt::kVeProperty_Parent, kRo, "object"},
        {"type", Velt::kVeProperty_Type, kRw, "string"},
        {nullptr, 0, 0, nullptr},
    };
    // Without this default a fresh item would have no true value for enabled, and the selection
    // tests rely on items being selectable until one is disabled.
    void initDefaults(Velt::ElementBase&) override { setDefault(Velt::kVeProperty_Enabled, Variant(true)); }
};

/// Sub items show text and image; one without either manager answers 2 for image.
class SubItemText : public Velt::SharedPropertyManager<SubItemText> {
public:
    static inline const JqCore::LivePropertyInfo kTable[] = {
        {"text", Velt::kVeProperty_Text, kRw, "string"},
        {nullptr, 0, 0, nullptr},
    };
    // Starts as an empty string and not as undefined, so that a sub item nobody gave a text still
    // turns into an empty string.
    void initDefaults(Velt::ElementBase&) override { setDefault(Velt::kVeProperty_Text, Variant(u"")); }
};

// Chosen at construction and fixed for the element's life. It decides which managers are added,
// whether getAs answers as a list item, and which role children made by createElement receive.
enum class Role { kList, kTree, kItem, kSubItem, kText, kEditText, kValue, kTitled };

/// An element of one role, with the managers of that role after the common ones.
class ManagedElement : public Velt::ElementBase, public Velt::ListItemElement {
public:
    ManagedElement(String className, String type, std::uint32_t kind, Velt::ElementBase* parent, Role role)
        : ElementBase(std::move(className), std::move(type), String(), kind, parent, nullptr, nullptr)
        , role_(role)
    {
        // Comes before the switch, so that the role's managers are always added after the common
        // one.
        add<CommonProperties>();
        switch (role) {
        case Role::kList:
            add<Velt::ListBaseProperties>();
            add<Velt::ListBoxProperties>();
            add<Velt::ListNodeProperties>();
            break;
        case Role::kTree:
            add<Velt::TreeViewProperties>();
            add<Velt::ListNodeProperties>();
            break;
        case Role::kItem:
            add<Velt::ListItemProperties>();
            add<Velt::TextProperties>();
            // Items carry the list node manager too, which is what lets an item have children of
            // its own, as the tree tests need.
            add<Velt::ListNodeProperties>();
            break;
        case Role::kSubItem:
            add<Velt::SubItemProperties>();
            add<SubItemText>();
            break;
        case Role::kText:
            add<Velt::TextProperties>();
            break;
        case Role::kEditText:
            add<Velt::TextProperties>();
            add<Velt::TextSelectProperties>();
            break;
        case Role::kValue:
            add<Velt::ValueProperties>();
            add<Velt::ScrollingProperties>();
            break;
        case Role::kTitled:
            // Kept in a member so that a test can reach the manager directly. It is added without
            // the initDefaults call that add<Manager>() makes.
            title = RefPtr<Velt::TitleProperties>::make();
            addComponent(title.get());
            break;
        }
    }

    // The child copies class name, kind and role from the element this is called on; just type and
    // parent come from the arguments. Called on the fixture's itemPrototype, it therefore makes
    // items, whether the parent is a list, a tree or another item.
    RefPtr<ElementBase> createElement(ElementBase* parent, const String& type, const Array& args) override
    {
        auto child =
            RefPtr<ManagedElement>::adopt(new ManagedElement(getClassName(), type, getKindFlags(), parent, role_));
        // A missing or undefined argument leaves the text at its default instead of storing
        // undefined over it.
        if (args.getLength() > 0 && args[0].isDefined())
            child->put(Velt::kVeProperty_Text, args[0]);
        return child;
    }

    void* getAs(std::uint32_t tag) override
    {
        // The interface is inherited whatever the role, so the role has to decide: a list or a sub
        // item answers null here. The cast matters because the result is a void pointer, and the
        // ListItemElement base does not start at the same address as ElementBase.
        if (tag == Velt::ElementTag::kListItem)
            return role_ == Role::kItem ? static_cast<Velt::ListItemElement*>(this) : nullptr;
        return ElementBase::getAs(tag);
    }
    void getSubItems(Variant& out) override { out = Variant(Array()); }

    /// A new child of `type` through the list node's add, with a text.
    ManagedElement* add(const String& type, const String& text)
    {
        Variant made;
        // An EXPECT and not an ASSERT, which could not be used in a function that returns a value;
        // a failed add is reported and the function goes on.
        EXPECT_EQ(call(Velt::kVeProperty_Add, Array{Variant(type), Variant(text)}, made), 0);
        // The cast holds because the fixture's item types are created by
        // ManagedElement::createElement. The raw pointer counts no reference, so a caller who
        // needs the item after its removal must hold a RefPtr.
        return static_cast<ManagedElement*>(ElementBase::from(made));
    }

    // Handlers are noted by name, in the order of the calls, and no script is run.
    void callHandler(const String& name) override { handlers.push_back(name.encode()); }

    std::vector<std::string> handlers;
    RefPtr<Velt::TitleProperties> title;

private:
    // Makes one manager, lets it set its defaults and only then adds it to the element. The
    // explicit template argument tells it apart from add(type, text).
    template <class Manager>
    void add()
    {
        auto manager = RefPtr<Manager>::make();
        manager->initDefaults(*this);
        addComponent(manager.get());
    }

    Role role_;
};

/// A list whose selection is the set of selected item elements, one at most unless `several`.
class ListWidget : public Velt::UIWidget {
public:
    ListWidget(Velt::ElementBase* element, bool several)
        : UIWidget(element)
        , list(several)
    {
    }
    // The pointer leads into this widget, so it is good for as long as the widget lives. Any other
    // kind gets null.
    void* getInterface(int kind) override { return kind == Velt::UIWidgetListInterface::kKind ? &list : nullptr; }
    // Overriding one overload hides the base's others, which is why the using-declaration follows.
    void notify(const String& eventName, const Array&) override { notified.push_back(eventName.encode()); }
    using UIWidget::notify;

    struct List : Velt::UIWidgetListInterface {
        explicit List(bool several)
            : several(several)
        {
        }
        // The result says whether the list allows several items, not whether several are selected.
        bool getSelection(JqCore::SimpleArray& out) override
        {
            for (auto* item : selected)
                out.addPointer(item);
            return several;
        }
        bool setSelection(const JqCore::SimpleArray& items) override
        {
            std::vector<Velt::ElementBase*> next;
            // The array holds plain words, each of them the address of an element.
            for (const auto word : items)
                next.push_back(reinterpret_cast<Velt::ElementBase*>(word));
            // A single-selection list keeps the first item and drops the rest: {a, b} becomes {a}.
            if (!several && next.size() > 1)
                next.resize(1);
            // Counted before the comparison, so calls that change nothing are included.
            ++setSelectionCalls;
            // Order matters in this comparison: going from {a, b} to {b, a} counts as a change.
            const bool changed = next != selected;
            selected = next;
            return changed;
        }
        bool isItemSelected(Velt::ElementBase* item) override
        {
            return std::find(selected.begin(), selected.end(), item) != selected.end();
        }
        void revealItem(Velt::UIWidget* itemWidget) override { revealed.push_back(itemWidget); }
        void removeItem(Velt::UIWidget* itemWidget, bool flag) override
        {
            removed.push_back(itemWidget);
            // The base does the actual removal, so without this call getItemCount() would still
            // include the item.
            UIWidgetListInterface::removeItem(itemWidget, flag);
        }

        bool several;
        // Plain pointers without ownership. Tests also write to this directly to imitate a choice
        // made in the widget.
        std::vector<Velt::ElementBase*> selected;
        int setSelectionCalls = 0;
        std::vector<Velt::UIWidget*> revealed;
        std::vector<Velt::UIWidget*> removed;
    } list;
    std::vector<std::string> notified;
};

/// An item's widget: its selection is its list's.
class ItemWidget : public Velt::UIWidget {
public:
    explicit ItemWidget(Velt::ElementBase* element)
        : UIWidget(element)
        , item(element)
    {
    }
    void* getInterface(int kind) override { return kind == Velt::UIWidgetListItemInterface::kKind ? &item : nullptr; }
    void getPreferredSize(std::uint32_t& width, std::uint32_t& height) override
    {
        String text;
        Variant own;
        getElement()->getProperty(Velt::kVeProperty_Text, own);
        // The width follows from the text alone: "Item 1" has 6 characters and gives 60.
        width = std::uint32_t(own.getString().length() * 10);
        height = 20;
    }

    Velt::UIWidgetListItemInterface item;
};

/// The widget of an item below the first level of a tree: it asks the tree's list, not its parent's widget.
class TreeItemWidget : public Velt::UIWidget {
public:
    TreeItemWidget(Velt::ElementBase* element, ListWidget& tree)
        : UIWidget(element)
        , item(element, tree)
    {
    }
    void* getInterface(int kind) override { return kind == Velt::UIWidgetListItemInterface::kKind ? &item : nullptr; }

    struct Item : Velt::UIWidgetListItemInterface {
        Item(Velt::ElementBase* element, ListWidget& tree)
            : UIWidgetListItemInterface(element)
            , element(element)
            , tree(tree)
        {
        }
        // The parent's widget here is that of an item and offers no list interface, so the
        // question goes to the tree's own widget, which must outlive this one.
        bool isSelected() override { return tree.list.isItemSelected(element); }
        Velt::ElementBase* element;
        ListWidget& tree;
    } item;
};

/// Registers the item types under any parent; everything registered is gone at the end.
class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The prototype has no parent and never appears in a list; it serves to create the items.
        itemPrototype = RefPtr<ManagedElement>::adopt(new ManagedElement(
            String(u"ListItem"), String(u"item"), Velt::ElementKind::kItemList, nullptr, Role::kItem));
        itemPrototype->registerClass(String(u"ListItem"), itemPrototype.get());
        // The three types lead to the same class, so an item and a node differ in their type name
        // and in nothing else.
        for (const char16_t* type : {u"item", u"node", u"separator"})
            itemPrototype->registerType(String(type), String(u"ListItem"), nullptr, nullptr);
    }
    void TearDown() override
    {
        itemPrototype = nullptr;
        // The registry is shared by the whole process, so without this the next test would start
        // with this one's registrations.
        Velt::ElementTypeRegistry::get().clear();
    }

    static RefPtr<ManagedElement> make(Role role, std::uint32_t kind = 0, const char16_t* className = u"Test")
    {
        return RefPtr<ManagedElement>::adopt(
            new ManagedElement(String(className), String(u"test"), kind, nullptr, role));
    }
    static RefPtr<ManagedElement> makeList(int items, Role role = Role::kList)
    {
        // A tree differs from a list in role and class name, while both have the kind of an item
        // list.
        auto list = make(role, Velt::ElementKind::kItemList, role == Role::kTree ? u"TreeView" : u"ListBox");
        // The texts count from 0 like the indexes, so "Item 1" is the item at index 1.
        for (int i = 0; i < items; ++i)
            list->add(String(u"item"), String::print("Item %d", i));
        return list;
    }
    /// Gives the list and its items their widgets.
    static ListWidget& attachWidgets(ManagedElement& list, bool several)
    {
        auto* widget = new ListWidget(&list, several);
        // The list's widget comes first, since the items' widgets are inserted into it.
        list.attachWidget(widget);
        for (const auto word : list.getChildren()) {
            auto* item = reinterpret_cast<Velt::ElementBase*>(word);
            auto* itemWidget = new ItemWidget(item);
            item->attachWidget(itemWidget);
            // Inserting at the current count appends, which keeps the widgets in the order of the
            // elements.
            widget->list.insertItem(itemWidget, widget->list.getItemCount());
        }
        return *widget;
    }

    static Variant get(Velt::ElementBase& element, std::uint32_t id)
    {
        Variant out;
        // A failing get is reported but does not stop the test; the caller then receives whatever
        // `out` holds.
        EXPECT_EQ(element.get(id, out), 0);
        return out;
    }
    static Velt::ElementBase* item(Velt::ElementBase& list, std::size_t index) { return list.childAt(index); }
    static Variant object(Velt::ElementBase* element) { return Variant(static_cast<JqCore::LiveObject*>(element)); }

    RefPtr<ManagedElement> itemPrototype;
};

} // namespace managers
