/*
 * Checks what a graphics context takes from a view: its port, its coordinates and its clip. A test
 * holder added to the session's boss hands out ports and counts the requests, steered by one
 * static Offer that each test starts afresh. Two bosses share the same view, and one adds zoomed
 * pasteboard coordinates, which shows which conversion the context picks. The expected points
 * follow from the plain arithmetic in these test classes.
 */
#include "hostlib/widgets/graphics/NonMarkingTQRGraphicsContext.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/CControlView.h"
#include "hostlib/widgets/graphics/GraphicsDataPtr.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

/// Whether the session's holder offers a port, and how often it was asked.
struct Offer {
    bool port = true;
    int asked = 0;
};
// The holder is created through the session's boss, so the tests steer and read it through this
// one shared object instead of a pointer to it.
Offer& Offered()
{
    static Offer offer;
    return offer;
}

constexpr auto kPortBoss = IdFromName<ClassID>("NonMarkingTestPort");
constexpr auto kWidgetBoss = IdFromName<ClassID>("NonMarkingTestWidget");
constexpr auto kLayoutBoss = IdFromName<ClassID>("NonMarkingTestLayout");

class TestPort final : public CZqUnknown<IViewPort> {
public:
    explicit TestPort(IZqUnknown* boss)
        : CZqUnknown(boss)
        , port_(lumoui::scrivet::PixelView{pixels_.data(), 2, 2, 2})
    {
    }
    lumoui::scrivet::Scrivet& GetPort() override { return port_; }

private:
    // Must stay above port_: members are built in order and destroyed in reverse, so the pixels
    // outlast the port that views them.
    std::array<std::uint32_t, 4> pixels_{};
    lumoui::scrivet::Scrivet port_;
};
const BossClass kPort{kPortBoss, {Implementation<TestPort>()}};

/// A new port each time it is asked, so that each context lets go of its own.
class TestHolder final : public CZqUnknown<IViewPortHolder> {
public:
    using CZqUnknown::CZqUnknown;
    InterfacePtr<IZqUnknown> QueryDefaultViewPort() override
    {
        // Counted before the port is refused, so a request that gets nothing shows up too.
        ++Offered().asked;
        if (!Offered().port)
            return nullptr;
        return InterfacePtr<IZqUnknown>(CreateObject<IViewPort>(kPortBoss).get());
    }
};

/// A widget 100 by 200 at (10, 20) in its window.
class TestWidget final : public CControlView {
public:
    using CControlView::CControlView;
    ZqRect GetFrame() const override { return {10, 20, 110, 220}; }
    ZqPoint ConvertToWindow(ZqPoint local) const override { return local + ZqPoint{10, 20}; }
    ZqPoint ConvertFromWindow(ZqPoint inWindow) const override { return inWindow - ZqPoint{10, 20}; }
};
/// A layout view of the same widget, showing its pasteboard at twice the size, scrolled by (5, 5).
class TestZoom final : public CZqUnknown<IViewCoordinates> {
public:
    using CZqUnknown::CZqUnknown;
    // Pasteboard (10, 20) doubles to (20, 40) and scrolls to (15, 35) in the window.
    ZqPoint PasteboardToWindow(ZqPoint pasteboard) const override { return pasteboard * 2 - ZqPoint{5, 5}; }
    ZqPoint WindowToPasteboard(ZqPoint inWindow) const override
    {
        // The scroll is undone before the halving, the reverse of the order above: (15, 35)
        // becomes (20, 40), then (10, 20).
        const ZqPoint shifted = inWindow + ZqPoint{5, 5};
        return {shifted.x / 2, shifted.y / 2};
    }
};
const BossClass kWidget{kWidgetBoss, {Implementation<TestWidget>()}};
const BossClass kLayout{kLayoutBoss, {Implementation<TestWidget>(), Implementation<TestZoom>()}};

