#include "libs/scripting_ui/ChildrenArray.h"
#include "libs/scripting_ui/ContainerProperties.h"

#include "LayoutFixture.h"

#include <gtest/gtest.h>

namespace {

using fixture::LayoutElement;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using namespace Velt;

class ChildrenArrayTest : public fixture::LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        window->addComponent(RefPtr<ChildnameProperties>::make().get());
        for (const char16_t* name : {u"first", u"second", u"third"}) {
            LayoutElement* button = window->add(String(u"button"));
            button->set(kVeProperty_Name, Variant(name));
            buttons.push_back(button);
        }
    }

    RefPtr<JqCore::LiveObject> readChildren()
    {
        Variant out;
        EXPECT_EQ(window->get(kVeProperty_Children, out), 0);
        return RefPtr<JqCore::LiveObject>(out.getLiveObject());
    }
    static std::vector<JqCore::LiveObject*> itemsOf(JqCore::LiveObject& children)
    {
        std::vector<JqCore::LiveObject*> items;
        for (std::size_t i = 0; i < children.getLength(); ++i) {
            Variant item;
            children.getByIndex(i, item, nullptr);
            items.push_back(item.getLiveObject());
        }
        return items;
    }
    static JqCore::LiveObject* live(LayoutElement* element) { return static_cast<JqCore::LiveObject*>(element); }

    std::vector<LayoutElement*> buttons;
};

TEST_F(ChildrenArrayTest, ChildrenAreIndexedInOrderAndByName)
{
    const auto children = readChildren();
    ASSERT_TRUE(children);
    EXPECT_EQ(children->getClassName(), String(u"Collection"));
    EXPECT_EQ(itemsOf(*children), (std::vector{live(buttons[0]), live(buttons[1]), live(buttons[2])}));

    Variant byName;
    ASSERT_EQ(children->get(String(u"second"), byName), 0);
    Variant onOwner;
    ASSERT_EQ(window->get(String(u"second"), onOwner), 0);
    EXPECT_EQ(byName.getLiveObject(), live(buttons[1]));
    EXPECT_EQ(onOwner.getLiveObject(), byName.getLiveObject());
    Variant length;
    ASSERT_EQ(children->get(String(u"length"), length), 0) << "the collection's own members still answer";
    EXPECT_EQ(length.getInteger(), 3);
}

TEST_F(ChildrenArrayTest, AChildThatDiesLeavesAndTheLaterOnesMoveDown)
{
    const auto children = readChildren();
    window->removeChild(buttons[1]);
    EXPECT_EQ(itemsOf(*children), (std::vector{live(buttons[0]), live(buttons[2])}));
    // The moved child is still watched once: its end shortens the collection by exactly one.
    buttons[2]->invalidate();
    EXPECT_EQ(itemsOf(*children), (std::vector{live(buttons[0])}));
}

TEST_F(ChildrenArrayTest, AnItemPutInByAScriptIsWatchedToo)
{
    const auto children = readChildren();
    LayoutElement* extra = window->add(String(u"button"));
    ASSERT_EQ(children->putByIndex(3, Variant(live(extra)), nullptr), 0);
    ASSERT_EQ(children->getLength(), 4u);
    window->removeChild(extra);
    EXPECT_EQ(children->getLength(), 3u);
}

TEST_F(ChildrenArrayTest, TheOwnersEndEmptiesAndInvalidatesTheCollection)
{
    const auto children = readChildren();
    window.reset();
    EXPECT_EQ(children->getLength(), 0u);
    EXPECT_FALSE(children->isValid());
    EXPECT_EQ(static_cast<ChildrenArray&>(*children).getOwner(), nullptr);
}

} // namespace
