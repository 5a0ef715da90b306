/*
 * Checks how a widget gathers a location and a size into one setBounds call, what it answers
 * without a back end, and how a front widget and its back end share calls and lifetime. A front
 * passes its calls to the attached back end and reaches the element through it, so the tests look
 * at both ends after a step. The last tests use state shared by the whole process: the unit scale
 * record and the menu system widget. They must leave both as they found them, because other tests
 * read the same state.
 */
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UnitScaling.h"

#include "ElementFixture.h"
#include "FactoryFixture.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using fixture::RecordingWidget;
using JqCore::Rect;
using JqCore::String;

// Turns a thrown RuntimeError into its code so that a refusal can be compared like a value. The
// answer 0 means that nothing was thrown; an exception of another type passes through and fails
// the test.
int RefusalOf(auto call)
{
    try {
        call();
    } catch (const Velt::RuntimeError& error) {
        return error.code();
    }
    return 0;
}

TEST(UIWidgetTest, LocationAndSizeReachTheWidgetAsOneSetBounds)
{
    RecordingWidget widget(nullptr);
    widget.setLocation(10, 20);
    EXPECT_TRUE(widget.setBoundsCalls.empty());
    widget.setSize(100, 50);
    ASSERT_EQ(widget.setBoundsCalls.size(), 1u);
    // A Rect holds left, top, right and bottom, not a width and height: 10 + 100 gives 110 and 20
    // + 50 gives 70.
    EXPECT_EQ(widget.setBoundsCalls[0], (Rect{10, 20, 110, 70}));

    // The same location or size again is no change; a new size keeps the location.
    widget.setLocation(10, 20);
    widget.setSize(100, 50);
    EXPECT_EQ(widget.setBoundsCalls.size(), 1u);
    widget.setSize(30, 40);
    ASSERT_EQ(widget.setBoundsCalls.size(), 2u);
    EXPECT_EQ(widget.setBoundsCalls[1], (Rect{10, 20, 40, 60}));
}

TEST(UIWidgetTest, ASizeBeforeAnyLocationWaitsForTheLocation)
{
    RecordingWidget widget(nullptr);
    widget.setSize(100, 50);
    EXPECT_TRUE(widget.setBoundsCalls.empty());
    widget.setLocation(-5, 7);
    ASSERT_EQ(widget.setBoundsCalls.size(), 1u);
    EXPECT_EQ(widget.setBoundsCalls[0], (Rect{-5, 7, 95, 57}));

    std::int32_t x = 0, y = 0;
    std::uint32_t width = 0, height = 0;
    widget.getLocation(x, y);
    widget.getSize(width, height);
    EXPECT_EQ((std::array{x, y}), (std::array{-5, 7}));
    EXPECT_EQ((std::array{width, height}), (std::array{100u, 50u}));
}

