/*
 * Drives list, tree and item elements through put, get and call, and checks the returned code, the
 * value read back and what the recording widgets saw. A test builds its elements with makeList,
 * adds widgets with attachWidgets where the widget side matters, then acts and compares. Without
 * widgets the selection is answered from what the element itself stored. With widgets a put is
 * passed on to them, and setStored(..., false) makes the next get ask the widget instead. Items
 * are compared by pointer or through indexesOf, so a test notices both a wrong item and a wrong
 * order.
 */
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/Factory.h"

#include "FactoryFixture.h"
#include "ManagerFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using JqCore::Array;
using JqCore::String;
using JqCore::Variant;
using managers::ManagedElement;
using managers::Role;
namespace Code = JqCore::ErrorCode;

class ListPropertiesTest : public managers::ManagerTest { };

/// The items of a stored selection, by index in the list; -1 for an item of no index.
std::vector<int> indexesOf(const Variant& selection, Velt::ElementBase& list)
{
    std::vector<int> out;
    const auto indexOf = [&](const Variant& entry) {
        out.push_back(int(list.getChildren().findPointer(Velt::ElementBase::from(entry))));
    };
    // A selection of several items reads as an array and a single one as the bare element, so both
    // shapes are taken here. Null matches neither branch and gives an empty vector.
    if (const Array* array = selection.getArray()) {
        for (std::size_t i = 0; i < array->getLength(); ++i)
            indexOf((*array)[i]);
    } else if (selection.isLiveObject()) {
        indexOf(selection);
    }
    return out;
}

TEST_F(ListPropertiesTest, ASelectionOfIndexesKeepsThoseThatNameAnItem)
{
    auto list = makeList(3);
    // With three items the last index is 2, so 9 is dropped while 0 and 2 are kept, and the put as
    // a whole still returns 0.
    ASSERT_EQ(list->put(Velt::kVeProperty_Selection, Variant(Array{Variant(0), Variant(2), Variant(9)})), 0);
    const Variant selection = get(*list, Velt::kVeProperty_Selection);
    ASSERT_TRUE(selection.isArray());
    EXPECT_EQ(indexesOf(selection, *list), (std::vector<int>{0, 2}));

    // An index out of range names nothing: nothing changes, and it is no error.
    ASSERT_EQ(list->put(Velt::kVeProperty_Selection, Variant(7)), 0);
    EXPECT_EQ(indexesOf(get(*list, Velt::kVeProperty_Selection), *list), (std::vector<int>{0, 2}));
    ASSERT_EQ(list->put(Velt::kVeProperty_Selection, Variant(1)), 0);
    // A single index reads back as the item element itself, not as the number and not as an array
    // of one.
    EXPECT_EQ(get(*list, Velt::kVeProperty_Selection).getLiveObject(), item(*list, 1));

    // A disabled item cannot be selected.
    item(*list, 2)->put(Velt::kVeProperty_Enabled, Variant(false));
    // Index 2 is in range, but its item is disabled: the put returns 0 and item 1, selected above,
    // stays selected.
    ASSERT_EQ(list->put(Velt::kVeProperty_Selection, Variant(2)), 0);
    EXPECT_EQ(get(*list, Velt::kVeProperty_Selection).getLiveObject(), item(*list, 1));
    // Null does clear the selection, unlike an index that names nothing.
    ASSERT_EQ(list->put(Velt::kVeProperty_Selection, Variant::null()), 0);
    EXPECT_TRUE(get(*list, Velt::kVeProperty_Selection).isNull());
}

TEST_F(ListPropertiesTest, AnItemOfAnotherListOrTreeIsNoSelectionTarget)
{
    struct Case {
        Role role;
        bool nested;
    };
    // The third case takes its foreign element from one level further down, as a child of the
    // other tree's first item, so the refusal must also hold for nested items.
    for (const Case c : {Case{Role::kList, false}, Case{Role::kTree, false}, Case{Role::kTree, true}}) {
        auto list = makeList(2, c.role);
        auto other = makeList(2, c.role);
        Velt::ElementBase* foreign = item(*other, 1);
        if (c.nested)
            foreign = static_cast<ManagedElement*>(item(*other, 0))->add(String(u"item"), String(u"deep"));
        JqCore::Error error;
        // An element that belongs elsewhere is an error, whereas a number out of range is ignored
        // with code 0.
        EXPECT_EQ(list->put(Velt::kVeProperty_Selection, object(foreign), &error),
                  Velt::ErrorCode::kBadSelectionTarget);
        EXPECT_TRUE(get(*list, Velt::kVeProperty_Selection).isNull());
        // Nor is an object that is no list item at all, even in an array.
        EXPECT_EQ(list->put(Velt::kVeProperty_Selection, Variant(Array{Variant(0), object(list.get())})),
                  Velt::ErrorCode::kBadSelectionTarget);
    }

    // A tree takes its own items of any level.
    auto tree = makeList(1, Role::kTree);
    // The leaf's parent is the first item and not the tree, so a search of the tree's direct
    // children would miss it.
    auto* leaf = static_cast<ManagedElement*>(item(*tree, 0))->add(String(u"node"), String(u"leaf"));
    ASSERT_EQ(tree->put(Velt::kVeProperty_Selection, object(leaf)), 0);
    EXPECT_EQ(get(*tree, Velt::kVeProperty_Selection).getLiveObject(), leaf);
}

