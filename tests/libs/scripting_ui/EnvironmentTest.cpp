#include "libs/scripting_ui/Environment.h"

#include "platform/jq/Error.h"

#include "FactoryFixture.h"

#include <gtest/gtest.h>

namespace {

using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

/// Reports whatever key state the test sets, and right-to-left text.
class KeyServices : public fixture::ScreenServices {
public:
    void getKeyboardState(Velt::KeyState& state) const override { state = current; }
    int getDefaultTextDirection() const override { return 1; }
    Velt::KeyState current;
};

class EnvironmentTest : public ::testing::Test {
protected:
    KeyServices services;
    fixture::BareFactory factory{nullptr, &services, 0};
    RefPtr<Velt::VeltEnvironmentProperties> component = RefPtr<Velt::VeltEnvironmentProperties>::make();
    JqCore::LiveObject global;

    RefPtr<JqCore::LiveObject> readEnvironment()
    {
        Variant out;
        EXPECT_EQ(component->get(global, Velt::kVeltEnvironment, out, nullptr), 0);
        return RefPtr<JqCore::LiveObject>(out.getLiveObject());
    }
    RefPtr<JqCore::LiveObject> readKeyboardState()
    {
        Variant out;
        EXPECT_EQ(readEnvironment()->get(String(u"keyboardState"), out), 0);
        return RefPtr<JqCore::LiveObject>(out.getLiveObject());
    }
};

TEST_F(EnvironmentTest, EachKeyboardStateIsASnapshotOfItsOwnMoment)
{
    services.current = Velt::KeyState('A', u'a', Velt::kModifierShift, 0, 0, 0);
    const auto first = readKeyboardState();
    services.current = Velt::KeyState('A', u'a', Velt::kModifierShift | Velt::kModifierCtrl, 0, 0, 0);
    const auto second = readKeyboardState();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());

    Variant value;
    ASSERT_EQ(first->get(String(u"ctrlKey"), value), 0);
    EXPECT_FALSE(value.getBool());
    ASSERT_EQ(second->get(String(u"ctrlKey"), value), 0);
    EXPECT_TRUE(value.getBool());
    ASSERT_EQ(second->get(String(u"shiftKey"), value), 0);
    EXPECT_TRUE(value.getBool());
    ASSERT_EQ(second->get(String(u"altKey"), value), 0);
    EXPECT_FALSE(value.getBool());
    ASSERT_EQ(second->get(String(u"keyName"), value), 0);
    EXPECT_EQ(value.getString(), String(u"A"));
    EXPECT_EQ(first->getClassName(), String(u"KeyboardState"));
}

TEST_F(EnvironmentTest, NoKeyLeavesKeyNameUndefined)
{
    Variant value;
    ASSERT_EQ(readKeyboardState()->get(String(u"keyName"), value), 0);
    EXPECT_TRUE(value.isUndefined());
}

TEST_F(EnvironmentTest, TextDirectionComesFromThePlatformAndOtherIdsAreRefused)
{
    const auto environment = readEnvironment();
    Variant value;
    ASSERT_EQ(environment->get(String(u"textDirection"), value), 0);
    EXPECT_EQ(value.getInteger(), 1);
    JqCore::Error error;
    EXPECT_EQ(environment->get(7u, value, &error), JqCore::ErrorCode::kNotHandled);
    EXPECT_EQ(component->get(global, 1u, value, nullptr), JqCore::ErrorCode::kNotHandled);
}

} // namespace
