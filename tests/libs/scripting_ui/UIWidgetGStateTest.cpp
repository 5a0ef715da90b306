#include "libs/scripting_ui/UIWidgetGState.h"

#include "DrawingFixture.h"
#include "ElementFixture.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using fixture::RecordingWidget;
using fixture::TestElement;
using JqCore::RefPtr;
using JqCore::String;
using Velt::ColorSpec;
using Velt::Rgba;

/// Theme colour n is grey n/10.
class TestGState : public Velt::UIWidgetGState {
public:
    using UIWidgetGState::UIWidgetGState;
    void resolveBackgroundColor(std::int32_t index, Rgba& rgba) override
    {
        rgba = {float(index) / 10, float(index) / 10, float(index) / 10, 1};
    }
    void resolveForegroundColor(std::int32_t index, Rgba& rgba) override { resolveBackgroundColor(index, rgba); }
};

class StateWidget : public RecordingWidget {
public:
    explicit StateWidget(Velt::ElementBase* element)
        : RecordingWidget(element)
        , state(this)
    {
    }
    Velt::UIWidgetGState* getGState() override { return &state; }
    TestGState state;
};

using fixture::TestBrush;
using fixture::TestFont;

/// A window, a group in it and a button in the group, each with a widget of its own state.
class UIWidgetGStateTest : public fixture::ElementTest {
protected:
    void SetUp() override
    {
        ElementTest::SetUp();
        window = makeWindow();
        group = RefPtr<TestElement>::adopt(new TestElement(String(u"Group"), String(u"group"), String(),
                                                           Velt::ElementKind::kContainer, window.get(), &log));
        button = RefPtr<TestElement>::adopt(
            new TestElement(String(u"Button"), String(u"button"), String(), 0, group.get(), &log));
        for (auto* element : {window.get(), group.get(), button.get()})
            element->attachWidget(new StateWidget(element));
    }
    void TearDown() override
    {
        button = group = window = nullptr;
        ElementTest::TearDown();
    }

    static TestGState& stateOf(TestElement& element) { return static_cast<StateWidget*>(element.getWidget())->state; }

    RefPtr<TestElement> window;
    RefPtr<TestElement> group;
    RefPtr<TestElement> button;
};

TEST_F(UIWidgetGStateTest, BrushesComeFromTheNearestAncestorThatHasOne)
{
    auto brush = RefPtr<TestBrush>::make(Rgba{1, 0, 0, 1});
    stateOf(*window).setBackgroundBrush(brush.get(), true);
    EXPECT_EQ(stateOf(*button).getBackgroundBrush(true), brush.get());
    EXPECT_EQ(stateOf(*button).getBackgroundBrush(false), nullptr); // the disabled look has none
    EXPECT_EQ(brush->getRefCount(), 2);                             // the state holds one

    stateOf(*group).setInheritance(false, true);
    EXPECT_EQ(stateOf(*button).getBackgroundBrush(true), nullptr);
    stateOf(*window).setBackgroundBrush(nullptr, true);
    EXPECT_EQ(brush->getRefCount(), 1);
}

TEST_F(UIWidgetGStateTest, ColoursComeFromTheBrushOrTheThemeIndex)
{
    auto themed = RefPtr<TestBrush>::make(std::int32_t(4));
    auto& state = stateOf(*button);
    state.setBackgroundBrush(themed.get(), true);
    ColorSpec spec;
    EXPECT_TRUE(state.getBackgroundColor(true, spec));
    EXPECT_TRUE(spec.set);
    EXPECT_EQ(spec.index, 4);
    EXPECT_EQ(spec.rgba, (Rgba{0.4f, 0.4f, 0.4f, 1}));

    // An inherited brush of its own colour: not the state's own, and no theme index.
    auto red = RefPtr<TestBrush>::make(Rgba{1, 0, 0, 1});
    stateOf(*window).setBackgroundBrush(red.get(), false);
    ColorSpec disabled;
    EXPECT_FALSE(state.getBackgroundColor(false, disabled));
    EXPECT_EQ(disabled.rgba, (Rgba{1, 0, 0, 1}));
    EXPECT_EQ(disabled.index, state.getNoColorIndex());

    ColorSpec parent;
    EXPECT_TRUE(stateOf(*group).getParentBackgroundColor(false, parent));
    EXPECT_EQ(parent.rgba, (Rgba{1, 0, 0, 1}));
}

