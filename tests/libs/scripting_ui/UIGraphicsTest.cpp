#include "libs/scripting_ui/UIGraphics.h"

#include "libs/scripting_ui/UIWidgetGState.h"

#include "DrawingFixture.h"
#include "ElementFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using fixture::DrawingWorld;
using fixture::RecordingDrawing;
using fixture::TestElement;
using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace Kind = Velt::ElementKind;

class PlainGState : public Velt::UIWidgetGState {
public:
    using UIWidgetGState::UIWidgetGState;
    void resolveBackgroundColor(std::int32_t, Velt::Rgba&) override { }
    void resolveForegroundColor(std::int32_t, Velt::Rgba&) override { }
};

/// A widget with a state of its own that draws through a recording drawing interface, unless told it has none.
class DrawingWidget : public fixture::RecordingWidget {
public:
    explicit DrawingWidget(Velt::ElementBase* element)
        : RecordingWidget(element)
        , state(this)
    {
    }
    Velt::UIWidgetGState* getGState() override { return &state; }
    void* getInterface(int kind) override
    {
        return kind == Velt::UIWidgetDrawingInterface::kKind && drawable ? &drawing : UIWidget::getInterface(kind);
    }
    PlainGState state;
    RecordingDrawing drawing;
    bool drawable = true;
};

/// An element whose onDraw callback is a function of the test.
class DrawingElement : public TestElement {
public:
    using TestElement::TestElement;
    int invokeHandler(const String& name, const Array& args, Variant& result, JqCore::Error* error) override
    {
        if (name != String(u"onDraw") || !onDraw)
            return TestElement::invokeHandler(name, args, result, error);
        onDraw(*args[0].getLiveObject());
        return 0;
    }
    std::function<void(JqCore::LiveObject& state)> onDraw;
};

class UIGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        group = RefPtr<DrawingElement>::adopt(new DrawingElement(String(u"Group"), String(u"group"), String(),
                                                                 Kind::kContainer | Kind::kGraphics | Kind::kFramed,
                                                                 nullptr, &log));
        view = RefPtr<DrawingElement>::adopt(new DrawingElement(String(u"Custom"), String(u"customView"), String(),
                                                                Kind::kGraphics | Kind::kFramed, group.get(), &log));
        group->insertChild(view.get(), -1);
        view->addRef();
        for (auto* element : {group.get(), view.get()})
            element->attachWidget(new DrawingWidget(element));
    }
    void TearDown() override
    {
        if (view)
            view->deleteWidget();
        group->deleteWidget();
    }

    static Velt::UIGraphics& graphicsOf(Velt::ElementBase& element)
    {
        Variant graphics;
        element.getProperty(Velt::kVeProperty_Graphics, graphics);
        return *static_cast<Velt::UIGraphics*>(graphics.getLiveObject()->getAs(Velt::UIGraphics::kTag));
    }
    static DrawingWidget& widgetOf(Velt::ElementBase& element)
    {
        return *static_cast<DrawingWidget*>(element.getWidget());
    }
    int call(const char16_t* method, const Array& args, Variant* result = nullptr)
    {
        Variant ignored;
        return graphicsOf(*view).call(String(method), args, result ? *result : ignored);
    }
    int draw()
    {
        return graphicsOf(*view).draw(false, false, false, false, false, Velt::KeyModifierState(Velt::kModifierAlt),
                                      Velt::KeyModeState());
    }
    Variant brush(std::initializer_list<double> rgb)
    {
        Array color;
        for (const double c : rgb)
            color.add(Variant(c));
        Variant made;
        EXPECT_EQ(call(u"newBrush", Array{Variant(0), Variant(std::move(color))}, &made), 0);
        return made;
    }

    DrawingWorld world;
    std::vector<std::string> log;
    RefPtr<DrawingElement> group;
    RefPtr<DrawingElement> view;
};