TEST_F(ListPropertiesTest, TheSelectionReachesTheWidgetAndIsReadBackFromIt)
{
    auto list = makeList(3);
    auto& widget = attachWidgets(*list, false);
    ASSERT_EQ(list->put(Velt::kVeProperty_Selection, Variant(2)), 0);
    EXPECT_EQ(widget.list.selected, (std::vector<Velt::ElementBase*>{item(*list, 2)}));
    // One put gives exactly one onChange, sent after a selection that really changed.
    EXPECT_EQ(widget.notified, (std::vector<std::string>{"onChange"}));

    // A single-selection list read from its widget answers the item, not an array.
    list->setStored(Velt::kVeProperty_Selection, false);
    EXPECT_EQ(get(*list, Velt::kVeProperty_Selection).getLiveObject(), item(*list, 2));
    EXPECT_TRUE(get(*item(*list, 2), Velt::kVeProperty_Selected).getBool());

    // Selecting an item replaces the selection; deselecting it clears the widget's first.
    ASSERT_EQ(item(*list, 0)->put(Velt::kVeProperty_Selected, Variant(true)), 0);
    EXPECT_EQ(get(*list, Velt::kVeProperty_Selection).getLiveObject(), item(*list, 0));
    EXPECT_EQ(widget.list.selected, (std::vector<Velt::ElementBase*>{item(*list, 0)}));
    // Earlier steps have already called setSelection, so the count is taken here and only the
    // calls made by the deselection are measured.
    const int calls = widget.list.setSelectionCalls;
    ASSERT_EQ(item(*list, 0)->put(Velt::kVeProperty_Selected, Variant(false)), 0);
    EXPECT_TRUE(get(*list, Velt::kVeProperty_Selection).isNull());
    EXPECT_TRUE(widget.list.selected.empty());
    // Deselecting costs two calls on the widget. The fake counts a call even when it changes
    // nothing, so a dropped or an extra call would show here.
    EXPECT_EQ(widget.list.setSelectionCalls, calls + 2);
}

TEST_F(ListPropertiesTest, ATreeReadsItsSelectionFromItemsOfEveryLevel)
{
    auto tree = makeList(2, Role::kTree);
    auto* leaf = static_cast<ManagedElement*>(item(*tree, 0))->add(String(u"node"), String(u"leaf"));
    auto& widget = attachWidgets(*tree, true);
    // attachWidgets covers the tree's direct children only, so the leaf gets its widget by hand,
    // tied to the tree's list widget.
    leaf->attachWidget(new managers::TreeItemWidget(leaf, widget));
    // Writing to the widget's state directly stands for a selection made by the user; the element
    // learns of it when it next asks.
    widget.list.selected = {leaf, item(*tree, 1)};
    tree->setStored(Velt::kVeProperty_Selection, false);
    // In tree order: the leaf under the first item, then the second item.
    EXPECT_EQ(indexesOf(get(*tree, Velt::kVeProperty_Selection), *item(*tree, 0)), (std::vector<int>{0, -1}));
    widget.list.selected = {leaf};
    // The widget allows several items, yet one selected item still reads as the bare element and
    // not as an array of one.
    EXPECT_EQ(get(*tree, Velt::kVeProperty_Selection).getLiveObject(), leaf);
}

