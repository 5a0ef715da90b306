#include "libs/scripting_ui/ContainerProperties.h"

#include "libs/scripting_ui/LayoutManager.h"

#include "LayoutFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using fixture::LayoutElement;
using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using namespace Velt;

/// Platform defaults that differ by axis, so that a default taken from the wrong one shows.
class DefaultServices : public fixture::ScreenServices {
public:
    void getDefaultAlignment(ElementBase&, String& alignment) const override { alignment = String(u"left"); }
    void getDefaultOrientation(ElementBase&, String& orientation) const override { orientation = String(u"row"); }
    void getDefaultMargins(ElementBase&, std::uint32_t& left, std::uint32_t& top, std::uint32_t& right,
                           std::uint32_t& bottom) const override
    {
        left = 10;
        top = 20;
        right = 30;
        bottom = 40;
    }
    void getDefaultSpacing(ElementBase&, std::uint32_t& row, std::uint32_t& other) const override
    {
        row = 6;
        other = 8;
    }
};

class ContainerPropertiesTest : public fixture::LayoutTest {
protected:
    int add(ElementBase& container, const Array& args, Variant& made, JqCore::Error* error = nullptr)
    {
        return container.call(kVeProperty_Add, args, made, error);
    }
    int remove(ElementBase& container, const Variant& target)
    {
        Variant result;
        return container.call(kVeProperty_Remove, Array{target}, result);
    }
};

TEST_F(ContainerPropertiesTest, AddMakesAChildOfTheTypeBeforeTheResourceBlock)
{
    Variant made;
    ASSERT_EQ(add(*window, Array{Variant(u"button{text:'OK'}")}, made), 0);
    ElementBase* button = ElementBase::from(made);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getClassName(), String(u"Button"));
    EXPECT_EQ(button->getParent(), window.get());
    Variant text;
    button->get(kVeProperty_Text, text);
    EXPECT_EQ(text.getString(), String(u"OK"));

    // A block with no type before it is all type, and no such type is registered.
    JqCore::Error error;
    EXPECT_EQ(add(*window, Array{Variant(u"{text:'OK'}")}, made, &error), ErrorCode::kUnknownElementType);
    EXPECT_EQ(add(*window, Array(), made), ErrorCode::kElementTypeRequired);
    EXPECT_EQ(window->getChildren().getLength(), 1u);
}

TEST_F(ContainerPropertiesTest, AddPutsTheBoundsOnceTheChildExistsAndAFailedAddLeavesNothing)
{
    Variant made;
    const Variant bounds(Array{Variant(1), Variant(2), Variant(31), Variant(22)});
    ASSERT_EQ(add(*window, Array{Variant(u"edittext"), bounds, Variant(u"initial")}, made), 0);
    auto* edit = static_cast<LayoutElement*>(ElementBase::from(made));
    EXPECT_EQ(edit->read<Point>(kVeProperty_Location)->x(), 1);
    EXPECT_EQ(edit->read<Dimension>(kVeProperty_Size)->width(), 30);

    EXPECT_EQ(add(*window, Array{Variant(u"button"), Variant(true)}, made), JqCore::ErrorCode::kObjectExpected);
    EXPECT_EQ(add(*window, Array{Variant(u"button {text: 'OK'")}, made), 19);
    EXPECT_EQ(window->getChildren().getLength(), 1u);

    // Only containers take children, whatever managers they carry.
    edit->addComponent(RefPtr<ContainerProperties>::make().get());
    EXPECT_EQ(add(*edit, Array{Variant(u"button")}, made), 1);
}

TEST_F(ContainerPropertiesTest, RemoveTakesAnIndexAChildOrAName)
{
    LayoutElement* other = window->add(String(u"group"));
    LayoutElement* stranger = other->add(String(u"button"));
    LayoutElement* container = window->add(String(u"group"));
    for (int i = 0; i < 3; ++i)
        container->add(String(u"button"));

    EXPECT_EQ(remove(*container, Variant(5)), JqCore::ErrorCode::kOutOfRange);
    EXPECT_EQ(remove(*container, Variant(-1)), JqCore::ErrorCode::kOutOfRange);
    EXPECT_EQ(remove(*container, Variant(static_cast<JqCore::LiveObject*>(stranger))), 19);
    EXPECT_EQ(container->getChildren().getLength(), 3u);
    EXPECT_EQ(other->getChildren().getLength(), 1u);

    ASSERT_EQ(remove(*container, Variant(1)), 0);
    ElementBase* last = container->childAt(1);
    ASSERT_EQ(remove(*container, Variant(static_cast<JqCore::LiveObject*>(last))), 0);
    EXPECT_EQ(container->getChildren().getLength(), 1u);

    Variant none;
    EXPECT_EQ(container->call(kVeProperty_Remove, Array(), none), JqCore::ErrorCode::kMissingArgument);
}

