#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/Control.h"
#include "plugin/panels/api/IDelayedPanelCreationData.h"
#include "plugin/panels/api/TarnSetup.h"

#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <optional>

namespace {

/// Panels adopted by the panel manager, whose palettes carry the handlers, and the events sent to them as the
/// library sends them.
class TarnPaletteHandlers : public PanelMgrTest {
protected:
    /// The palette or bar that holds the adopted panel.
    void* PaletteOf(std::uint32_t widget) const { return EntryOf(widget)->container.control; }

    /// Sends `kind` to the widget's handlers with the widget as its direct object and `fill`'s values; answers the
    /// status and leaves the dictionary's answers to read.
    std::int32_t Send(void* widget, TarnHostEventType kind, const std::function<void(TarnDictionary)>& fill = {})
    {
        if (arguments_)
            TarnDictionaryDestroy(arguments_);
        TarnDictionaryCreate(&arguments_);
        TarnDictionaryPutValue(arguments_, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef,
                               sizeof widget, &widget);
        if (fill)
            fill(arguments_);
        TarnHostEventTarget target = nullptr;
        TarnWidgetGetHostEventTarget(widget, &target);
        std::int32_t status = 0;
        TarnHostEventSend(target, kind, arguments_, &status);
        return status;
    }

    template <typename T>
    std::optional<T> Answer(TarnFourCharCode name, TarnFourCharCode type) const
    {
        T value{};
        std::uint32_t size = 0;
        if (TarnDictionaryGetValue(arguments_, name, type, sizeof value, &size, &value) != kTarnNoError)
            return std::nullopt;
        return value;
    }

    static std::function<void(TarnDictionary)> SizeRequest(TarnSize size, bool vertical, bool grow = true)
    {
        return [=](TarnDictionary arguments) {
            TarnDictionaryPutValue(arguments, TarnEventParam_Size, TarnDataTypeID_Size, sizeof size, &size);
            TarnDictionaryPutValue(arguments, TarnEventParam_VerticalDimension, TarnDataTypeID_Boolean, sizeof vertical,
                                   &vertical);
            TarnDictionaryPutValue(arguments, TarnEventParam_GrowSize, TarnDataTypeID_Boolean, sizeof grow, &grow);
        };
    }

    ~TarnPaletteHandlers() override
    {
        if (arguments_)
            TarnDictionaryDestroy(arguments_);
    }

    TarnDictionary arguments_ = nullptr;
};

TEST_F(TarnPaletteHandlers, AdoptingAPanelInstallsItsKindsHandlersAndTheyGoWithThePalette)
{
    Adopt(10);
    Adopt(20, PaletteRefType::kToolbar);
    // Tab, closing and common handlers on a palette; toolbar and common on a toolbar (no transformation here); and
    // on each the handler by which the panel's wrapper follows it.
    EXPECT_EQ(CountTarnEventHandlers(PaletteOf(10)), 4u);
    EXPECT_EQ(CountTarnEventHandlers(PaletteOf(20)), 3u);
    EXPECT_FALSE(CanTransformPalettes());
    void* palette = PaletteOf(10);
    Manager().DestroyPanel(EntryOf(10)->panelUID);
    EXPECT_EQ(CountTarnEventHandlers(palette), 0u);
}

TEST_F(TarnPaletteHandlers, APaletteRefusesDropsOnlyForPanelsInTheReservedBand)
{
    const struct {
        std::uint32_t widget;
        bool accepts;
    } cases[] = {{65891, true}, {65892, false}, {66000, false}, {66047, false}, {66048, true}};
    for (const auto& c : cases) {
        Adopt(c.widget);
        EXPECT_EQ(Send(PaletteOf(c.widget), TarnHostEvent_PaletteWouldAcceptDrop), kTarnEventHandled);
        EXPECT_EQ(Answer<bool>(TarnEventParam_Result, TarnDataTypeID_Boolean), c.accepts) << c.widget;
    }
}

TEST_F(TarnPaletteHandlers, TheLibrarysSizeRequestsAreAnsweredFromThePanelsConstraints)
{
    Adopt(10);
    void* palette = PaletteOf(10);
    // A panel is never of a negative size.
    EXPECT_EQ(Send(palette, TarnHostEvent_PaletteGetNormalizedSize, SizeRequest({-40, 300}, false)),
              kTarnEventNotHandled);
    const auto normal = Answer<TarnSize>(TarnEventParam_Size, TarnDataTypeID_Size);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->width, 0);
    EXPECT_EQ(normal->height, 300);