TEST_F(ListPropertiesTest, ItemsAreAddedFoundAndRemoved)
{
    auto list = makeList(0);
    Variant result;
    // Removing everything from an empty list succeeds.
    EXPECT_EQ(list->call(Velt::kVeProperty_RemoveAll, Array(), result), 0);
    // The type comes first and is required; a type that was never registered, such as button, has
    // an error code of its own.
    EXPECT_EQ(list->call(Velt::kVeProperty_Add, Array(), result), Velt::ErrorCode::kListItemTypeRequired);
    EXPECT_EQ(list->call(Velt::kVeProperty_Add, Array{Variant(u"button")}, result),
              Velt::ErrorCode::kUnknownElementType);
    EXPECT_EQ(list->call(Velt::kVeProperty_Add, Array{Variant(u"item"), Variant(u"x"), Variant(-1)}, result),
              Code::kOutOfRange);
    auto* first = list->add(String(u"item"), String(u"Same"));
    auto* second = list->add(String(u"item"), String(u"Same"));
    // Inserting at 0 moves the others up, so the list is now Top, Same, Same and `second` has
    // index 2.
    ASSERT_EQ(list->call(Velt::kVeProperty_Add, Array{Variant(u"item"), Variant(u"Top"), Variant(0)}, result), 0);
    EXPECT_EQ(list->childAt(0), Velt::ElementBase::from(result));
    EXPECT_EQ(get(*second, Velt::kVeProperty_Index), Variant(2));

    ASSERT_EQ(list->call(Velt::kVeProperty_Find, Array{Variant(u"Same")}, result), 0);
    // Of two items with equal text, Find answers the one that comes first in the list.
    EXPECT_EQ(result.getLiveObject(), first);
    ASSERT_EQ(list->call(Velt::kVeProperty_Find, Array{Variant(u"None")}, result), 0);
    // A text that no item has is not an error: the call returns 0 and the result is null.
    EXPECT_TRUE(result.isNull());
    EXPECT_EQ(list->call(Velt::kVeProperty_Find, Array(), result), Code::kMissingArgument);
    // The error names the arguments that came.
    JqCore::Error error;
    // An undefined first argument counts as missing even though a second one follows.
    EXPECT_EQ(list->call(Velt::kVeProperty_Find, Array{Variant(), Variant(7)}, result, &error), Code::kMissingArgument);
    // This has to be an ASSERT, because back() on an empty list of entries is undefined.
    ASSERT_FALSE(error.getEntries().empty());
    EXPECT_EQ(error.getEntries().back().argument, Variant(Array{Variant(), Variant(7)}).getString());
    EXPECT_NE(error.getEntries().back().argument->encode().find('7'), std::string::npos);

    // Items of other lists stay where they are.
    auto other = makeList(1);
    EXPECT_EQ(list->call(Velt::kVeProperty_Remove, Array{object(item(*other, 0))}, result), Code::kBadArgument);
    EXPECT_EQ(other->getChildren().getLength(), 1u);
    // The list holds three items, so 3 is the first index out of range.
    EXPECT_EQ(list->call(Velt::kVeProperty_Remove, Array{Variant(3)}, result), Code::kOutOfRange);

    // Removing an item with items of its own removes those first; by text the first match goes.
    auto* node = static_cast<ManagedElement*>(first);
    // The reference keeps the child's memory after its removal, so that isAlive() can still be
    // asked.
    JqCore::RefPtr<Velt::ElementBase> child(node->add(String(u"node"), String(u"child")));
    ASSERT_EQ(list->call(Velt::kVeProperty_Remove, Array{Variant(u"Same")}, result), 0);
    EXPECT_FALSE(child->isAlive());
    EXPECT_EQ(list->getChildren().getLength(), 2u);
    // Top and `second` are left, so `second` has moved from index 2 to 1.
    EXPECT_EQ(list->childAt(1), second);
    ASSERT_EQ(list->call(Velt::kVeProperty_RemoveAll, Array(), result), 0);
    EXPECT_FALSE(list->hasChildren());
}

TEST_F(ListPropertiesTest, RemovingAnItemTakesItOutOfTheListWidget)
{
    auto list = makeList(2);
    auto& widget = attachWidgets(*list, true);
    // The widget is fetched before the removal, while the item can still be reached by its index;
    // afterwards index 0 names another item.
    Velt::UIWidget* itemWidget = item(*list, 0)->getWidget();
    ASSERT_EQ(list->put(Velt::kVeProperty_Selection, Variant(Array{Variant(0), Variant(1)})), 0);
    Variant result;
    ASSERT_EQ(list->call(Velt::kVeProperty_Remove, Array{Variant(0)}, result), 0);
    EXPECT_EQ(widget.list.removed, (std::vector<Velt::UIWidget*>{itemWidget}));
    EXPECT_EQ(widget.list.getItemCount(), 1);
    // Both items were selected. The removed one has left the selection, and the survivor, once at
    // index 1, is now found at 0.
    EXPECT_EQ(indexesOf(get(*list, Velt::kVeProperty_Selection), *list), (std::vector<int>{0}));
}

