/*
 * Builds widget views on bare UI nodes and checks them through mouse events, drawn pixels, streams
 * and notifications. For the resize corner a helper returns node and view together: events go in
 * at the node, while state, icon and picture are read from the view. The last test makes an
 * eyeball button through the same factory call and counts the clicks that it tells an attached
 * observer.
 */
#include "plugin/menus/widgets/LmResizeCornerView.h"
#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/cursors/IResizeCornerHandOver.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/panels/IResizeCornerReceiver.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "plugin/menus/widgets/LmUICustomizationEyeballView.h"
#include "plugin/menus/widgets/ViewObjectEntries.h"

#include <gtest/gtest.h>

namespace {

using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;

constexpr PluginID kPlugIn{91137};
// Shared by the node's bounds, the raster image and the event position, which must agree: half of
// it, 7, puts the mouse in the middle of the corner.
constexpr float kSide = 14;

/// A corner whose boss has no receiver: it cannot be handed anything.
const BossClass kCornerWithoutReceiver{
    IdFromName<ClassID>("TestCornerWithoutReceiverBoss"), kWidgetBoss, {ImplementationOf<IControlView>{91173}}};

class LmResizeCornerViewTest : public ::testing::Test {
protected:
    struct Made {
        lumoui::IntrusivePtr<lumoui::ui::UI_Node> node;
        InterfacePtr<IControlView> view;
    };

    static Made MakeCorner(ClassID bossClass = kLmResizeCornerBoss, ResourceID icon = kResizeCornerIcon)
    {
        auto node = lumoui::MakeRef<lumoui::ui::UI_Node>();
        node->SetBounds({0, 0, kSide, kSide});
        auto view = LmHostedWidgetView::Make(node, kResizeCornerWidget, bossClass, icon, kPlugIn);
        return {node, view};
    }

    // Needs a corner that was really made: with a null view or a view of another class the cast
    // gives a null pointer to dereference.
    static LmResizeCornerView& Corner(const Made& made) { return *dynamic_cast<LmResizeCornerView*>(made.view.get()); }

    static void Offer(const Made& made, MouseEvent::Type type, MouseButton button = MouseButton::kNone)
    {
        MouseEvent event{.type = type, .position = {kSide / 2, kSide / 2}, .button = button};
        // The mask holds the buttons that are down after the event: left for a press, none for a
        // release, enter or leave.
        event.buttons = type == MouseEvent::Type::kPress ? unsigned(MouseButton::kLeft) : 0;
        made.node->UI_OfferMouseHandler(*made.node, event);
    }

    /// The view's picture, pixel by pixel.
    static std::vector<std::uint32_t> Picture(const Made& made)
    {
        auto image = lumoui::scrivet::RasterImage::Create(int(kSide), int(kSide));
        {
            lumoui::Scrivet context(*image);
            Corner(made).Draw(context);
        }
        std::vector<std::uint32_t> pixels;
        // Goes row by row from the top, so the first of the 196 values is the top left pixel that
        // the colour check looks at.
        for (int y = 0; y < int(kSide); ++y)
            for (int x = 0; x < int(kSide); ++x)
                pixels.push_back(image->GetPixel(x, y));
        return pixels;
    }

