/*
 * Follows the window library's setup: its start, theme values, tab heights, recorded event
 * handlers and nested layout hints. Handlers are recorded by widget, which lets tests count them
 * and remove them in bulk, and a shared call counter shows whether removed ones still hear events.
 * The library, the handler record and the counter belong to the whole process, so the first test
 * needs a process where InitializeTarn has not yet run, and tests clear what they install.
 */
#include "plugin/panels/api/TarnSetup.h"
#include "hostlib/database/SessionDataBase.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Static because the handler is a plain function. It carries over between tests, so a later test
// zeroes it before relying on it.
int gCalls = 0;

// Counts every event but the end of a layout, which comes after each change, and the display-scale request that
// comes before each asked-for layout.
std::int32_t Count(TarnHostEventType kind, void*, void*, TarnDictionary)
{
    // The comparison adds 1 or 0, so the two filtered kinds pass without being counted.
    gCalls += kind != TarnHostEvent_WorkspaceLayoutCompleted && kind != TarnHostEvent_GetDisplayScale;
    return kTarnEventNotHandled;
}

// Leaves gCalls alone, so an event that reaches both handlers still counts once.
std::int32_t Other(TarnHostEventType, void*, void*, TarnDictionary)
{
    return kTarnEventNotHandled;
}

float Float(const char* key)
{
    // Zero is an expected theme value, so starting from it would hide a lookup that wrote nothing;
    // -1 makes that visible.
    float value = -1;
    TarnThemeGetFloat(key, &value);
    return value;
}

// The library starts once for the process, so one test follows it from the first start on.
TEST(TarnSetup, StartsOnceOnTheFrameWithTheApplicationsThemeAndWorkspaceHandlers)
{
    display::OffscreenDisplay display;
    const RECT bounds{0, 0, 800, 600};
    HWND frame = nullptr;
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame), kTARNNoError);
    // Must come before the start, which installs the two handlers on the workspace; the count of 2
    // below depends on it.
    SetTarnWorkspaceHandlerProcs(Count, Other);
    ASSERT_FALSE(IsTarnInitialized());

    InitializeTarn(frame);
    ASSERT_TRUE(IsTarnInitialized());
    EXPECT_EQ(Float(TARN_FLOAT_FLOATINGDOCUMENT_STATUSBAR_HEIGHT), 0);
    EXPECT_EQ(Float("float:ui.tabgroup.documenttab.frame.right"), 31);
    EXPECT_EQ(Float(TARN_FLOAT_PALETTETAB_HEIGHT), kTarnPanelTabHeightSmall);
    bool legacy = false;
    TarnThemeGetBoolean(TARN_BOOL_WIN_USE_LEGACY_TABPANE_INVALIDATION, &legacy);
    EXPECT_TRUE(legacy);
    TarnControlRef workspace = nullptr;
    TarnGetWorkspaceTarget(&workspace);
    EXPECT_EQ(CountTarnEventHandlers(workspace), 2u);

    // The argument sets the choice directly, so no preferences are needed here.
    UpdateTarnTabHeights(true);
    EXPECT_EQ(Float(TARN_FLOAT_PALETTETAB_HEIGHT), 27);
    EXPECT_EQ(Float(TARN_FLOAT_DOCUMENTTAB_HEIGHT), 28);
    // A marker for the second start: if the theme were applied again, this 5 would turn back into
    // 31, and the handler count would grow beyond 2.
    TarnThemeChangeFloat("float:ui.tabgroup.documenttab.frame.right", 5);
    InitializeTarn(frame);
    EXPECT_EQ(Float("float:ui.tabgroup.documenttab.frame.right"), 5) << "a second start does nothing";
    EXPECT_EQ(CountTarnEventHandlers(workspace), 2u);

    // The workspace handler hears of a new dock.
    TarnControlRef dock = nullptr;
    // Creating a dock also causes a layout, but Count filters those events out, so gCalls goes
    // from 0 to exactly 1.
    TarnDockCreate(TarnDockLocation_Left, 3, &dock);
    EXPECT_EQ(gCalls, 1);

    RemoveAllTarnEventHandlers();
    EXPECT_EQ(CountTarnEventHandlers(), 0u);
    TarnDockCreate(TarnDockLocation_Right, 3, &dock);
    EXPECT_EQ(gCalls, 1) << "removed handlers hear nothing";
    // The procs outlive the test, so they are cleared to keep later starts from installing them.
    SetTarnWorkspaceHandlerProcs(nullptr, nullptr);
    TARNWidgetDestroy(frame);
}

