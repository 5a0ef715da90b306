/*
 * Checks how the library reports to its host, through typed dictionaries of arguments and through
 * handlers installed on a widget's event target. One handler observes: it appends what it hears to
 * a log and declines the event, while a second claims the event and logs nothing. The log is
 * shared by the whole process and emptied by the fixture's set-up, so its indexes count from the
 * start of each fixture test. Handlers go in before the step they watch, and the log is read once
 * the call has returned.
 */
#include "TarnFixture.h"

#include <vector>

namespace {

struct Seen {
    TarnHostEventType kind;
    void* userData;
    void* directObject;
};

std::vector<Seen>& Log()
{
    static std::vector<Seen> log;
    return log;
}

// A value is given out only under the type it was put with, so the direct object is asked for as a
// leaf control first and as a plain control only while `object` is still null. An event with
// neither is logged with a null object.
std::int32_t Record(TarnHostEventType kind, void*, void* userData, TarnDictionary arguments)
{
    void* object = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof object,
                           nullptr, &object);
    if (!object)
        TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnControlRef, sizeof object,
                               nullptr, &object);
    Log().push_back({kind, userData, object});
    // Declining keeps this handler an observer: a send that only it hears still ends as
    // kTarnEventNotHandled.
    return kTarnEventNotHandled;
}

std::int32_t Take(TarnHostEventType, void*, void*, TarnDictionary)
{
    return kTarnEventHandled;
}

class TarnEvents : public TarnFixture {
protected:
    void SetUp() override
    {
        TarnFixture::SetUp();
        // The log is a function's static and outlives a test, so entries left by the previous one
        // would shift the indexes and counts checked next.
        Log().clear();
    }

    TarnHostEventTarget TargetOf(TarnControlRef widget)
    {
        TarnHostEventTarget target = nullptr;
        EXPECT_EQ(TarnWidgetGetHostEventTarget(widget, &target), kTarnNoError);
        return target;
    }

    std::vector<TarnHostEventType> Kinds()
    {
        std::vector<TarnHostEventType> kinds;
        for (const Seen& seen : Log())
            kinds.push_back(seen.kind);
        return kinds;
    }
};

// A plain TEST without the fixture: the dictionary is used here with no TarnInitialize before it.
TEST(TarnDictionary, GivesValuesOnlyOfTheirTypeAndIntoBigEnoughBuffers)
{
    TarnDictionary dictionary = nullptr;
    ASSERT_EQ(TarnDictionaryCreate(&dictionary), kTarnNoError);
    const TarnSize size{200, 300};
    ASSERT_EQ(TarnDictionaryPutValue(dictionary, TarnEventParam_Size, TarnDataTypeID_Size, sizeof size, &size),
              kTarnNoError);

    TarnSize read;
    std::uint32_t actual = 0;
    EXPECT_EQ(TarnDictionaryGetValue(dictionary, TarnEventParam_Size, TarnDataTypeID_Size, sizeof read, &actual, &read),
              kTarnNoError);
    // The two members of TarnSize take 8 bytes together, so the 4-byte float below is too short
    // for the value.
    EXPECT_EQ(actual, 8u);
    EXPECT_EQ(read.height, 300);
    float small = 0;
    EXPECT_EQ(
        TarnDictionaryGetValue(dictionary, TarnEventParam_Size, TarnDataTypeID_Size, sizeof small, &actual, &small),
        kTarnBufferTooSmall);
    EXPECT_EQ(small, 0) << "nothing is written into a short buffer";
    // The type is part of the lookup: a size asked for as a rectangle gives the same answer as a
    // parameter that was never put.
    EXPECT_EQ(TarnDictionaryGetValue(dictionary, TarnEventParam_Size, TarnDataTypeID_Rect, sizeof read, nullptr, &read),
              kTarnNoSuchValue);
    EXPECT_EQ(
        TarnDictionaryGetValue(dictionary, TarnEventParam_Bounds, TarnDataTypeID_Size, sizeof read, nullptr, &read),
        kTarnNoSuchValue);
    EXPECT_EQ(TarnDictionaryDestroy(dictionary), kTarnNoError);
    EXPECT_EQ(TarnDictionaryGetValue(dictionary, TarnEventParam_Size, TarnDataTypeID_Size, sizeof read, nullptr, &read),
              kTarnBadParameter)
        << "a destroyed dictionary is no longer accepted";
    // The first character lands in the highest byte: p is 0x70, l is 0x6C, t is 0x74 and + is
    // 0x2B.
    EXPECT_EQ(TarnMakeCode("plt+"), 0x706C742Bu);
}