class NonMarkingTQRGraphicsContextTest : public testing::Test {
protected:
    // The Offer is static and outlives a test, so a refused port or an old count would otherwise
    // carry over.
    NonMarkingTQRGraphicsContextTest() { Offered() = {}; }

    ExecutionContext context_;
};

const AddIn kHolderOnSession{kSessionBoss, {Implementation<TestHolder>()}};

TEST_F(NonMarkingTQRGraphicsContextTest, BindsTheViewToTheSessionsDefaultPortInTheViewsCoordinates)
{
    struct Case {
        ClassID boss;
        ZqPoint content;
        ZqPoint device;
    };
    // The plain widget only adds its origin, (1, 2) + (10, 20) = (11, 22). The layout boss has
    // that conversion as well, but IViewCoordinates wins: (10, 20) gives (15, 35), not (20, 40).
    for (const auto& [boss, content, device] :
         {Case{kWidgetBoss, {1, 2}, {11, 22}}, Case{kLayoutBoss, {10, 20}, {15, 35}}}) {
        const auto view = CreateObject<IControlView>(boss);
        ASSERT_TRUE(view);
        NonMarkingTQRGraphicsContext context(view.get());
        const GraphicsDataPtr data(context);

        EXPECT_EQ(data->GetView(), view.get());
        ASSERT_NE(context.GetViewPort(), nullptr);
        EXPECT_EQ(data->GetPort(), &context.GetViewPort()->GetPort());
        EXPECT_EQ(context.ContentToDevice(content), device);
        EXPECT_EQ(context.DeviceToContent(device), content);
        // Given no region, it may mark only within the view.
        EXPECT_EQ(context.GetClip(), (ZqRect{10, 20, 110, 220}));
    }
    // Two contexts were built, and each asked the holder just once.
    EXPECT_EQ(Offered().asked, 2);
}

TEST_F(NonMarkingTQRGraphicsContextTest, WithoutAPortKeepsTheViewAndItsCoordinates)
{
    // Has to precede the context, which asks for its port while it is being constructed.
    Offered().port = false;
    const auto view = CreateObject<IControlView>(kLayoutBoss);
    const NonMarkingTQRGraphicsContext context(view.get());

    EXPECT_EQ(Offered().asked, 1);
    EXPECT_EQ(context.GetViewPort(), nullptr);
    EXPECT_EQ(context.GetPort(), nullptr);
    EXPECT_EQ(context.GetView(), view.get());
    EXPECT_EQ(context.ContentToDevice({10, 20}), (ZqPoint{15, 35}));

    // Nor does it need a view.
    const NonMarkingTQRGraphicsContext bare(nullptr);
    // With no view to convert through, points pass unchanged, and with no frame to bound it the
    // clip is empty.
    EXPECT_EQ(bare.ContentToDevice({3, 4}), (ZqPoint{3, 4}));
    EXPECT_TRUE(bare.GetClip().IsEmpty());
}

TEST_F(NonMarkingTQRGraphicsContextTest, AGivenRegionBoundsWhereTheContextMayMark)
{
    const auto view = CreateObject<IControlView>(kWidgetBoss);
    // Lies wholly inside the view's frame of (10, 20) to (110, 220), so the expected clip is the
    // region's own box.
    const HRGN region = CreateRectRgn(30, 40, 50, 70);
    ASSERT_NE(region, nullptr);
    {
        // Built from the coordinate and clip parts alone with a null port, so the session's holder
        // plays no part and GetPort stays null.
        const TQRGraphicsContextWith<LmTQRAcquireCoordSys, LmTQRAcquireClip> context(nullptr, view.get(), region);
        EXPECT_EQ(context.GetClip(), (ZqRect{30, 40, 50, 70}));
        EXPECT_EQ(context.GetPort(), nullptr);
    }
    // The test created the region and deletes it, once the context that was given it has gone out
    // of scope.
    DeleteObject(region);
}

} // namespace
