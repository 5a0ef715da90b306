/*
 * Checks the palette panel wrapper, a view that reports its frame in pixels while its panel is
 * laid out in layout units, the two differing by the display scale. The tests build a fixture for
 * a chosen scale, add a panel to a wrapper through its control data, then resize, store or open
 * the wrapper and compare the frame, the native window and the panel's node. The display and
 * execution context have to exist before a wrapper is created, so each test sets up the fixture
 * first. The object's other interfaces are reached by querying the same wrapper.
 */
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/window/AbstractWindow.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/theme/ThemeLookup.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"
#include "plugin/panels/manager/PanelMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr WidgetID kPanelWidget{4242};

// Members are destroyed in reverse order, so the panel is released before the context and the
// display go. A test declares its wrapper after the fixture, which lets the wrapper go before all
// three.
struct Fixture {
    explicit Fixture(double scale)
        : display(scale)
    {
    }

    /// A wrapper of `frame` (in layout units) holding a panel of the same size.
    InterfacePtr<IPanelWrapperView> MakeWrapper(const ZqRect& frame)
    {
        auto wrapper = CreateObject<IPanelWrapperView>(kPanelWrapperBoss);
        // The frame is handed over in layout units, yet GetFrame answers in pixels: 100 by 100 at
        // scale 1.5 reads back as 150 by 150.
        wrapper->Init(WidgetID{7}, frame);
        auto node = lumoui::MakeRef<lumoui::ui::UI_Node>();
        // The node starts at the origin whatever the frame's position, since its bounds are
        // relative to the wrapper. A frame of {10, 20, 210, 320} gives a node of 200 by 300 at 0,
        // 0.
        node->SetBounds({0, 0, float(frame.Width()), float(frame.Height())});
        panel = WidgetFactory::MakeWidget(node, kPanelWidget);
        // The panel is also kept in the fixture, so that tests can measure it after the wrapper
        // has resized it.
        InterfacePtr<IPanelControlData>(wrapper)->AddWidget(panel);
        return wrapper;
    }

    [[nodiscard]] lumoui::SizeF PanelSize() const
    {
        // Read from the node at each call, so the answer reflects the latest layout and is in
        // layout units, not pixels.
        const auto& bounds = InterfacePtr<IHostedWidgetNode>(panel)->GetNode()->GetBounds();
        return {bounds.width, bounds.height};
    }

    display::OffscreenDisplay display;
    ExecutionContext context;
    InterfacePtr<IControlView> panel;
};