TEST_F(ContainerPropertiesTest, RemoveByNameTakesOnlyTheContainersOwnNamedChild)
{
    auto names = RefPtr<ChildnameProperties>::make();
    window->addComponent(names.get());
    LayoutElement* ok = window->add(String(u"button"));
    ok->set(kVeProperty_Name, Variant(u"ok"));
    LayoutElement* group = window->add(String(u"group"));
    group->add(String(u"button"))->set(kVeProperty_Name, Variant(u"inner"));

    Variant found;
    ASSERT_EQ(window->get(String(u"ok"), found), 0);
    EXPECT_EQ(found.getLiveObject(), static_cast<JqCore::LiveObject*>(ok));

    // A name that reads as no object removes nothing; a name nothing answers is refused.
    EXPECT_EQ(remove(*window, Variant(u"text")), 0);
    EXPECT_EQ(remove(*window, Variant(u"nothing")), 19);
    EXPECT_EQ(window->getChildren().getLength(), 2u);
    ASSERT_EQ(remove(*window, Variant(u"ok")), 0);
    EXPECT_EQ(window->getChildren().getLength(), 1u);
    EXPECT_NE(window->get(String(u"ok"), found), 0);
}

TEST_F(ContainerPropertiesTest, NamedChildrenAreReplacedByNameAndForgottenWhenRemoved)
{
    auto names = RefPtr<ChildnameProperties>::make();
    window->addComponent(names.get());
    LayoutElement* first = window->add(String(u"button"));
    LayoutElement* second = window->add(String(u"button"));
    Variant result;
    const auto nameOf = [](LayoutElement* element) {
        return Array{Variant(u"field"), Variant(static_cast<JqCore::LiveObject*>(element))};
    };
    ASSERT_EQ(window->call(kVeProperty_AddNamedChild, nameOf(first), result), 0);
    ASSERT_EQ(window->call(kVeProperty_AddNamedChild, nameOf(second), result), 0);
    Variant field;
    ASSERT_EQ(window->get(String(u"field"), field), 0);
    EXPECT_EQ(field.getLiveObject(), static_cast<JqCore::LiveObject*>(second));

    EXPECT_EQ(window->call(kVeProperty_RemoveNamedChild, Array{Variant(u"field")}, result), 0);
    EXPECT_NE(window->get(String(u"field"), field), 0);
    EXPECT_EQ(window->call(kVeProperty_RemoveNamedChild, Array{Variant(u"never")}, result), 24);
}

TEST_F(ContainerPropertiesTest, SettingsAreConvertedWhenStoredAndRefusedWhenTheyCannotBe)
{
    LayoutElement* container = window->add(String(u"group"));
    ASSERT_EQ(container->set(kVeProperty_AlignChildren, Variant(Array{Variant(u"left"), Variant(3)})), 0);
    Variant stored;
    container->get(kVeProperty_AlignChildren, stored);
    ASSERT_TRUE(stored.isArray());
    EXPECT_EQ((*stored.getArray())[1], Variant(u"3"));

    EXPECT_EQ(container->set(kVeProperty_AlignChildren, Variant(Array{Variant(u"a"), Variant(u"b"), Variant(u"c")})),
              19);
    EXPECT_EQ(container->set(kVeProperty_Layout, Variant(5)), 21);
    EXPECT_EQ(container->set(kVeProperty_Children, Variant(5)), 2);
    ASSERT_EQ(container->set(kVeProperty_Spacing, Variant(7.9)), 0);
    container->get(kVeProperty_Spacing, stored);
    EXPECT_EQ(stored, Variant(7));

    // Every container has a manager of its own, and null takes it away.
    Variant manager;
    Variant windowManager;
    container->get(kVeProperty_Layout, manager);
    window->get(kVeProperty_Layout, windowManager);
    ASSERT_NE(manager.getLiveObject(), nullptr);
    EXPECT_NE(manager.getLiveObject(), windowManager.getLiveObject());
    EXPECT_EQ(manager.getLiveObject()->getClassName(), String(u"AutoLayoutManager"));
    ASSERT_EQ(container->set(kVeProperty_Layout, Variant::null()), 0);
    EXPECT_EQ(invokeLayout(*container, nullptr), 0);
}

class ContainerDefaultsTest : public ContainerPropertiesTest {
protected:
    Velt::PlatformServices& platform() override { return defaults_; }
    DefaultServices defaults_;
};

TEST_F(ContainerDefaultsTest, UnsetSettingsAnswerThePlatformsDefaultsWithoutStoringThem)
{
    LayoutElement* container = window->add(String(u"group"));
    Variant value;
    container->get(kVeProperty_AlignChildren, value);
    EXPECT_EQ(value, Variant(u"left"));
    container->get(kVeProperty_Spacing, value);
    EXPECT_EQ(value, Variant(6));
    container->set(kVeProperty_Orientation, Variant(u"Column"));
    container->get(kVeProperty_Spacing, value);
    EXPECT_EQ(value, Variant(8));
    EXPECT_FALSE(container->isPropertySet(kVeProperty_Spacing));

    const auto* margins = container->read<Margins>(kVeProperty_Margins);
    ASSERT_NE(margins, nullptr);
    EXPECT_EQ(margins->bottom(), 40);
}

TEST_F(ContainerPropertiesTest, ChangingAFieldOfTheMarginsStoresThemAnew)
{
    LayoutElement* container = window->add(String(u"group"));
    container->set(kVeProperty_Margins, Variant(Array{Variant(1), Variant(2), Variant(3), Variant(4)}));
    auto* margins = container->read<Margins>(kVeProperty_Margins);
    ASSERT_NE(margins, nullptr);
    const auto before = margins->getObjectID();
    ASSERT_EQ(margins->put(String(u"left"), Variant(9)), 0);

    const auto* stored = container->read<Margins>(kVeProperty_Margins);
    EXPECT_EQ(stored->left(), 9);
    EXPECT_EQ(stored->getObjectID(), before + 1);
}

} // namespace
