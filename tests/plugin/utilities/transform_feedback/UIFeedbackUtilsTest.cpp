#include "plugin/utilities/transform_feedback/UIFeedbackUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class UIFeedbackUtilsTest : public testing::Test {
protected:
    ExecutionContext context;
    Utils<IUIFeedbackUtils> feedback;
};

TEST_F(UIFeedbackUtilsTest, WithTheMouseTheBoxStepsFromItsMinimumInSixteens)
{
    ASSERT_TRUE(feedback);
    ASSERT_EQ(feedback->GetMinimumFeedbackWidth(), 96u);
    struct Case {
        ZqReal text;
        uint32_t right;
    };
    for (const auto& [text, right] : {Case{0, 96}, Case{82, 96}, Case{82.9, 96}, Case{83, 112}, Case{90, 112},
                                      Case{98, 112}, Case{99, 128}, Case{400, 128}})
        EXPECT_EQ(feedback->GetFeedbackWidth(text, 14, true), right) << text;
}

TEST_F(UIFeedbackUtilsTest, TheMinimumFollowsTheLocaleAndTouch)
{
    EXPECT_EQ(UIFeedbackUtils::MinimumWidthFor(0x0100, true), 96u);
    EXPECT_EQ(UIFeedbackUtils::MinimumWidthFor(0x0001, true), 128u);
    EXPECT_EQ(UIFeedbackUtils::MinimumWidthFor(0x0001, false), 84u);
}

TEST_F(UIFeedbackUtilsTest, TheReadoutSquareTakesTheFirstPlaceRoundTheCursorThatFits)
{
    const ZqRect bounds{0, 0, 400, 300};
    struct Case {
        ZqPoint cursor;
        ZqPoint place;
    };
    for (const auto& [cursor, place] : {
             Case{{100, 150}, {150, 75}},  // above and to the right
             Case{{380, 150}, {280, 75}},  // near the right edge: above and to the left
             Case{{100, 20}, {175, 70}},   // near the top: below and to the right
             Case{{380, 20}, {255, 70}},   // near the top right corner
             Case{{390, 290}, {265, 340}}, // nowhere fits: the last place all the same
         })
        EXPECT_EQ(feedback->GetFeedbackPosition(cursor, bounds), place) << cursor.x << "," << cursor.y;
}

} // namespace

namespace {

constexpr WidgetID kAllFields[] = {FeedbackFields::kX,      FeedbackFields::kY,     FeedbackFields::kWidth,
                                   FeedbackFields::kHeight, FeedbackFields::kAngle, FeedbackFields::kScaleX,
                                   FeedbackFields::kScaleY, FeedbackFields::kLength};
constexpr std::uint32_t kGround = 0xFF2B2E33; // The readout's dark ground where no colours service answers.

/// A panel of the transform fields, all empty, and a canvas of 200 by 100 pixels to draw readouts on.
class FeedbackDrawingTest : public UIFeedbackUtilsTest {
protected:
    FeedbackDrawingTest()
        : pixels(200 * 100, 0)
    {
        auto box = lumoui::MakeRef<lumoui::controls::Box>(lumoui::controls::Box::Axis::kColumn);
        for (const WidgetID field : kAllFields) {
            auto label = lumoui::MakeRef<lumoui::controls::Label>();
            label->SetNodeId(std::to_string(ToNumber(field)));
            box->AddChild(label);
        }
        panel = WidgetFactory::MakeWidgetTree(box);
    }

    void SetField(WidgetID field, const char* text)
    {
        const auto data = Utils<IWidgetUtils>()->QueryRelatedWidget<ITextControlData>(panel.get(), field);
        ASSERT_TRUE(data);
        data->SetString(ZqString::Literal(text), false, false, false);
    }

    ErrorCode Draw(FeedbackKind kind, bool force = false, ZqPoint where = {20, 20})
    {
        std::fill(pixels.begin(), pixels.end(), 0);
        box = {};
        return feedback->DrawFeedbackCached(where, &port, kind, cache, {}, &box, &font, panel.get(), force, false);
    }

    [[nodiscard]] std::uint32_t At(int x, int y) const { return pixels[y * 200 + x]; }
    [[nodiscard]] bool Blank() const
    {
        return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p == 0; });
    }
    /// Whether a light pixel of the white text lies in the row band [top, bottom) of the box.
    [[nodiscard]] bool TextBetween(int top, int bottom) const
    {
        for (int y = top; y < bottom; ++y)
            for (int x = int(box.left); x < int(box.right); ++x)
                if (((At(x, y) >> 16) & 0xFF) > 0xA0)
                    return true;
        return false;
    }

    InterfacePtr<IControlView> panel;
    std::vector<std::uint32_t> pixels;
    lumoui::scrivet::Scrivet port{lumoui::scrivet::PixelView{pixels.data(), 200, 100, 200}};
    FeedbackFont font{.size = 10};
    FeedbackCache cache;
    ZqRect box;
};