TEST_F(TarnEvents, TellsTheWorkspaceOfEachNewWidgetAsItsKindNames)
{
    const TarnHostEventHandler handler{workspace, Record};
    const TarnHostEventType kinds[] = {TarnHostEvent_DockAdded, TarnHostEvent_TabGroupAdded, TarnHostEvent_PaletteAdded,
                                       TarnHostEvent_ControlBarAdded};
    // Installed before anything is created. Five widgets follow, and the entries 0 to 3 are the
    // dock, the group, the palette and the bar, in order of creation.
    ASSERT_EQ(TarnHostEventInstallHandler(TargetOf(workspace), &handler, 4, kinds), kTarnNoError);

    TarnControlRef dock = nullptr, pane = nullptr, group = nullptr;
    TarnLeafControlRef palette = nullptr, bar = nullptr;
    ASSERT_EQ(TarnDockCreate(TarnDockLocation_Right, 3, &dock), kTarnNoError);
    ASSERT_EQ(TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane), kTarnNoError);
    ASSERT_EQ(TarnTabGroupCreate(pane, nullptr, &group), kTarnNoError);
    const TarnSize size{200, 300};
    ASSERT_EQ(TarnPaletteCreate(group, 0, u"Layers", &size, &size, &size, &size, &size, nullptr, true, &palette),
              kTarnNoError);
    ASSERT_EQ(TarnControlBarCreate(&bar), kTarnNoError);

    ASSERT_EQ(Log().size(), 4u) << "the tab pane's kind was not asked for";
    EXPECT_EQ(Log()[0].kind, TarnHostEvent_DockAdded);
    EXPECT_EQ(Log()[0].directObject, dock);
    EXPECT_EQ(Log()[1].directObject, group);
    EXPECT_EQ(Log()[2].kind, TarnHostEvent_PaletteAdded);
    EXPECT_EQ(Log()[2].directObject, palette) << "palettes come as leaf controls";
    EXPECT_EQ(Log()[3].directObject, bar);
    // The handler's first member comes back as the user data of its calls.
    EXPECT_EQ(Log()[0].userData, workspace);
}

TEST_F(TarnEvents, SendsVisibilityAndDestructionToTheWidgetAndKeepsARetainedTargetAlive)
{
    TarnControlRef dock = nullptr, pane = nullptr, group = nullptr;
    TarnLeafControlRef palette = nullptr;
    TarnDockCreate(TarnDockLocation_Left, 3, &dock);
    TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane);
    TarnTabGroupCreate(pane, nullptr, &group);
    const TarnSize size{200, 300};
    TarnPaletteCreate(group, 0, u"Pages", &size, &size, &size, &size, &size, nullptr, true, &palette);

    const TarnHostEventTarget target = TargetOf(palette);
    const TarnHostEventHandler handler{palette, Record};
    const TarnHostEventType kinds[] = {TarnHostEvent_WidgetEffectiveVisibilityChanged, TarnHostEvent_ObjectDestruct,
                                       TarnHostEvent_PaletteClosed};
    ASSERT_EQ(TarnHostEventInstallHandler(target, &handler, 3, kinds), kTarnNoError);
    // This extra reference keeps the target usable after the palette is gone, which the removal
    // below depends on.
    ASSERT_EQ(TarnHostEventTargetRetain(target), kTarnNoError);

    ASSERT_EQ(TarnWidgetChangeIsClosed(palette, true), kTarnNoError);
    // The vectors are compared whole, so the order counts too: the close is heard before the
    // change of visibility.
    EXPECT_EQ(Kinds(), (std::vector{TarnHostEvent_PaletteClosed, TarnHostEvent_WidgetEffectiveVisibilityChanged}));
    Log().clear();
    // The dock is the palette's ancestor, so the palette goes with it and hears only of its own
    // destruction, the close having been told before.
    ASSERT_EQ(TarnWidgetDestroy(dock), kTarnNoError);
    EXPECT_EQ(Kinds(), std::vector{TarnHostEvent_ObjectDestruct});
    EXPECT_FALSE(TarnIsPalette(palette));

    // The handler's owner removes it after the widget is gone, as a destruct handler does.
    EXPECT_EQ(TarnHostEventRemoveHandler(target, &handler), kTarnNoError);
    EXPECT_EQ(TarnHostEventTargetRelease(target), kTarnNoError);
    EXPECT_EQ(TarnHostEventTargetRelease(target), kTarnBadParameter) << "the last release freed it";
}

TEST_F(TarnEvents, TheNewestHandlerHasTheFirstSayAndRemovingNeedsTheSamePair)
{
    const TarnHostEventTarget target = TargetOf(workspace);
    const TarnHostEventType kinds[] = {TarnHostEvent_GetDisplayScale};
    const TarnHostEventHandler recorder{workspace, Record};
    const TarnHostEventHandler taker{nullptr, Take};
    TarnHostEventInstallHandler(target, &recorder, 1, kinds);
    // Installed last, so asked first: its claim ends the send before the recorder hears of it,
    // which leaves the log empty.
    TarnHostEventInstallHandler(target, &taker, 1, kinds);

    std::int32_t status = 0;
    ASSERT_EQ(TarnHostEventSend(target, TarnHostEvent_GetDisplayScale, nullptr, &status), kTarnNoError);
    EXPECT_EQ(status, kTarnEventHandled);
    EXPECT_TRUE(Log().empty());

    // Same function as the taker but other user data, so it matches no installed pair and nothing
    // is removed.
    const TarnHostEventHandler other{workspace, Take};
    EXPECT_EQ(TarnHostEventRemoveHandler(target, &other), kTarnBadParameter);
    EXPECT_EQ(TarnHostEventRemoveHandler(target, &taker), kTarnNoError);
    TarnHostEventSend(target, TarnHostEvent_GetDisplayScale, nullptr, &status);
    EXPECT_EQ(status, kTarnEventNotHandled);
    EXPECT_EQ(Log().size(), 1u);

    EXPECT_EQ(TarnHostEventInstallHandler(target, &recorder, 0, kinds), kTarnBadParameter);
    EXPECT_EQ(TarnHostEventInstallHandler(nullptr, &recorder, 1, kinds), kTarnBadParameter);
}

} // namespace