TEST_F(ListPropertiesTest, RevealItemNeedsAnItemOfTheListAndWidgets)
{
    auto list = makeList(2);
    Variant result;
    // The missing argument is reported even while there are no widgets; with a valid index, the
    // missing widget is what fails.
    EXPECT_EQ(list->call(Velt::kVeProperty_RevealItem, Array(), result), Code::kMissingArgument);
    EXPECT_EQ(list->call(Velt::kVeProperty_RevealItem, Array{Variant(1)}, result), Code::kMissingObject);
    auto& widget = attachWidgets(*list, false);
    // Three kinds of argument that name no item of this list: an index one past the end, an object
    // that is no item, and a text that no item has. Only the index gives kOutOfRange.
    EXPECT_EQ(list->call(Velt::kVeProperty_RevealItem, Array{Variant(2)}, result), Code::kOutOfRange);
    EXPECT_EQ(list->call(Velt::kVeProperty_RevealItem, Array{object(list.get())}, result), Code::kBadArgument);
    EXPECT_EQ(list->call(Velt::kVeProperty_RevealItem, Array{Variant(u"Nothing")}, result), Code::kBadArgument);
    ASSERT_EQ(list->call(Velt::kVeProperty_RevealItem, Array{Variant(u"Item 1")}, result), 0);
    ASSERT_EQ(list->call(Velt::kVeProperty_RevealItem, Array{Variant(0)}, result), 0);
    // An item can be named by text or by index, and the widgets are revealed in the order of the
    // calls.
    EXPECT_EQ(widget.list.revealed,
              (std::vector<Velt::UIWidget*>{item(*list, 1)->getWidget(), item(*list, 0)->getWidget()}));
}

TEST_F(ListPropertiesTest, ItemSizeIsThePlatformsDefaultOrTheLargestItem)
{
    struct ItemSizeServices : fixture::ScreenServices {
        void getDefaultItemSize(Velt::ElementBase&, std::uint32_t& w, std::uint32_t& h) const override
        {
            w = 80;
            h = 18;
        }
    } services;
    // Constructed after `services` and so destroyed before it, which keeps the pointer handed over
    // here valid for the factory's whole life.
    fixture::BareFactory factory(nullptr, &services, 0);
    const auto sizeOf = [](Velt::ElementBase& list) {
        const Variant size = get(list, Velt::kVeProperty_ItemSize);
        const auto* dimension = static_cast<const Velt::Dimension*>(size.getLiveObject()->getAs(Velt::Dimension::kTag));
        return std::pair{dimension->width(), dimension->height()};
    };
    auto list = makeList(0);
    // With no items to measure, the answer is the services' 80 by 18.
    EXPECT_EQ(sizeOf(*list), (std::pair{80, 18}));
    list->add(String(u"item"), String(u"wide item"));
    list->add(String(u"item"), String(u"a"));
    attachWidgets(*list, false);
    // ItemWidget is 10 wide for each character and 20 high: "wide item" has 9 characters and gives
    // 90, "a" gives 10, and the larger one wins.
    EXPECT_EQ(sizeOf(*list), (std::pair{90, 20}));
}

TEST_F(ListPropertiesTest, ItemsAnswerTheirIndexTextAndSubItems)
{
    auto list = makeList(2);
    Variant result;
    ASSERT_EQ(item(*list, 1)->call(Velt::kVeProperty_ValueOf, Array(), result), 0);
    EXPECT_EQ(result, Variant(1));
    ASSERT_EQ(item(*list, 1)->call(Velt::kVeProperty_ToString, Array(), result), 0);
    EXPECT_EQ(result, Variant(u"Item 1"));
    EXPECT_TRUE(get(*item(*list, 0), Velt::kVeProperty_SubItems).isArray());
    // An item has no Show method, and the call reports that instead of being ignored.
    EXPECT_EQ(item(*list, 0)->call(Velt::kVeProperty_Show, Array(), result), Code::kNoSuchMethod);

    // A sub item without text and without image says nothing.
    auto sub = make(Role::kSubItem);
    ASSERT_EQ(sub->call(Velt::kVeProperty_ToString, Array(), result), 0);
    EXPECT_EQ(result, Variant(u""));
}

} // namespace