TEST(UIWidgetTest, DefaultsWithoutBackEndRefuseWithMinus36)
{
    Velt::UIWidget widget(nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> refusals = {
        {"setBounds", [&] { widget.setBounds(Rect{}); }},
        {"getPreferredSize",
         [&] {
             // The two numbers may stay unset because the call is expected to throw and nobody
             // reads them afterwards.
             std::uint32_t w, h;
             widget.getPreferredSize(w, h);
         }},
        {"isVisible", [&] { (void)widget.isVisible(); }},
        {"setText", [&] { widget.setText(String(u"x")); }},
        {"notify(onChange)", [&] { widget.notify(String(u"onChange")); }},
        {"getValues",
         [&] {
             double v, lo, hi;
             widget.getValues(v, lo, hi);
         }},
    };
    for (const auto& [what, call] : refusals)
        EXPECT_EQ(RefusalOf(call), JqCore::ErrorCode::kRefused) << what;

    // Neutral answers and values kept in the widget itself.
    std::uint32_t w = 1, h = 1;
    // Both numbers start at 1, so a sum of 0 shows that the call wrote to each of them.
    widget.getMinimumSize(w, h);
    EXPECT_EQ(w + h, 0u);
    EXPECT_EQ(widget.getNativeObject(), nullptr);
    widget.setTitleLayout(nullptr);
    widget.setLayoutLeftToRight(false);
    EXPECT_FALSE(widget.isLayoutLeftToRight());
    // Text direction is kept apart from layout direction: switching the layout to right-to-left
    // leaves the text left-to-right.
    EXPECT_TRUE(widget.isTextLeftToRight());
    EXPECT_TRUE(widget.isValid());
    widget.invalidate();
    EXPECT_FALSE(widget.isValid());
}

TEST(UIWidgetTest, NoCapabilityInterfacesWithoutBackEnd)
{
    Velt::UIWidget widget(nullptr);
    for (int kind = 0; kind <= 8; ++kind) {
        EXPECT_EQ(widget.getInterface(kind), nullptr) << kind;
        // The plain query answers null, while requireWidgetInterface turns the same absence into
        // an exception with a code.
        EXPECT_EQ(RefusalOf([&] { (void)Velt::requireWidgetInterface(widget, kind); }),
                  JqCore::ErrorCode::kMissingObject)
            << kind;
    }
}

class FrontWidget : public Velt::UIWidget {
public:
    using UIWidget::UIWidget;
};

TEST(UIWidgetTest, AFrontForwardsToItsBackEndAndOwnsIt)
{
    std::vector<std::string> log;
    auto element = JqCore::RefPtr<fixture::TestElement>::adopt(
        new fixture::TestElement(String(u"Test"), String(u"button"), String(), 0, nullptr, &log));
    auto* back = element->attachRecordingWidget();
    // The front is a plain heap object because the test deletes it by hand; from attachTo on, the
    // back end goes with it and must not be deleted separately.
    auto* front = new FrontWidget(nullptr);
    back->attachTo(front);

    EXPECT_EQ(element->getWidget(), front);
    EXPECT_EQ(front->getBackEnd(), back);
    EXPECT_EQ(back->getFront(), front);
    EXPECT_TRUE(back->hasFront());
    EXPECT_EQ(front->getElement(), element.get()); // through the back end

    front->setLocation(1, 2);
    front->setSize(3, 4);
    ASSERT_EQ(back->setBoundsCalls.size(), 1u);
    EXPECT_EQ(back->setBoundsCalls[0], (Rect{1, 2, 4, 6}));

    front->invalidate();
    EXPECT_FALSE(back->isValid());
    // Invalidating the front also takes the widget away from the element, so the element no longer
    // hands out a pointer that is about to be deleted.
    EXPECT_EQ(element->getWidget(), nullptr);

    delete front;
    EXPECT_EQ(log, (std::vector<std::string>{"widget destroyed"}));
    element->attachWidget(nullptr);
}

TEST(UIWidgetTest, DestroyingTheBackEndLeavesTheFrontOnItsDefaults)
{
    auto* back = new RecordingWidget(nullptr);
    FrontWidget front(nullptr);
    back->attachTo(&front);
    // Here the order is turned round: the back end goes first and has to clear the front's link,
    // or the front's destructor would reach for a deleted object.
    delete back;
    EXPECT_EQ(front.getBackEnd(), nullptr);
    EXPECT_EQ(RefusalOf([&] { front.setBounds(Rect{}); }), JqCore::ErrorCode::kRefused);
}

TEST(UIWidgetTest, MaximumSizeIsTheScreenLess50InScriptUnits)
{
    fixture::ScreenServices services;
    fixture::BareFactory factory(nullptr, &services, 0);
    Velt::UIWidget widget(nullptr);
    std::uint32_t width = 0, height = 0;
    widget.getMaximumSize(width, height);
    EXPECT_EQ((std::array{width, height}), (std::array{1870u, 1030u}));

    auto& scale = Velt::getUnitScaleRecord();
    // The record is reached by reference, so a copy is kept and put back right after the
    // measurement.
    const auto saved = scale;
    scale.horizontal = 2.0;
    scale.vertical = 1.5;
    widget.getMaximumSize(width, height);
    scale = saved;
    // The 50 comes off before the division, and the fraction is dropped: 1870 / 2.0 = 935, and
    // 1030 / 1.5 = 686.67 becomes 686.
    EXPECT_EQ((std::array{width, height}), (std::array{935u, 686u}));
}

class MenuWidget : public Velt::UIWidgetMenu {
public:
    using UIWidgetMenu::UIWidgetMenu;
    void showPopup(void*, std::int32_t, std::int32_t, std::uint32_t) override { }
    void forEachMenuItem(ItemCallback, bool, void*, void*) override { }
};

TEST(UIWidgetTest, TheFirstMenuWidgetIsTheMenuSystemUntilNoneIsLeft)
{
    EXPECT_EQ(Velt::UIWidgetMenu::getMenuSystemWidget(), nullptr);
    auto first = std::make_unique<MenuWidget>(nullptr);
    auto second = std::make_unique<MenuWidget>(nullptr);
    EXPECT_EQ(Velt::UIWidgetMenu::getMenuSystemWidget(), first.get());
    String resolved;
    EXPECT_EQ(first->resolveMenuPath(resolved, String(u"File/Open")), String(u"File/Open"));
    EXPECT_EQ(RefusalOf([&] { (void)first->isChecked(); }), JqCore::ErrorCode::kRefused);
    // The second widget was never the menu system, so its end changes nothing for the first.
    second.reset();
    EXPECT_EQ(Velt::UIWidgetMenu::getMenuSystemWidget(), first.get());
    first.reset();
    EXPECT_EQ(Velt::UIWidgetMenu::getMenuSystemWidget(), nullptr);
}

TEST(UIWidgetTest, AMenuSystemThatGoesFirstIsNoLongerAnswered)
{
    auto first = std::make_unique<MenuWidget>(nullptr);
    auto second = std::make_unique<MenuWidget>(nullptr);
    first.reset();
    // The second widget is still alive here, yet it does not move up: the answer is null until a
    // widget is created after the others are gone.
    EXPECT_EQ(Velt::UIWidgetMenu::getMenuSystemWidget(), nullptr) << "never the widget that went";
    second.reset();
    auto next = std::make_unique<MenuWidget>(nullptr);
    EXPECT_EQ(Velt::UIWidgetMenu::getMenuSystemWidget(), next.get());
}

} // namespace