TEST_F(FeedbackDrawingTest, TheCursorPanelIsMadeOnceAndHoldsEveryFieldTheReadoutsRead)
{
    EXPECT_TRUE(feedback->IsMouseFeedbackMode());
    panel = feedback->InitCursor();
    ASSERT_TRUE(panel);
    EXPECT_EQ(feedback->InitCursor(), panel);
    for (const WidgetID field : kAllFields)
        EXPECT_TRUE(Utils<IWidgetUtils>()->QueryRelatedWidget<ITextControlData>(panel.get(), field)) << ToNumber(field);
    // What a drag writes there is what the readout shows.
    SetField(FeedbackFields::kX, "12 pt");
    SetField(FeedbackFields::kY, "30 pt");
    EXPECT_EQ(Draw(FeedbackKind::kPosition), kSuccess);
    EXPECT_EQ(box, (ZqRect{30, 20, 116, 57}));
}

TEST_F(FeedbackDrawingTest, EachKindDrawsItsLinesInABoxBesideThePoint)
{
    SetField(FeedbackFields::kX, "12 pt");
    SetField(FeedbackFields::kY, "30 pt");
    SetField(FeedbackFields::kWidth, "100 pt");
    SetField(FeedbackFields::kHeight, "50 pt");
    SetField(FeedbackFields::kLength, "70 pt");
    SetField(FeedbackFields::kScaleX, "33.3333");
    SetField(FeedbackFields::kScaleY, "100");
    SetField(FeedbackFields::kAngle, "45°");
    struct Case {
        FeedbackKind kind;
        ZqRect box; // for the point (20, 20)
    };
    for (const auto& [kind, expected] : {
             Case{FeedbackKind::kSize, {30, 20, 116, 57}}, // 96 wide from the pointer: the minimum
             Case{FeedbackKind::kX, {30, 20, 116, 41}},
             Case{FeedbackKind::kY, {30, 20, 116, 41}},
             Case{FeedbackKind::kPosition, {30, 20, 116, 57}},
             Case{FeedbackKind::kLength, {30, 20, 116, 41}},
             Case{FeedbackKind::kScale, {30, 20, 100, 57}}, // fixed: a value of five characters or more
             Case{FeedbackKind::kAngle, {30, 20, 90, 41}},  // fixed for the mouse
             Case{FeedbackKind::kWidth, {30, 20, 116, 41}},
             Case{FeedbackKind::kHeight, {30, 20, 116, 41}},
         }) {
        SCOPED_TRACE(static_cast<int>(kind));
        cache = {};
        ASSERT_EQ(Draw(kind), kSuccess);
        EXPECT_EQ(box, expected);
        EXPECT_EQ(At(int(box.left) + 3, int(box.bottom) - 3), kGround) << "inside, below the text";
        EXPECT_EQ(At(int(box.left) - 1, int(box.top) + 5), 0u) << "left of the box";
        EXPECT_EQ(At(int(box.right) + 1, int(box.top) + 5), 0u) << "right of the box";
        EXPECT_TRUE(TextBetween(int(box.top) + 4, int(box.top) + 17)) << "the first line";
        EXPECT_EQ(TextBetween(int(box.top) + 21, int(box.top) + 33), expected.Height() > 21) << "the second line";
    }
}

TEST_F(FeedbackDrawingTest, AnUnchangedReadoutIsNotDrawnAgainUnlessForced)
{
    SetField(FeedbackFields::kX, "12 pt");
    SetField(FeedbackFields::kY, "30 pt");
    ASSERT_EQ(Draw(FeedbackKind::kPosition), kSuccess);
    EXPECT_EQ(cache.texts[FeedbackCache::kX], ZqString::Literal("12 pt"));
    EXPECT_EQ(cache.texts[FeedbackCache::kY], ZqString::Literal("30 pt"));

    EXPECT_EQ(Draw(FeedbackKind::kPosition), kFailure);
    EXPECT_TRUE(Blank());
    EXPECT_EQ(Draw(FeedbackKind::kPosition, true), kSuccess) << "forced";
    EXPECT_FALSE(Blank());

    SetField(FeedbackFields::kY, "31 pt");
    EXPECT_EQ(Draw(FeedbackKind::kPosition), kSuccess) << "one value changed";
    EXPECT_EQ(cache.texts[FeedbackCache::kY], ZqString::Literal("31 pt"));
}

TEST_F(FeedbackDrawingTest, WithoutAValueNothingIsDrawnAndTheCacheKeepsItsTexts)
{
    SetField(FeedbackFields::kX, "12 pt");
    cache.texts[FeedbackCache::kX] = ZqString::Literal("11 pt");
    EXPECT_EQ(Draw(FeedbackKind::kPosition, true), kFailure) << "no Y";
    EXPECT_TRUE(Blank());
    EXPECT_EQ(cache.texts[FeedbackCache::kX], ZqString::Literal("11 pt"));

    // Nothing keeps the state of a rotation here.
    SetField(FeedbackFields::kAngle, "45°");
    EXPECT_EQ(Draw(FeedbackKind::kRotation, true), kFailure);
    EXPECT_TRUE(Blank());

    // A forced length readout without a length keeps its place with an empty box of the minimum width.
    EXPECT_EQ(Draw(FeedbackKind::kLength, true), kSuccess);
    EXPECT_EQ(box, (ZqRect{30, 20, 116, 41}));
    EXPECT_FALSE(TextBetween(int(box.top), int(box.bottom)));
}