    // The next size steps the request a unit at a time along the dominant axis until the panel's size changes;
    // from the smallest request it does not step at all.
    const struct {
        TarnSize request;
        bool vertical, grow;
        TarnSize next;
    } steps[] = {{{300, 200}, false, true, {301, 200}},
                 {{300, 200}, true, false, {300, 199}},
                 {{10, 200}, false, true, {10, 200}},
                 {{9999.99999999f, 200}, false, true, {9999.99999999f, 200}}};
    for (const auto& step : steps) {
        Send(palette, TarnHostEvent_PaletteGetNextNormalizedSize, SizeRequest(step.request, step.vertical, step.grow));
        const auto next = Answer<TarnSize>(TarnEventParam_Size, TarnDataTypeID_Size);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->width, step.next.width) << step.request.width;
        EXPECT_EQ(next->height, step.next.height) << step.request.width;
    }
}

/// A control that needs a fixed size, whatever the font.
class FixedControl final : public lumoui::controls::Control {
public:
    [[nodiscard]] lumoui::SizeF GetPreferredSize() const override { return {200, 100}; }
};

// The library sizes palettes in the display's pixels, the panel its content in layout units: at scale 1.5 a panel
// that needs 200 x 100 holds its palette to 300 x 150 pixels.
TEST_F(TarnPaletteHandlers, AtAScaleThePanelsConstraintsHoldInTheDisplaysPixels)
{
    const display::OffscreenDisplay scaled(1.5);
    const auto panel = Adopt(10);
    InterfacePtr<IHostedWidgetNode>(panel)->SetNode(lumoui::IntrusivePtr<lumoui::ui::UI_Node>(new FixedControl));
    void* palette = PaletteOf(10);
    const struct {
        TarnSize request, answer;
    } sizes[] = {{{240, 120}, {300, 150}}, {{450, 600}, {450, 600}}};
    for (const auto& size : sizes) {
        Send(palette, TarnHostEvent_PaletteGetNormalizedSize, SizeRequest(size.request, false));
        const auto answer = Answer<TarnSize>(TarnEventParam_Size, TarnDataTypeID_Size);
        ASSERT_TRUE(answer);
        EXPECT_FLOAT_EQ(answer->width, size.answer.width) << size.request.width;
        EXPECT_FLOAT_EQ(answer->height, size.answer.height) << size.request.width;
    }
}

// Taken out of a dock, a palette asks how tall its panel's content would be: in the display's pixels, and only where
// the panel has content to ask.
TEST_F(TarnPaletteHandlers, ThePanelsContentGivesTheSizeItWantsInTheDisplaysPixels)
{
    const display::OffscreenDisplay scaled(1.5);
    const auto panel = Adopt(10);
    void* palette = PaletteOf(10);
    InterfacePtr<IHostedWidgetNode>(panel)->SetNode({});
    EXPECT_EQ(Send(palette, TarnHostEvent_PaletteGetWantedSize), kTarnEventNotHandled);

    InterfacePtr<IHostedWidgetNode>(panel)->SetNode(lumoui::IntrusivePtr<lumoui::ui::UI_Node>(new FixedControl));
    EXPECT_EQ(Send(palette, TarnHostEvent_PaletteGetWantedSize), kTarnEventHandled);
    const auto wanted = Answer<TarnSize>(TarnEventParam_Size, TarnDataTypeID_Size);
    ASSERT_TRUE(wanted);
    EXPECT_FLOAT_EQ(wanted->width, 300);
    EXPECT_FLOAT_EQ(wanted->height, 150);
}