TEST_F(UIWidgetGStateTest, AnIndexOfNoColourClimbsToTheNearestAncestorWithOne)
{
    stateOf(*window).setForegroundColorIndices(3, 5);
    stateOf(*group).setForegroundColorIndices(0, 6);
    EXPECT_EQ(stateOf(*button).getForegroundColorIndex(true), 3);
    EXPECT_EQ(stateOf(*button).getForegroundColorIndex(false), 6);
    ColorSpec spec;
    EXPECT_FALSE(stateOf(*button).getForegroundColor(true, spec));
    EXPECT_EQ(spec.index, 3);
    EXPECT_EQ(spec.rgba, (Rgba{0.3f, 0.3f, 0.3f, 1}));

    stateOf(*button).setInheritance(true, false);
    EXPECT_EQ(stateOf(*button).getForegroundColorIndex(true), 0);
}

TEST_F(UIWidgetGStateTest, AFrontStateAnswersTheFontSetThroughIt)
{
    // The button's widget is put in front of a back end with a state of its own.
    auto* back = new StateWidget(button.get());
    auto* front = static_cast<StateWidget*>(button->getWidget());
    back->attachTo(front);
    ASSERT_EQ(stateOf(*button).getBackEnd(), &back->state);

    auto font = RefPtr<TestFont>::make();
    stateOf(*button).setFont(font.get());
    EXPECT_EQ(back->state.getFont(), font.get());
    EXPECT_EQ(stateOf(*button).getFont(), font.get());
    String family;
    EXPECT_EQ(stateOf(*button).getFontFamily(family), String(u"Serif"));
    EXPECT_EQ(stateOf(*button).getFontSize(), 12);
}

TEST(DummyWidgetGStateTest, TheSharedStateInheritsNothingAndLeavesColoursAlone)
{
    Velt::UIWidget first(nullptr);
    Velt::UIWidget second(nullptr);
    ASSERT_EQ(first.getGState(), &Velt::DummyWidgetGState::instance());
    EXPECT_EQ(second.getGState(), first.getGState());

    ColorSpec spec;
    spec.rgba = {0.25f, 0.5f, 0.75f, 1};
    EXPECT_FALSE(first.getGState()->getBackgroundColor(true, spec));
    EXPECT_TRUE(spec.set);
    EXPECT_EQ(spec.rgba, (Rgba{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(first.getGState()->getParentState(), nullptr);
}

TEST(AdjustBrightnessTest, Channels)
{
    struct Case {
        std::array<float, 4> in;
        float amount;
        std::array<float, 4> out;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 0.3f}, 0.2f, {0.6f, 0.6f, 0.6f, 1}},       // grey
        {{1, 0, 0, 1}, 0.5f, {1, 0.5f, 0.5f, 1}},                      // a pair at 0 takes the amount
        {{0.2f, 0.4f, 0.6f, 0.5f}, 0, {0.2f, 0.4f, 0.6f, 0.5f}},       // unchanged
        {{1, 1, 0.5f, 1}, -0.2f, {0.8f, 0.8f, 0.5f, 1}},               // a pair at 1 darkens below 1
        {{1, 1, 0.5f, 1}, 0.5f, {1, 1, 0.75f, 1}},                     // ... and brightens the odd one
        {{0.4f, 0.2f, 0.4f, 1}, 0.5f, {0.6f, 0.2f, 0.6f, 1}},          // red = blue
        {{0.2f, 0.3f, 0.4f, 0.5f}, 0.5f, {0.3f, 0.45f, 0.6f, 1}},      // all differ, within 1
        {{0.9f, 0.3f, 0.4f, 0.5f}, 0.4f, {0.99f, 0.33f, 0.44f, 0.5f}}, // scaled back in steps
        {{2, 3, 4, 1}, -0.5f, {0.5f, 0.75f, 1, 1}},                    // darkened from above 1, it ends within 1
    };
    for (const auto& c : cases) {
        std::array<float, 4> out{};
        Velt::adjustBrightness(c.in.data(), out.data(), c.amount);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(out[i], c.out[i], 1e-5) << c.in[0] << "," << c.in[1] << "," << c.in[2] << " by " << c.amount;
    }
}

} // namespace