TEST_F(FeedbackDrawingTest, WithoutAPortTheCacheIsUpdatedAndNothingIsDrawn)
{
    SetField(FeedbackFields::kWidth, "100 pt");
    SetField(FeedbackFields::kHeight, "50 pt");
    EXPECT_EQ(feedback->DrawFeedbackCached({20, 20}, nullptr, FeedbackKind::kSize, cache, {}, &box, &font, panel.get(),
                                           false, false),
              kFailure);
    EXPECT_EQ(cache.texts[FeedbackCache::kWidth], ZqString::Literal("100 pt"));
    EXPECT_EQ(Draw(FeedbackKind::kSize), kFailure) << "already in the cache";
}

TEST_F(FeedbackDrawingTest, AnUnknownKindIsReportedAndDrawsNothing)
{
    SetField(FeedbackFields::kX, "12 pt");
    const ExpectedAssertions expected{"UIFeedbackUtils - Unsupported custom cursor info"};
    EXPECT_EQ(Draw(static_cast<FeedbackKind>(12), true), kFailure);
    EXPECT_TRUE(Blank());
}

TEST_F(FeedbackDrawingTest, TheCursorReadoutTakesTheInterfaceFontOnceAndTheStandardLayout)
{
    SetField(FeedbackFields::kX, "12 pt");
    SetField(FeedbackFields::kY, "30 pt");
    std::optional<FeedbackFont> fonts;
    ASSERT_EQ(feedback->DrawCursorFeedback(&port, &box, panel.get(), fonts, {40, 10}, FeedbackKind::kPosition),
              kSuccess);
    ASSERT_TRUE(fonts);
    EXPECT_EQ(fonts->size, 10);
    EXPECT_EQ(box, (ZqRect{50, 10, 136, 47}));
    EXPECT_EQ(At(53, 44), kGround);
}

TEST(UIFeedbackScaleText, LongValuesAreCutToTwoDecimalsAndBecomePercentages)
{
    struct Case {
        const char16_t* value;
        const char16_t* shown;
    };
    for (const auto& [value, shown] : {Case{u"33.3333", u"33.33%"}, Case{u"100", u"100%"}, Case{u"12.5", u"12.5%"},
                                       Case{u"133,3333", u"133,3333%"}, Case{u"1.234", u"1.234%"}})
        EXPECT_EQ(UIFeedbackUtils::ScaleText(value), shown);
}

/// The view in front, with its zoom.
ZqReal& FrontZoom()
{
    static ZqReal zoom = 1;
    return zoom;
}
class FrontViewScale final : public CZqUnknown<IViewScale> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] ZqReal GetScale() const override { return FrontZoom(); }
    void SetScale(ZqReal scale) override { FrontZoom() = scale; }
};
const BossClass kFrontView{IdFromName<ClassID>("FeedbackTestFrontView"), {Implementation<FrontViewScale>()}};
InterfacePtr<IControllingUnknown>& FrontView()
{
    static InterfacePtr<IControllingUnknown> view;
    return view;
}
class FrontContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;
    IZqUnknown* GetContextView() const override { return FrontView().get(); }
    InterfacePtr<ISelectionManager> GetContextSelection() const override { return nullptr; }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};
const AddIn kFrontContextOnSession{kSessionBoss, {Implementation<FrontContext>()}};

TEST_F(FeedbackDrawingTest, TheZoomReadoutShowsTheFrontViewsZoomWhenItChanges)
{
    // With no view in front there is no zoom to show, and nothing went wrong.
    EXPECT_EQ(Draw(FeedbackKind::kZoom), kSuccess);
    EXPECT_TRUE(Blank());

    FrontView() = CreateBoss(kFrontView.bossClass);
    FrontZoom() = 1.5;
    EXPECT_EQ(Draw(FeedbackKind::kZoom), kSuccess);
    EXPECT_EQ(cache.texts[FeedbackCache::kLengthOrZoom], ZqString::Literal("150%"));
    EXPECT_EQ(box, (ZqRect{30, 20, 116, 41}));
    EXPECT_TRUE(TextBetween(20, 41));
    EXPECT_EQ(Draw(FeedbackKind::kZoom), kFailure) << "unchanged";
    EXPECT_TRUE(Blank());
    FrontZoom() = 0.947;
    EXPECT_EQ(Draw(FeedbackKind::kZoom), kSuccess);
    EXPECT_EQ(cache.texts[FeedbackCache::kLengthOrZoom], ZqString::Literal("95%"));
    FrontView() = nullptr;
}

} // namespace