TEST_F(UIGraphicsTest, PathsRecordMovesLinesAndClosings)
{
    EXPECT_EQ(call(u"lineTo", Array{Variant(1), Variant(1)}), 32);
    Variant point;
    EXPECT_EQ(call(u"moveTo", Array{Variant(10), Variant(10)}), 0);
    EXPECT_EQ(call(u"lineTo", Array{Variant(20), Variant(20)}, &point), 0);
    EXPECT_EQ(point.getPoint(), (JqCore::Point{20, 20}));
    EXPECT_EQ(graphicsOf(*view).get(String(u"currentPoint"), point), 0);
    EXPECT_EQ(point.getPoint(), (JqCore::Point{20, 20}));

    // A copy read now keeps its elements when the current path changes.
    Variant copy;
    EXPECT_EQ(graphicsOf(*view).get(String(u"currentPath"), copy), 0);
    Variant again;
    EXPECT_EQ(graphicsOf(*view).get(String(u"currentPath"), again), 0);
    EXPECT_NE(copy.getLiveObject(), again.getLiveObject());

    // A rectangle leaves no current point; closing leaves one at (0, 0).
    EXPECT_EQ(call(u"rectPath", Array{Variant(0), Variant(0), Variant(10), Variant(5)}), 0);
    EXPECT_EQ(call(u"lineTo", Array{Variant(1), Variant(1)}), 32);
    EXPECT_EQ(graphicsOf(*view).get(String(u"currentPoint"), point), 2);
    EXPECT_EQ(call(u"moveTo", Array{Variant(3), Variant(3)}), 0);
    EXPECT_EQ(call(u"lineTo", Array{Variant(5), Variant(5)}), 0);
    EXPECT_EQ(call(u"closePath", Array{}), 0);
    EXPECT_EQ(graphicsOf(*view).get(String(u"currentPoint"), point), 0);
    EXPECT_EQ(point.getPoint(), (JqCore::Point{0, 0}));
    EXPECT_EQ(call(u"lineTo", Array{Variant(7), Variant(7)}), 0);

    const auto* first = static_cast<Velt::UIPath*>(copy.getLiveObject()->getAs(Velt::UIPath::kTag));
    EXPECT_EQ(first->getElements().getLength(), 2u);
    EXPECT_EQ(graphicsOf(*view).path().getElements().getLength(), 8u); // the rectangle closed the line first
    EXPECT_EQ(call(u"moveTo", Array{Variant(u"x"), Variant(1)}), 19);
}

TEST_F(UIGraphicsTest, DrawingWorksOnlyWhileOnDrawRuns)
{
    const Variant red = brush({1, 0, 0});
    EXPECT_EQ(call(u"fillPath", Array{red}), 32);
    bool altIsOpt = false;
    view->onDraw = [&](JqCore::LiveObject& state) {
        Variant alt;
        Variant opt;
        state.get(String(u"altKeyPressed"), alt);
        state.get(String(u"optKeyPressed"), opt);
        altIsOpt = alt.getBool() && opt.getBool();
        EXPECT_EQ(call(u"moveTo", Array{Variant(10), Variant(10)}), 0);
        EXPECT_EQ(call(u"lineTo", Array{Variant(20), Variant(20)}), 0);
        EXPECT_EQ(call(u"fillPath", Array{red}), 0);
        EXPECT_EQ(call(u"fillPath", Array{Variant(u"red")}), 47);
        EXPECT_EQ(call(u"drawFocusRing", Array{Variant(1), Variant(2), Variant(3), Variant(4)}), 0);
    };
    // A path built before the drawing is not drawn.
    EXPECT_EQ(call(u"moveTo", Array{Variant(0), Variant(0)}), 0);
    EXPECT_EQ(draw(), 0);
    EXPECT_TRUE(altIsOpt);
    const std::vector<std::string> expected{"begin", "fill move 10 10 line 20 20 | 1 0 0 1", "focus 1 2 4 6", "end"};
    EXPECT_EQ(widgetOf(*view).drawing.calls, expected);
    EXPECT_EQ(graphicsOf(*view).path().getElements().getLength(), 0u);
    EXPECT_EQ(graphicsOf(*view).getDrawingDepth(), 0);

    widgetOf(*view).drawable = false;
    EXPECT_THROW(draw(), Velt::RuntimeError);
}