TEST_F(TarnPaletteHandlers, MenusAreThePanelsOnlyWhenItHasOneAndTheContextMenuOnlyWithAlt)
{
    Adopt(10);
    void* palette = PaletteOf(10);
    // No panel here names a menu: the flyout event is taken and shows nothing; the context menu is the library's.
    EXPECT_EQ(Send(palette, TarnHostEvent_PaletteShowFlyoutMenu), kTarnEventHandled);
    EXPECT_EQ(Send(palette, TarnHostEvent_WidgetShowMenu), kTarnEventNotHandled);
    EXPECT_EQ(Send(palette, TarnHostEvent_PaletteWillBeShown), kTarnEventHandled);
    EXPECT_EQ(Send(palette, TarnHostEvent_PaletteOpened), kTarnEventNotHandled);
}

TEST_F(TarnPaletteHandlers, AMissingPanelIsReportedWithTheEventsOwnText)
{
    TarnControlRef dock = nullptr, pane = nullptr, group = nullptr;
    TarnDockCreate(TarnDockLocation_Right, 3, &dock);
    TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane);
    TarnTabGroupCreate(pane, nullptr, &group);
    TarnLeafControlRef empty = nullptr;
    const TarnSize size{200, 200}, none{};
    TarnPaletteCreate(group, 0, u"Empty", &size, &size, &none, &size, &size, nullptr, true, &empty);
    InstallTarnPaletteHandlers(empty);

    const ExpectedAssertions expected{"PaletteGetNormalizedSize can't find Tez panel.",
                                      "PaletteWouldAcceptDrop can't find Tez panel."};
    Send(empty, TarnHostEvent_PaletteGetNormalizedSize, SizeRequest({300, 300}, false));
    EXPECT_FALSE((Answer<TarnSize>(TarnEventParam_Size, TarnDataTypeID_Size)->width != 300));
    EXPECT_EQ(Send(empty, TarnHostEvent_PaletteWouldAcceptDrop), kTarnEventHandled);
    EXPECT_FALSE(Answer<bool>(TarnEventParam_Result, TarnDataTypeID_Boolean)) << "no answer without a panel";
    {
        const ExpectedAssertions reported{"Helper_HandlePaletteBoundsChangedEvent passed nil panelWrapper"};
        Send(empty, TarnHostEvent_WidgetBoundsChanged);
    }

    // A palette that waits for the panel made on its first use has none to be sized yet.
    const auto waiting = FromSingleton<IDelayedPanelCreationData>(kPanelMgrBoss);
    waiting->AddDelayedPanel(WidgetID{70}, {empty});
    EXPECT_EQ(Send(empty, TarnHostEvent_WidgetBoundsChanged), kTarnEventNotHandled);
}

TEST_F(TarnPaletteHandlers, AToolbarWithoutItsSizerAndAnUnknownShapeAreReported)
{
    Adopt(20, PaletteRefType::kToolbar);
    void* toolbar = PaletteOf(20);
    const ExpectedAssertions expected{"TarnToolbar_HandlerProc - missing IToolbarSizer interface!"};
    EXPECT_EQ(Send(toolbar, TarnHostEvent_ToolbarSizeVariantChanged), kTarnEventNotHandled);
}

TEST_F(TarnPaletteHandlers, OutsideTheProductsThatOfferItPalettesDoNotTurnIntoBars)
{
    Adopt(10);
    void* palette = PaletteOf(10);
    EXPECT_EQ(TarnWidget_TransformInto_HandlerProc(TarnHostEvent_WidgetCanTransformInto, nullptr, nullptr, nullptr),
              kTarnEventNotHandled)
        << "no widget";
    // A palette's arguments, sent to no handler: a toolbar's event that a palette does not take.
    Send(palette, TarnHostEvent_ToolbarSizeVariantChanged);
    EXPECT_EQ(TarnWidget_TransformInto_HandlerProc(TarnHostEvent_WidgetCanTransformInto, nullptr, nullptr, arguments_),
              kTarnEventHandled);
    EXPECT_EQ(Answer<bool>(TarnEventParam_Result, TarnDataTypeID_Boolean), false);

    const ExpectedAssertions expected{"kTarnEventWidgetTransformInto received - only supported in Quirel."};
    EXPECT_EQ(TarnWidget_TransformInto_HandlerProc(TarnHostEvent_WidgetTransformInto, nullptr, nullptr, arguments_),
              kTarnEventHandled);
    EXPECT_EQ(Answer<void*>(TarnEventParam_Result, TarnDataTypeID_TarnLeafControlRef), nullptr);
}

} // namespace