    ExecutionContext context_;
};

TEST_F(LmResizeCornerViewTest, LooksTheSameInEveryStateOnTheInterfaceFill)
{
    const Made corner = MakeCorner();
    ASSERT_TRUE(corner.view);
    const auto unselected = Picture(corner);

    ZqRGBColor fill;
    ASSERT_TRUE(FromSession<IInterfaceColors>()->GetInterfaceColor(3, fill));
    // Turns a channel from 0 to 1 into a byte, rounded to the nearest: 0.5 gives 127.5 + 0.5 =
    // 128. Red 1, green 0.5 and blue 0 would pack to 0xFFFF8000.
    const auto channel = [](ZqReal value) { return std::uint32_t(value * 255 + 0.5); };
    const std::uint32_t expected =
        0xFF000000u | channel(fill.red) << 16 | channel(fill.green) << 8 | channel(fill.blue);
    // The top left lies outside the icon's strokes.
    EXPECT_EQ(unselected.front(), expected);

    Offer(corner, MouseEvent::Type::kEnter);
    EXPECT_EQ(Corner(corner).GetState(), LmIconSuiteBaseView::State::kHilited);
    EXPECT_EQ(Picture(corner), unselected) << "hilited";
    Offer(corner, MouseEvent::Type::kPress, MouseButton::kLeft);
    EXPECT_EQ(Corner(corner).GetState(), LmIconSuiteBaseView::State::kPushed);
    EXPECT_EQ(Picture(corner), unselected) << "pushed";
    // Release and leave come first, so that neither the press nor the hover still stands when the
    // selection is set.
    Offer(corner, MouseEvent::Type::kRelease, MouseButton::kLeft);
    Offer(corner, MouseEvent::Type::kLeave);
    Corner(corner).SetSelected(true);
    EXPECT_EQ(Corner(corner).GetState(), LmIconSuiteBaseView::State::kSelected);
    EXPECT_EQ(Picture(corner), unselected) << "selected";
    // The selection has not been cleared, so this also shows that disabled takes precedence over
    // selected.
    corner.view->Disable();
    EXPECT_EQ(Corner(corner).GetState(), LmIconSuiteBaseView::State::kDisabled);
    EXPECT_EQ(Picture(corner), unselected) << "disabled";
}

TEST_F(LmResizeCornerViewTest, ReadingReloadsTheIconAndWritingDoesNot)
{
    const Made written = MakeCorner();
    const auto& before = Corner(written).GetLoadedIcon();
    EXPECT_TRUE(before.found);
    const int loads = before.loads;
    MemoryWriteStream out;
    ASSERT_TRUE(Corner(written).GetRsrcID() == kResizeCornerIcon);
    ReadWriteViewObject(written.view.get(), out, ImplementationID{91173});
    EXPECT_EQ(Corner(written).GetLoadedIcon().loads, loads);

    // A corner set up from another resource takes the written one's on reading.
    const Made read = MakeCorner(kLmResizeCornerBoss, ResourceID{1});
    // The icon must be missing at first: when it is found further down, that can come only from
    // the resource ID in the stream.
    EXPECT_FALSE(Corner(read).GetLoadedIcon().found);
    const int readLoads = Corner(read).GetLoadedIcon().loads;
    MemoryReadStream in(out.GetBytes());
    ReadWriteViewObject(read.view.get(), in, ImplementationID{91173});
    const auto& reloaded = Corner(read).GetLoadedIcon();
    // Counted from after the set-up, so it shows that reading loads the icon once, neither
    // skipping nor repeating it.
    EXPECT_EQ(reloaded.loads, readLoads + 1);
    EXPECT_TRUE(reloaded.resource == kResizeCornerIcon);
    EXPECT_TRUE(reloaded.plugIn == kPlugIn);
    EXPECT_TRUE(reloaded.found);
    EXPECT_EQ(read.view->GetWidgetID(), kResizeCornerWidget);
}

TEST_F(LmResizeCornerViewTest, IsHandedTheApplicationsHandOverAndStillLoadsItsIconWithoutAReceiver)
{
    const Made corner = MakeCorner();
    const InterfacePtr<IResizeCornerReceiver> receiver(corner.view.get());
    ASSERT_TRUE(receiver);
    const auto handOver = FromApplication<IResizeCornerHandOver>();
    ASSERT_TRUE(handOver);
    EXPECT_EQ(receiver->GetHandOver(), handOver.get());
    EXPECT_EQ(handOver->GetCursor(nullptr, {}, 0).cursorID, CursorSpec::kSizeNWSE);

    const Made bare = MakeCorner(kCornerWithoutReceiver.bossClass);
    ASSERT_TRUE(bare.view);
    EXPECT_FALSE(InterfacePtr<IResizeCornerReceiver>(bare.view.get()));
    // The missing receiver must not cut the set-up short before the icon is loaded.
    EXPECT_TRUE(Corner(bare).GetLoadedIcon().found);
}

// Global because the counter is created by class ID and the test holds it just as an IObserver. It
// outlives a test, so it is reset before use.
int gClicks = 0;

/// Counts the clicks that a widget tells.
class ClickCounter final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        // The condition adds 1 or 0: another change, or the same message under another protocol,
        // does not count.
        gClicks += change == kTrueStateMessage && protocol == IBooleanControlData::kIID;
    }
};

const BossClass kClickCounterBoss{IdFromName<ClassID>("TestClickCounterBoss"),
                                  {Implementation<ClickCounter>(IObserver::kIID)}};

TEST_F(LmResizeCornerViewTest, TheEyesRecordMakesAButtonThatTellsAClickReleasedOverIt)
{
    auto node = lumoui::MakeRef<lumoui::ui::UI_Node>();
    node->SetBounds({0, 0, 16, 16});
    const auto view =
        LmHostedWidgetView::Make(node, WidgetID{91186}, kLmUICustomizationEyeballBoss, kEyeballIcon, kPlugIn);
    ASSERT_TRUE(dynamic_cast<LmUICustomizationEyeballView*>(view.get()));
    EXPECT_TRUE(dynamic_cast<LmIconSuiteView&>(*view).GetLoadedIcon().found);
    const auto counter = CreateObject<IObserver>(kClickCounterBoss.bossClass);
    const InterfacePtr<ISubject> subject(view.get());
    ASSERT_TRUE(subject && counter);
    // Attached under the protocol that the counter compares with, and detached under the same one
    // before the pointer to the counter goes out of scope.
    subject->AttachObserver(counter.get(), IBooleanControlData::kIID);
    gClicks = 0;
    const auto offer = [&](MouseEvent::Type type, lumoui::PointF at) {
        node->UI_OfferMouseHandler(*node, {.type = type, .position = at, .button = MouseButton::kLeft});
    };
    offer(MouseEvent::Type::kPress, {8, 8});
    offer(MouseEvent::Type::kRelease, {8, 8});
    // Released elsewhere, the press is taken back.
    offer(MouseEvent::Type::kPress, {8, 8});
    // x = 40 lies outside the node, which is 16 wide, so the count stays at the 1 from the first
    // press and release.
    offer(MouseEvent::Type::kRelease, {40, 8});
    EXPECT_EQ(gClicks, 1);
    subject->DetachObserver(counter.get(), IBooleanControlData::kIID);
}

} // namespace
