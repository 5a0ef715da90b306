/*
 * Checks how SuppressedUI.xml becomes entries, how the file service answers from them, and how the
 * session's manager gathers answers from several services. The fixture points the profile folder
 * at a temporary one; a test writes the file there and then calls Reset, which is what has it
 * read. The bosses registered at file scope add a second service and an observer, and both report
 * through globals that live as long as the process. A test that reads those globals therefore
 * clears them first. The two region tests at the end depend on running in the order they are
 * written.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/xml/SAXServices.h"
#include "plugin/workspaces/suppression/SuppressedUIForChinaRegion.h"
#include "plugin/workspaces/suppression/SuppressedUISAXHandler.h"
#include "plugin/workspaces/suppression/SuppressedUIWithXMLFile.h"
#include "plugin/workspaces/suppression/api/SuppressedUIIds.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubSuppressedUI.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The XML texts name the widgets 5 and 9 as plain numbers, so a change here has to be made there
// too. No entry names 7, which makes it a neutral group between a widget and its panel.
constexpr WidgetID kWidget{5};
constexpr WidgetID kPanel{9};
constexpr WidgetID kOther{7};

/// A second service, after the file's, that says yes to action 600 only and counts how often it is asked.
int gSecondAsked = 0;
// Besides being counted, this number serves as a clock: the listener notes it with each change it
// hears. Resets from other tests add to it as well, so a test sets it to 0 before relying on it.
int gSecondResets = 0;

// Only the question about hidden actions and Reset are overridden; the other answers come from the
// stub. Tests that expect a no from the manager rely on the stub saying no there.
class SecondService final : public StubSuppressedUI {
public:
    using StubSuppressedUI::StubSuppressedUI;
    // The count goes up before the answer is worked out, so a no is counted as well as a yes.
    bool IsActionHidden(ActionID action) override
    {
        ++gSecondAsked;
        return action == ActionID{600};
    }
    void Reset() override { ++gSecondResets; }
};

// Providers come in the order of their class ids: this one after the file service.
const BossClass kSecondServiceBoss{
    ClassID{0x7fff0001}, {Implementation<SecondService>(ISuppressedUI::kIID), Provides<kSuppressedUIService>()}};

/// What the session's subject told about suppression, in order, each change with what the second service had reset
/// by then.
std::vector<std::pair<ClassID, int>> gHeard;

// Has to be attached once for each of the two protocols it records.
class SuppressionListener final : public CObserver {
public:
    using CObserver::CObserver;
    // Storing the reset count together with the change shows the order of events: a 1 means that
    // the second service had reset once when the message came.
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        if (protocol == ISuppressedUI::kIID || protocol == kSuppressedUIFileDataProtocol)
            gHeard.emplace_back(change, gSecondResets);
    }
};

// Offers no service, so it does not join the suppression providers; the test makes it from its
// class id.
const BossClass kListenerBoss{ClassID{0x7fff0002}, {Implementation<SuppressionListener>(IObserver::kIID)}};

/// A widget with that id, inside `parent` when one is given; a panel, so that it can hold others in turn.
InterfacePtr<IControlView> MakeWidget(WidgetID id, const InterfacePtr<IControlView>& parent = {})
{
    auto widget = CreateObject<IControlView>(kPanelWidgetBoss);
    widget->SetWidgetID(id);
    // The parent must offer IPanelControlData, because the pointer is used without a check.
    // Widgets made by this function do, since they share one panel boss.
    if (parent)
        InterfacePtr<IPanelControlData>(parent.get())->AddWidget(widget);
    return widget;
}

// Runs the handler on text alone, with neither a file nor a service, so these tests see the
// entries exactly as the parser leaves them.
SuppressedUIEntries Parse(std::string_view xml, ErrorCode* result = nullptr)
{
    SuppressedUISAXHandler handler;
    SAXContentHandler* const handlers[] = {&handler};
    const ErrorCode parsed = SAXServices::Parse(xml, "SuppressedUI.xml", handlers);
    if (result)
        *result = parsed;
    // Returned by value, because the handler ends with this call.
    return handler.Entries();
}

class SuppressedUITest : public testing::Test {
protected:
    SuppressedUITest()
    {
        // Errors are global to the process, so one left by earlier code would otherwise be taken
        // for this test's own.
        FileUtils::SetProfileFolder(TyFile(folder_.Path()));
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }
    // Some tests leave an error behind on purpose, such as those with a wrong root or a broken
    // file.
    ~SuppressedUITest() override { ErrorUtils::ZqSetGlobalErrorCode(kSuccess); }

    // Only puts the text in place; the caller still has to reset the service or the manager.
    void WriteFile(std::string_view body) { folder_.Write("SuppressedUI.xml", body); }

    /// The file service of the session's manager, read afresh.
    InterfacePtr<ISuppressedUI> ReadFileService(std::string_view body)
    {
        WriteFile(body);
        auto service = QueryService<ISuppressedUI>(kSuppressedUIService);
        // The reset must follow the write. Resetting first would read no file and leave the
        // service with the entries it had.
        service->Reset();
        return service;
    }

    // Members are built before the constructor's body runs, so the context exists before the
    // profile folder is set. On the way out the context goes first, while the folder is still
    // there.
    TempFolder folder_;
    ExecutionContext context_;
};

// A missing, empty or differently written restrictionType means disable, which is stored as 1, and
// only "hide" gives 0. An element inside an unknown group still counts, while the unknown element
// itself adds nothing and raises no error.
TEST_F(SuppressedUITest, EachElementGivesItsEntryAndOnlyHideHides)
{
    const auto entries = Parse(R"(<SuppressedUI>
        <SuppressedWidget widgetID="5"/>
        <group><SuppressedWidget widgetID="5" ancestorWidgetID="9" restrictionType="hide"/></group>
        <SuppressedWidget restrictionType="HIDE"/>
        <SuppressedDragDrop widgetID="8" ancestorWidgetID="3"/>
        <SuppressedAction actionID="257" restrictionType="hide"/>
        <SuppressedAction actionID="258" restrictionType=""/>
        <SuppressedMenu menuName="Main:&amp;File" restrictionType="disable"/>
        <SuppressedPlatformDialogControl PlatformDialogControlIdentifier="SaveDocPreviewImages"/>
        <Unknown actionID="1"/>
    </SuppressedUI>)");

    // Entries keep the order of the document: the plain one, the one nested in the group, then the
    // one without an id.
    const auto& widgets = entries.GetSuppressedWidgets();
    ASSERT_EQ(widgets.size(), 3u);
    EXPECT_EQ(widgets[0].disable, 1u);
    EXPECT_EQ(widgets[0].ancestor, WidgetID{});
    EXPECT_EQ(widgets[1].disable, 0u);
    EXPECT_EQ(widgets[1].ancestor, kPanel);
    // Without an id it is an entry for widget 0; "hide" is matched exactly.
    EXPECT_EQ(widgets[2].widget, WidgetID{});
    EXPECT_EQ(widgets[2].disable, 1u);

    ASSERT_EQ(entries.GetSuppressedDragDrops().size(), 1u);
    EXPECT_EQ(entries.GetSuppressedDragDrops()[0].ancestor, WidgetID{3});
    ASSERT_EQ(entries.GetSuppressedActions().size(), 2u);
    EXPECT_EQ(entries.GetSuppressedActions()[0].disable, 0u);
    EXPECT_EQ(entries.GetSuppressedActions()[1].disable, 1u);
    ASSERT_EQ(entries.GetSuppressedMenus().size(), 1u);
    EXPECT_EQ(entries.GetSuppressedMenus()[0].path, ZqString::Literal("Main:&File"));
    EXPECT_EQ(entries.GetSuppressedPlatformDialogControls().size(), 1u);
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
}

// An action id of 0 and one that is not a number are refused alike, which is why that message is
// expected twice. Widgets are absent here because one without an id is kept as widget 0.
TEST_F(SuppressedUITest, ElementsWithoutTheirRequiredAttributeAreReportedAndSkipped)
{
    const ExpectedAssertions expected{"SuppressedDragDrop", "SuppressedAction Element", "SuppressedAction Element",
                                      "Suppressed Menu", "Suppressed Platform Dialog Control"};
    const auto entries = Parse(R"(<SuppressedUI>
        <SuppressedDragDrop ancestorWidgetID="3"/>
        <SuppressedAction actionID="0"/>
        <SuppressedAction actionID="twelve"/>
        <SuppressedMenu menuName=""/>
        <SuppressedPlatformDialogControl/>
    </SuppressedUI>)");
    EXPECT_TRUE(entries.GetSuppressedDragDrops().empty());
    EXPECT_TRUE(entries.GetSuppressedActions().empty());
    EXPECT_TRUE(entries.GetSuppressedMenus().empty());
    EXPECT_TRUE(entries.GetSuppressedPlatformDialogControls().empty());
}

TEST_F(SuppressedUITest, RemovingTakesTheFirstMatchingEntryAndClearingEmptiesAll)
{
    SuppressedUIEntries entries;
    entries.AddSuppressedAction(ActionID{1}, true);
    entries.AddSuppressedAction(ActionID{1}, false);
    entries.AddSuppressedWidget(kWidget, kPanel, true);
    entries.AddSuppressedWidget(kWidget, WidgetID{}, true);
    // Both entries are for action 1, and the first, which disables, goes. The one left has disable
    // 0.
    entries.RemoveSuppressedAction(ActionID{1});
    // A widget entry matches on widget and ancestor together. The entry for 5 inside 9 comes first
    // but stays, because its ancestor differs.
    entries.RemoveSuppressedWidget(kWidget, WidgetID{});
    // Removing something that is not listed is allowed and changes nothing.
    entries.RemoveSuppressedMenu(ZqString::Literal("absent"));
    ASSERT_EQ(entries.GetSuppressedActions().size(), 1u);
    EXPECT_EQ(entries.GetSuppressedActions()[0].disable, 0u);
    ASSERT_EQ(entries.GetSuppressedWidgets().size(), 1u);
    EXPECT_EQ(entries.GetSuppressedWidgets()[0].ancestor, kPanel);

    entries.AddSuppressedPlatformDialogControl(ZqString::Literal("SaveTagsEncoding"));
    entries.ClearSuppressedItems();
    EXPECT_TRUE(entries.GetSuppressedActions().empty());
    EXPECT_TRUE(entries.GetSuppressedWidgets().empty());
    EXPECT_TRUE(entries.GetSuppressedPlatformDialogControls().empty());
}

TEST_F(SuppressedUITest, WithoutAFileNothingIsSuppressed)
{
    const auto manager = FromSession<ISuppressedUI>();
    ASSERT_TRUE(manager);
    // The folder is new and empty, so this reset finds no file. The questions use action 257,
    // which neither the second service nor the region rule hides; 600 would be answered with a
    // yes.
    manager->Reset();
    EXPECT_FALSE(manager->IsWidgetDisabled(*MakeWidget(kWidget)));
    EXPECT_FALSE(manager->IsActionHidden(ActionID{257}));
    EXPECT_FALSE(manager->IsActionDisabled(ActionID{257}));
    EXPECT_FALSE(manager->IsMenuHidden(ZqString::Literal("Main:&File")));
    EXPECT_FALSE(manager->IsPlatformDialogControlSuppressed(ZqString::Literal("SaveDocPreviewImages")));
}

// An ancestor may be at any depth above the widget, but the widget does not count as its own
// ancestor.
TEST_F(SuppressedUITest, AWidgetIsSuppressedEverywhereOrOnlyInsideItsAncestor)
{
    const auto service = ReadFileService(R"(<SuppressedUI>
        <SuppressedWidget widgetID="5" ancestorWidgetID="9" restrictionType="hide"/>
        <SuppressedWidget widgetID="6"/>
        <SuppressedWidget widgetID="6" ancestorWidgetID="9"/>
        <SuppressedWidget widgetID="9" ancestorWidgetID="9" restrictionType="hide"/>
        <SuppressedDragDrop widgetID="5" ancestorWidgetID="9"/>
    </SuppressedUI>)");

    // A panel 9 holds a group 7 that holds widget 5; widget 5 also stands alone and in a group 7 by itself.
    const auto panel = MakeWidget(kPanel);
    const auto group = MakeWidget(kOther, panel);
    const auto deep = MakeWidget(kWidget, group);
    const auto direct = MakeWidget(kWidget, panel);
    const auto outside = MakeWidget(kWidget, MakeWidget(kOther));
    const auto alone = MakeWidget(kWidget);
    const auto innerPanel = MakeWidget(kPanel, group);
    // The last two rows belong together: the outer panel 9 has no 9 above it and stays visible,
    // while the inner one reaches the outer through group 7.
    const struct {
        const char* where;
        InterfacePtr<IControlView> widget;
        bool hidden;
    } cases[] = {
        {"two levels inside 9", deep, true}, {"right inside 9", direct, true}, {"inside 7 only", outside, false},
        {"without a parent", alone, false},  {"9 in itself", panel, false},    {"9 inside 9", innerPanel, true},
    };
    for (const auto& [where, widget, hidden] : cases) {
        EXPECT_EQ(service->IsWidgetHidden(*widget), hidden) << where;
        // An entry that hides does not disable as well; the two questions are answered from
        // separate entries.
        EXPECT_FALSE(service->IsWidgetDisabled(*widget)) << where;
    }
    // The entry without an ancestor makes it disabled everywhere.
    EXPECT_TRUE(service->IsWidgetDisabled(*MakeWidget(WidgetID{6})));
    EXPECT_TRUE(service->IsDragDropDisabled(direct.get()));
    EXPECT_FALSE(service->IsDragDropDisabled(alone.get()));
    // Only a widget has a drag to disable.
    EXPECT_FALSE(service->IsDragDropDisabled(service.get()));
    EXPECT_FALSE(service->IsDragDropDisabled(nullptr));

    // The session's manager hands the widget on as it is.
    const auto manager = FromSession<ISuppressedUI>();
    EXPECT_TRUE(manager->IsWidgetHidden(*deep));
    EXPECT_FALSE(manager->IsWidgetHidden(*outside));
    EXPECT_TRUE(manager->IsDragDropDisabled(direct.get()));
}

// Repeated entries are harmless, and a later one does not override an earlier one: any entry that
// fits is enough for a yes.
TEST_F(SuppressedUITest, ActionsMenusAndDialogControlsAreAnsweredByExactValue)
{
    const auto service = ReadFileService(R"(<SuppressedUI>
        <SuppressedAction actionID="257" restrictionType="hide"/>
        <SuppressedAction actionID="257" restrictionType="hide"/>
        <SuppressedAction actionID="257"/>
        <SuppressedAction actionID="300" restrictionType="Hide"/>
        <SuppressedMenu menuName="Main:&amp;Edit" restrictionType="hide"/>
        <SuppressedMenu menuName="Main:&amp;Help"/>
        <SuppressedPlatformDialogControl PlatformDialogControlIdentifier="AllPlaceFileDialogCustomControls"/>
    </SuppressedUI>)");

    // Listed once hidden and once not, the action is both.
    EXPECT_TRUE(service->IsActionHidden(ActionID{257}));
    EXPECT_TRUE(service->IsActionDisabled(ActionID{257}));
    // "Hide" with a capital is not "hide", so action 300 is disabled instead.
    EXPECT_FALSE(service->IsActionHidden(ActionID{300}));
    EXPECT_TRUE(service->IsActionDisabled(ActionID{300}));
    EXPECT_TRUE(service->IsMenuHidden(ZqString::Literal("Main:&Edit")));
    EXPECT_FALSE(service->IsMenuHidden(ZqString::Literal("Main:&edit")));
    EXPECT_TRUE(service->IsMenuDisabled(ZqString::Literal("Main:&Help")));
    EXPECT_TRUE(service->IsPlatformDialogControlSuppressed(ZqString::Literal("AllPlaceFileDialogCustomControls")));
    // One letter short of the listed name, which shows that a beginning is not taken for a match.
    EXPECT_FALSE(service->IsPlatformDialogControlSuppressed(ZqString::Literal("AllPlaceFileDialogCustomControl")));
}

// The error tells the caller about the root, yet the action inside it is still disabled.
TEST_F(SuppressedUITest, AWrongRootIsAnErrorButItsEntriesCount)
{
    const auto service = ReadFileService(R"(<Suppressed><SuppressedAction actionID="257"/></Suppressed>)");
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kFailure);
    EXPECT_TRUE(service->IsActionDisabled(ActionID{257}));
}

TEST_F(SuppressedUITest, ABrokenFileNamesItselfAndKeepsWhatWasReadBeforeTheBreak)
{
    const auto service =
        ReadFileService(R"(<SuppressedUI><SuppressedAction actionID="257"/><SuppressedAction actionID=)");
    // Only the presence of an error is checked, not its code, since the message below is what the
    // user sees.
    EXPECT_NE(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
    // In the user's words: which file, and what became of it.
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorString().GetUTF8String(),
              "The file “" + (folder_.Path() / "SuppressedUI.xml").string()
                  + "”, which hides or disables parts of Tessary, is damaged. What could be read of it is used, and "
                    "the file is left as it is.");
    EXPECT_TRUE(service->IsActionDisabled(ActionID{257}));
}

TEST_F(SuppressedUITest, EachResetReplacesTheEntriesButAMissingFileKeepsThem)
{
    const auto service = ReadFileService(R"(<SuppressedUI><SuppressedAction actionID="257"/></SuppressedUI>)");
    WriteFile(R"(<SuppressedUI><SuppressedAction actionID="258"/></SuppressedUI>)");
    service->Reset();
    EXPECT_FALSE(service->IsActionDisabled(ActionID{257}));
    EXPECT_TRUE(service->IsActionDisabled(ActionID{258}));

    // From here on there is no file at all. The entry for 258 must survive the reset, unlike 257,
    // which was replaced when a new file was read.
    std::filesystem::remove(folder_ / "SuppressedUI.xml");
    service->Reset();
    EXPECT_TRUE(service->IsActionDisabled(ActionID{258}));
}

TEST_F(SuppressedUITest, TheManagerAnswersYesAtTheFirstServiceThatDoesAndResetsThemAll)
{
    WriteFile(R"(<SuppressedUI><SuppressedAction actionID="500" restrictionType="hide"/></SuppressedUI>)");
    const auto manager = FromSession<ISuppressedUI>();
    // Cleared just before the reset, so that the 1 expected below can come only from it.
    gSecondAsked = gSecondResets = 0;
    manager->Reset();
    EXPECT_EQ(gSecondResets, 1);

    EXPECT_TRUE(manager->IsActionHidden(ActionID{500}));
    // The file service has already said yes to 500, so the second is not asked. For 600 and 700
    // the file service says no, which brings the count to 2.
    EXPECT_EQ(gSecondAsked, 0);
    EXPECT_TRUE(manager->IsActionHidden(ActionID{600}));
    EXPECT_FALSE(manager->IsActionHidden(ActionID{700}));
    EXPECT_EQ(gSecondAsked, 2);
}

TEST_F(SuppressedUITest, AResetOfTheManagerIsAnnouncedOnceAfterEveryServiceHasReset)
{
    const auto listener = CreateObject<IObserver>(kListenerBoss.bossClass);
    const auto session = FromSession<ISubject>();
    ASSERT_TRUE(listener && session);
    // Each attachment covers one protocol: the first for the manager's own message, the second for
    // that of the file service.
    session->AttachObserver(listener.get(), ISuppressedUI::kIID);
    session->AttachObserver(listener.get(), kSuppressedUIFileDataProtocol);
    gHeard.clear();
    gSecondResets = 0;

    // Without a file the file service has nothing new to tell.
    FromSession<ISuppressedUI>()->Reset();
    EXPECT_EQ(gHeard, (std::vector<std::pair<ClassID, int>>{{kSuppressedUIChangedMessage, 1}}));

    gHeard.clear();
    WriteFile(R"(<SuppressedUI><SuppressedAction actionID="257"/></SuppressedUI>)");
    FromSession<ISuppressedUI>()->Reset();
    // The count was not cleared after the first reset and stands at 1. The file service announces
    // its new data before the second service resets, hence 1; the manager speaks after both, hence
    // 2.
    EXPECT_EQ(gHeard, (std::vector<std::pair<ClassID, int>>{{kSuppressedUIDataChangedMessage, 1},
                                                            {kSuppressedUIChangedMessage, 2}}));
    // Both attachments are undone while the listener still exists, as it is released at the end of
    // this test.
    session->DetachObserver(listener.get(), ISuppressedUI::kIID);
    session->DetachObserver(listener.get(), kSuppressedUIFileDataProtocol);
}

// The comparison is exact, so lower case counts as another country. An empty code is kept apart as
// undetermined, not taken as outside.
TEST_F(SuppressedUITest, ACountryCodeIsTheRegionOnlyWhenItIsExactlyCN)
{
    using Region = SuppressedUIForChinaRegion;
    EXPECT_EQ(Region::RegionOf("CN"), Region::kInRegion);
    EXPECT_EQ(Region::RegionOf("cn"), Region::kOutsideRegion);
    EXPECT_EQ(Region::RegionOf("DE"), Region::kOutsideRegion);
    EXPECT_EQ(Region::RegionOf(""), Region::kUndetermined);
}

// The region is cached for the process once known, so the undetermined case goes first.
TEST_F(SuppressedUITest, WhileTheRegionIsUnknownOnlyTheActionForOutsideItIsHidden)
{
    const auto manager = FromSession<ISuppressedUI>();
    // Action 38661 is hidden but not disabled, and the actions listed for the region stay visible
    // until the region is known.
    EXPECT_TRUE(manager->IsActionHidden(ActionID{38661}));
    EXPECT_FALSE(manager->IsActionHidden(ActionID{298}));
    EXPECT_FALSE(manager->IsActionDisabled(ActionID{38661}));
}

TEST_F(SuppressedUITest, InTheRegionItsListedActionsAreHiddenAndTheOtherIsShown)
{
    // The code must be in the store before the first question below, because the region is worked
    // out from it. Running this test before the previous one would leave a known region cached and
    // make that one fail.
    TessarySessionDataManager::GetInstance().Insert(TessarySessionDataStoreKeyType{48}, std::string("CN"));
    const auto manager = FromSession<ISuppressedUI>();
    for (const std::uint32_t action : {298u, 11400u, 91171u, 149097u})
        EXPECT_TRUE(manager->IsActionHidden(ActionID{action})) << action;
    EXPECT_FALSE(manager->IsActionHidden(ActionID{38661}));
    EXPECT_FALSE(manager->IsActionHidden(ActionID{257}));
    // The checks above are EXPECT, not ASSERT, so this line is reached even if one fails. It
    // empties the store but does not undo the cached region.
    TessarySessionDataManager::GetInstance().Remove(TessarySessionDataStoreKeyType{48});
}

} // namespace