// Starts the library body itself: InitializeTarn starts it only once in a process, and another test follows that.
TEST(TarnSetup, GivesTabsTheHeightsThatTheInterfacePreferencesAsk)
{
    const TempFolder folder;
    ExecutionContext context;
    SessionDataBase dataBase(TyFile(folder / "Session.tydb"));
    // The source refers to dataBase, which is declared after context and so destroyed before it.
    // That is why the objects are released explicitly at the end.
    context.SetSingletonSource([&dataBase](ClassID bossClass) { return dataBase.QuerySingleton(bossClass); });
    // Found through the context's singleton source, so it has to come after the source is set.
    const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
    ASSERT_TRUE(preferences);

    ASSERT_EQ(preferences->SetPanelTabHeight(true), kSuccess);
    const TarnInitParameters parameters;
    InitializeTarnLibrary(parameters);
    EXPECT_EQ(Float(TARN_FLOAT_PALETTETAB_HEIGHT), kTarnPanelTabHeightLarge) << "the start follows the preference";
    EXPECT_EQ(Float(TARN_FLOAT_DOCUMENTTAB_HEIGHT), kTarnDocumentTabHeightLarge);

    ASSERT_EQ(preferences->SetPanelTabHeight(false), kSuccess);
    // Without an argument the heights follow the stored preference, so a changed preference takes
    // effect without a restart.
    UpdateTarnTabHeights();
    EXPECT_EQ(Float(TARN_FLOAT_PALETTETAB_HEIGHT), kTarnPanelTabHeightSmall);
    EXPECT_EQ(Float(TARN_FLOAT_DOCUMENTTAB_HEIGHT), kTarnDocumentTabHeightSmall);
    context.ReleaseObjects();
    TarnTerminate();
}

TEST(TarnSetup, RemovesEveryHandlerOfAWidgetAndReleasesItsTargets)
{
    const TarnInitParameters parameters;
    TarnInitialize(&parameters);
    TarnLeafControlRef bar = nullptr, other = nullptr;
    TarnControlBarCreate(&bar);
    TarnControlBarCreate(&other);
    const TarnHostEventType kinds[] = {TarnHostEvent_ObjectDestruct};
    // Count is installed twice on this bar for the same event. Installs are not merged, so the bar
    // has three records.
    TarnWorkspace_InstallEventHandler(bar, Count, 1, kinds);
    TarnWorkspace_InstallEventHandler(bar, Other, 1, kinds);
    TarnWorkspace_InstallEventHandler(bar, Count, 1, kinds);
    TarnWorkspace_InstallEventHandler(other, Count, 1, kinds);
    ASSERT_EQ(CountTarnEventHandlers(bar), 3u);

    TarnHostEventTarget target = nullptr;
    // Fetched while the bar is alive, so that the target can be probed after the widget is gone.
    TarnWidgetGetHostEventTarget(bar, &target);
    RemoveTarnEventHandlers(bar);
    EXPECT_EQ(CountTarnEventHandlers(bar), 0u);
    // Removal is limited to the given widget: the other bar keeps its handler.
    EXPECT_EQ(CountTarnEventHandlers(other), 1u);
    gCalls = 0;
    // Destruction sends the event that Count was installed for, so a handler left behind would
    // raise gCalls above 0.
    TarnWidgetDestroy(bar);
    EXPECT_EQ(gCalls, 0);
    // A leftover retain would keep the target alive and let this call succeed; the error shows
    // that it is gone.
    EXPECT_EQ(TarnHostEventTargetRetain(target), kTarnBadParameter) << "every retain was released with the widget";
    RemoveAllTarnEventHandlers();
    TarnTerminate();
}

TEST(TarnSetup, ReportsEachProblemOfABadInstallAndRecordsNothing)
{
    // One call with four bad arguments raises four assertions, so checking goes on after the first
    // problem.
    const ExpectedAssertions expected{"passed nil Tarn widget", "passed nil TarnHostEventHandlerProc",
                                      "passed bad inNumTypes count", "passed nil TarnHostEventType list"};
    TarnWorkspace_InstallEventHandler(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(CountTarnEventHandlers(), 0u);
}

TEST(TarnSetup, LayoutHintsNest)
{
    EXPECT_EQ(TarnLayoutEngineHint::Depth(), 0);
    {
        const TarnLayoutEngineHint outer;
        const TarnLayoutEngineHint inner;
        // Depth counts the hints now alive: 2 inside the block, and 0 again once both are
        // destroyed at its end.
        EXPECT_EQ(TarnLayoutEngineHint::Depth(), 2);
    }
    EXPECT_EQ(TarnLayoutEngineHint::Depth(), 0);
}

} // namespace