[[nodiscard]] SIZE WindowSize(HWND window)
{
    // GetWindowRect answers in screen coordinates, so the size is the difference of opposite edges
    // and does not depend on where the window stands.
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

TEST(PalettePanelWrapper, KeepsItsFrameInPixelsAndItsChildrenInLayoutUnits)
{
    Fixture fixture(1.5);
    const auto wrapper = fixture.MakeWrapper({0, 0, 100, 100});
    EXPECT_EQ(wrapper->GetFrame(), (ZqRect{0, 0, 150, 150}));

    // Resize takes layout units: 200 by 300 at scale 1.5 must become 300 by 450 pixels, both in
    // the stored frame and in the native window.
    wrapper->Resize({200, 300}, true);
    EXPECT_EQ(wrapper->GetFrame(), (ZqRect{0, 0, 300, 450}));
    const SIZE pixels = WindowSize(wrapper->GetPlatformWindow());
    EXPECT_EQ(pixels.cx, 300);
    EXPECT_EQ(pixels.cy, 450);
    // The panel fills the wrapper, in layout units.
    EXPECT_FLOAT_EQ(fixture.PanelSize().width, 200);
    EXPECT_FLOAT_EQ(fixture.PanelSize().height, 300);
    EXPECT_EQ(InterfacePtr<IControlView>(wrapper)->GetFrame(), wrapper->GetFrame());

    // Fractions have to survive: 100.4 * 1.5 is 150.6 and must not be rounded to whole pixels in
    // the frame. The node holds floats, hence the F suffix on the expected panel size.
    wrapper->Resize({100.4, 50.2}, false);
    EXPECT_NEAR(wrapper->GetFrame().Width(), 150.6, 1e-9);
    EXPECT_FLOAT_EQ(fixture.PanelSize().width, 100.4F);
    EXPECT_FLOAT_EQ(fixture.PanelSize().height, 50.2F);
}

TEST(PalettePanelWrapper, ARequestForThePresentSizeChangesNothing)
{
    Fixture fixture(1.0);
    const auto wrapper = fixture.MakeWrapper({10, 20, 210, 320});
    // Both sides differ from the present size by a billionth, far below anything visible, and this
    // must count as no change.
    wrapper->Resize({200 + 1e-9, 300 - 1e-9}, true);
    EXPECT_EQ(wrapper->GetFrame(), (ZqRect{10, 20, 210, 320}));
    EXPECT_FLOAT_EQ(fixture.PanelSize().width, 200);

    // A size that would turn negative leaves the frame as it was.
    wrapper->Resize({-5, 40}, true);
    EXPECT_EQ(wrapper->GetFrame(), (ZqRect{10, 20, 210, 320}));

    // Resizing moves the right and bottom edges and keeps the top left corner: 10 + 250 = 260 and
    // 20 + 320 = 340. At scale 1.0 pixels and layout units are the same numbers.
    wrapper->Resize({250, 320}, true);
    EXPECT_EQ(wrapper->GetFrame(), (ZqRect{10, 20, 260, 340}));
}

TEST(PalettePanelWrapper, PersistsItsFrameInLayoutUnits)
{
    // The stream lives outside the block, so the bytes outlast the fixture with scale 2.0, which
    // is gone before the one with scale 1.0 is set up.
    MemoryWriteStream saved;
    {
        Fixture fixture(2.0);
        const auto wrapper = fixture.MakeWrapper({0, 0, 120, 80});
        EXPECT_EQ(wrapper->GetFrame(), (ZqRect{0, 0, 240, 160}));
        ASSERT_TRUE(InterfacePtr<IControllingUnknown>(wrapper)->ReadWrite(IPanelWrapperView::kIID, saved));
        EXPECT_EQ(wrapper->GetFrame(), (ZqRect{0, 0, 240, 160})); // Writing leaves the frame as it was.
    }
    Fixture fixture(1.0);
    // No Init call here: the frame can only come from the stream. Had pixels been stored, 240 by
    // 160 would come back instead of 120 by 80.
    const auto restored = CreateBoss(kPanelWrapperBoss);
    MemoryReadStream in(saved.GetBytes());
    ASSERT_TRUE(restored->ReadWrite(IPanelWrapperView::kIID, in));
    EXPECT_EQ(InterfacePtr<IPanelWrapperView>(restored)->GetFrame(), (ZqRect{0, 0, 120, 80}));
}

TEST(PalettePanelWrapper, APanelWithoutASizeGetsItsPreferredOneAndTheWrapperFollows)
{
    Fixture fixture(1.5);
    // This wrapper gets no Init and the column below no bounds, so both sizes have to result from
    // adding the panel.
    const auto wrapper = CreateObject<IPanelWrapperView>(kPanelWrapperBoss);
    auto column = lumoui::MakeRef<lumoui::controls::Column>();
    auto fixed = lumoui::MakeRef<lumoui::ui::UI_Node>();
    fixed->SetBounds({0, 0, 120, 80});
    column->AddChild(fixed);
    const auto panel = WidgetFactory::MakeWidget(column, kPanelWidget);
    InterfacePtr<IPanelControlData>(wrapper)->AddWidget(panel);

    // The expectation is computed from the column itself, so the test does not depend on what the
    // column adds around its 120 by 80 child. The check for a width above zero keeps the
    // comparisons from passing on empty sizes.
    const auto preferred = lumoui::controls::PreferredSizeOf(*column);
    ASSERT_GT(preferred.width, 0);
    EXPECT_FLOAT_EQ(column->GetBounds().width, std::ceil(preferred.width));
    // Rounding up happens in layout units, before scaling. A preferred width of 120.3 would give
    // 121 * 1.5 = 181.5 pixels, not 180.45 rounded up to 181.
    EXPECT_NEAR(wrapper->GetFrame().Width(), std::ceil(preferred.width) * 1.5, 1e-6);
    EXPECT_NEAR(wrapper->GetFrame().Height(), std::ceil(preferred.height) * 1.5, 1e-6);
    // The panel sits in the wrapper's list, and still finds the wrapper above it.
    EXPECT_EQ(InterfacePtr<IPanelControlData>(wrapper)->GetWidget(0), panel);
    EXPECT_TRUE(InterfacePtr<IWidgetParent>(panel)->QueryParent<IPalettePresentation>());
    // The node tree has to mirror the widget tree: the panel's node hangs directly below the
    // wrapper's node.
    EXPECT_EQ(column->GetParent(), InterfacePtr<IHostedWidgetNode>(wrapper)->GetNode());
}

TEST(PalettePanelWrapper, IsSeenOnlyOnceAPaletteHasAdoptedIt)
{
    Fixture fixture(1.0);
    const auto wrapper = fixture.MakeWrapper({0, 0, 50, 50});
    // No palette has adopted the wrapper, so there is no parent window. The answer then depends on
    // the flag alone: true for false, and false for true.
    EXPECT_TRUE(wrapper->AncestorsAreVisible(false));
    EXPECT_EQ(wrapper->GetParentSysWindow(), nullptr);
    EXPECT_FALSE(wrapper->AncestorsAreVisible(true));
    EXPECT_TRUE(InterfacePtr<IPalettePresentation>(wrapper));
    EXPECT_EQ(InterfacePtr<IPalettePresentation>(wrapper)->GetPalettePanel(), fixture.panel.get());
}

TEST(PalettePanelWrapper, ItsWindowFloatsAndTakesThePanelFontsOfTheThemeWhenItOpens)
{
    Fixture fixture(1.0);
    const auto wrapper = fixture.MakeWrapper({0, 0, 50, 50});
    const InterfacePtr<IWindow> window(wrapper);
    ASSERT_TRUE(window);
    // The cast relies on the wrapper's IWindow being an AbstractWindow; the assertion before it
    // keeps a null pointer from being dereferenced.
    EXPECT_TRUE(static_cast<AbstractWindow&>(*window).DoesFloat());

    lm_utils::ThemeFonts faces;
    std::int16_t plain = 0;
    std::int16_t emphasis = 0;
    ASSERT_TRUE(lm_utils::GetThemeData(1, faces, plain, emphasis));
    // Built from the theme's first face and its plain style, so the expected font follows the
    // theme rather than a name written down here.
    const InterfaceFontInfo expected{ZqString::Literal(faces.GetFontName(0)),
                                     static_cast<std::int32_t>(faces.GetFontSize(0)),
                                     static_cast<InterfaceFontStyle>(plain)};
    // Without this check the comparison after opening would also pass if the font had been set
    // from the start.
    ASSERT_NE(window->GetPrimaryFont(), expected) << "the fonts come with opening";
    window->OpenWindow();
    EXPECT_EQ(window->GetPrimaryFont(), expected);
    // The secondary font is told apart by the emphasis style; its face and size are not compared.
    EXPECT_EQ(window->GetSecondaryFont().style, static_cast<InterfaceFontStyle>(emphasis));
    window->CloseWindow();
    EXPECT_FALSE(window->IsOpen());
}

} // namespace
