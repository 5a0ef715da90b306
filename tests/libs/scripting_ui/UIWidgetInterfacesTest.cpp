#include "libs/scripting_ui/UIWidgetInterfaces.h"

#include "libs/scripting_ui/RuntimeError.h"

#include "ElementFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using fixture::RecordingWidget;
using fixture::TestElement;
using JqCore::RefPtr;
using JqCore::String;
using Velt::UIWidgetListInterface;
using Velt::UIWidgetListItemInterface;

int RefusalOf(auto call)
{
    try {
        call();
    } catch (const Velt::RuntimeError& error) {
        return error.code();
    }
    return 0;
}

/// A list that answers only what the base list does, recording what its hooks hear.
class ListWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    void* getInterface(int kind) override { return kind == UIWidgetListInterface::kKind ? &list : nullptr; }

    struct RecordingList : UIWidgetListInterface {
        void itemInserted(Velt::UIWidget*, int index) override { inserted.push_back(index); }
        void itemChanged(Velt::ElementBase* item) override { changed.push_back(item); }
        std::vector<int> inserted;
        std::vector<Velt::ElementBase*> changed;
    } list;
};

/// An item's widget with its list-item capability; made after the item's parent has its list widget.
class ItemWidget : public RecordingWidget {
public:
    explicit ItemWidget(Velt::ElementBase* element)
        : RecordingWidget(element)
        , item(element)
    {
    }
    void* getInterface(int kind) override { return kind == UIWidgetListItemInterface::kKind ? &item : nullptr; }

    UIWidgetListItemInterface item;
};

class UIWidgetInterfacesTest : public fixture::ElementTest {
protected:
    void SetUp() override
    {
        ElementTest::SetUp();
        listElement = makeWindow();
        listWidget = new ListWidget(listElement.get());
        listElement->attachWidget(listWidget);
    }
    void TearDown() override
    {
        items.clear();
        listElement = nullptr;
        ElementTest::TearDown();
    }

    /// A new item of the list, its widget counted in at `index` and numbered there.
    ItemWidget& addItem(int index)
    {
        items.push_back(RefPtr<TestElement>::adopt(
            new TestElement(String(u"ListItem"), String(u"item"), String(), 0, listElement.get(), &log)));
        auto* widget = new ItemWidget(items.back().get());
        items.back()->attachWidget(widget);
        listWidget->list.insertItem(widget, index);
        widget->item.setIndex(index);
        return *widget;
    }

    static std::vector<int> indexes(const std::vector<ItemWidget*>& widgets)
    {
        std::vector<int> out;
        for (auto* widget : widgets)
            out.push_back(widget->item.getIndex());
        return out;
    }

    RefPtr<TestElement> listElement;
    ListWidget* listWidget = nullptr;
    std::vector<RefPtr<TestElement>> items;
};

TEST_F(UIWidgetInterfacesTest, InsertingRenumbersTheItemsAtAndAfterTheIndex)
{
    std::vector<ItemWidget*> widgets{&addItem(0), &addItem(1), &addItem(2)};
    widgets.push_back(&addItem(3)); // at the end: nothing moves
    EXPECT_EQ(indexes(widgets), (std::vector<int>{0, 1, 2, 3}));

    auto& first = addItem(0);
    EXPECT_EQ(indexes(widgets), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(first.item.getIndex(), 0);
    EXPECT_EQ(listWidget->list.getItemCount(), 5);
    EXPECT_EQ(listWidget->list.inserted, (std::vector<int>{0, 1, 2, 3, 0}));
    // Items are held in the order they came.
    EXPECT_EQ(listWidget->list.getItem(4), &first);
}

TEST_F(UIWidgetInterfacesTest, RemovingRenumbersTheItemsAfterIt)
{
    std::vector<ItemWidget*> widgets{&addItem(0), &addItem(1), &addItem(2)};
    listWidget->list.removeItem(widgets[1], true);
    EXPECT_EQ(widgets[2]->item.getIndex(), 1);
    EXPECT_EQ(widgets[0]->item.getIndex(), 0);
    EXPECT_FALSE(widgets[1]->isValid());
    EXPECT_EQ(listWidget->list.getItemCount(), 2);

    listWidget->list.removeItem(widgets[2], true); // the last: nothing moves
    EXPECT_EQ(widgets[0]->item.getIndex(), 0);
    EXPECT_EQ(listWidget->list.getItemCount(), 1);

    // A widget that the list does not hold does not count out.
    listWidget->list.removeItem(widgets[2], true);
    EXPECT_EQ(listWidget->list.getItemCount(), 1);
}

TEST_F(UIWidgetInterfacesTest, GetItemAnswersNullOutsideTheItems)
{
    auto& only = addItem(0);
    EXPECT_EQ(listWidget->list.getItem(0), &only);
    EXPECT_EQ(listWidget->list.getItem(-1), nullptr);
    EXPECT_EQ(listWidget->list.getItem(1), nullptr);
}

TEST_F(UIWidgetInterfacesTest, AnItemAsksItsListAndRefusesWithoutOne)
{
    auto& item = addItem(0);
    // The base list refuses checks; a change reaches the derived list with the item's element.
    EXPECT_EQ(RefusalOf([&] { (void)item.item.isChecked(); }), JqCore::ErrorCode::kRefused);
    item.item.setSubItemText(nullptr, String(u"x"));
    EXPECT_EQ(listWidget->list.changed, (std::vector<Velt::ElementBase*>{items[0].get()}));
    EXPECT_TRUE(listWidget->list.isItemEnabled(items[0].get()));
    items[0]->put(Velt::kVeProperty_Enabled, JqCore::Variant(false));
    EXPECT_FALSE(listWidget->list.isItemEnabled(items[0].get()));

    // Under a parent whose widget is no list.
    auto plain = makeWindow();
    plain->attachRecordingWidget();
    auto orphan = RefPtr<TestElement>::adopt(
        new TestElement(String(u"ListItem"), String(u"item"), String(), 0, plain.get(), &log));
    UIWidgetListItemInterface lonely(orphan.get());
    EXPECT_EQ(RefusalOf([&] { (void)lonely.isChecked(); }), JqCore::ErrorCode::kRefused);
    EXPECT_EQ(RefusalOf([&] { lonely.refresh(); }), JqCore::ErrorCode::kRefused);
}

TEST_F(UIWidgetInterfacesTest, AnAttachedInterfacePassesEveryCallToItsPeer)
{
    auto& item = addItem(0);
    auto& other = addItem(1);
    item.item.attach(&other);
    EXPECT_EQ(item.item.getPeer(), &other.item);
    item.item.setIndex(7);
    EXPECT_EQ(other.item.getIndex(), 7);
    EXPECT_EQ(item.item.getIndex(), 7);

    // A window interface without peer refuses; with one, it answers the peer's.
    struct OpaqueWindow : Velt::UIWidgetWindowInterface {
        using UIWidgetWindowInterface::UIWidgetWindowInterface;
        double getOpacity() override { return 0.5; }
    };
    struct WindowWidget : RecordingWidget {
        using RecordingWidget::RecordingWidget;
        void* getInterface(int kind) override { return kind == 1 ? &window : nullptr; }
        OpaqueWindow window{this};
    } peerWidget(nullptr);
    Velt::UIWidgetWindowInterface front(nullptr);
    EXPECT_EQ(RefusalOf([&] { (void)front.getOpacity(); }), JqCore::ErrorCode::kRefused);
    front.attach(&peerWidget);
    EXPECT_EQ(front.getOpacity(), 0.5);
    EXPECT_EQ(peerWidget.window.getOwner(), &peerWidget);
}

} // namespace