TEST_F(UIGraphicsTest, ColoursComeFromTheNearestAncestorThatSetsThem)
{
    Variant value;
    EXPECT_EQ(graphicsOf(*view).get(String(u"backgroundColor"), value), 0);
    EXPECT_TRUE(value.isUndefined());

    const Variant red = brush({1, 0, 0});
    ASSERT_EQ(graphicsOf(*group).put(String(u"backgroundColor"), red), 0);
    EXPECT_EQ(graphicsOf(*view).get(String(u"backgroundColor"), value), 0);
    EXPECT_EQ(value.getLiveObject(), red.getLiveObject());

    // An element that is not framed takes no background.
    view->setKindFlags(Kind::kGraphics);
    JqCore::Error error;
    EXPECT_EQ(graphicsOf(*view).put(String(u"backgroundColor"), red, &error), 515);
    view->setKindFlags(Kind::kGraphics | Kind::kFramed);
}

TEST_F(UIGraphicsTest, ANullBackgroundTakesTheMostSpecificDefaultBrush)
{
    world.global->setDefaultValue(String(u"brush"), String(u"Custom.background"), Variant(4));
    ASSERT_EQ(graphicsOf(*view).put(String(u"backgroundColor"), Variant::null()), 0);
    Velt::UIBrush* themed = widgetOf(*view).state.getBackgroundBrush(true);
    ASSERT_NE(themed, nullptr);
    EXPECT_EQ(themed->getTheme(), String(u"Custom.background"));

    world.global->setDefaultValue(String(u"brush"), String(u"Custom.customView.background"), Variant(5));
    ASSERT_EQ(graphicsOf(*view).put(String(u"backgroundColor"), Variant::null()), 0);
    EXPECT_EQ(widgetOf(*view).state.getBackgroundBrush(true)->getTheme(), String(u"Custom.customView.background"));

    // The group finds neither key and loses its brush; the name alone does not count.
    world.global->setDefaultValue(String(u"brush"), String(u"background"), Variant(6));
    ASSERT_EQ(graphicsOf(*group).put(String(u"backgroundColor"), brush({0, 0, 1})), 0);
    ASSERT_EQ(graphicsOf(*group).put(String(u"backgroundColor"), Variant::null()), 0);
    EXPECT_EQ(widgetOf(*group).state.getBackgroundBrush(true), nullptr);
}

TEST_F(UIGraphicsTest, TextIsMeasuredAndDrawnInTheElementsFont)
{
    ASSERT_EQ(graphicsOf(*view).put(String(u"font"), Variant(u"Serif:9")), 0);
    Variant size;
    ASSERT_EQ(call(u"measureString", Array{Variant(u"Hello")}, &size), 0);
    EXPECT_EQ(size.getLiveObject()->toString(), String(u"30,10"));
    ASSERT_EQ(call(u"measureString", Array{Variant(u"Hello"), Variant(), Variant(20)}, &size), 0);
    EXPECT_EQ(size.getLiveObject()->toString(), String(u"20,20"));
    EXPECT_EQ(graphicsOf(*view).put(String(u"font"), Variant(true)), 19);

    Variant pen;
    ASSERT_EQ(call(u"newPen", Array{Variant(0), Variant(Array{Variant(0), Variant(0), Variant(0)}), Variant(1)}, &pen),
              0);
    view->onDraw = [&](JqCore::LiveObject&) {
        EXPECT_EQ(call(u"drawString", Array{Variant(u"Hi"), pen, Variant(3), Variant(4)}), 0);
    };
    EXPECT_EQ(draw(), 0);
    EXPECT_EQ(widgetOf(*view).drawing.calls[1], "text Hi 3 4 Serif");
}

} // namespace

namespace {

TEST_F(UIGraphicsTest, AGraphicsObjectKeptAfterItsElementWentRefusesWithoutHarm)
{
    const RefPtr<JqCore::LiveObject> kept(&graphicsOf(*view));
    group->removeChild(view.get());
    view->deleteWidget();
    view = nullptr;
    log.clear();
    Variant point;
    // Its path is its own; what needs the element answers that there is none.
    EXPECT_EQ(kept->call(String(u"moveTo"), Array{Variant(1), Variant(2)}, point), 0);
    EXPECT_EQ(kept->call(String(u"measureString"), Array{Variant(u"x")}, point), -33);
    EXPECT_EQ(kept->get(String(u"backgroundColor"), point), -33);
}

} // namespace
