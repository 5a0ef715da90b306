#include "plugin/panels/documents/DocumentWindowMenu.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IWindowList.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/documents/DocumentUtilities.h"
#include "plugin/panels/documents/SelectWindowComponent.h"
#include "plugin/panels/documents/SelectWindowDynamicMenu.h"
#include "tests/platform/tarn/api/TarnFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubDocumentPresentation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Its name is empty, so the titles seen in the menu cannot come from the document; they are the
// labels given to the widgets.
class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] ZqString GetName() const override { return {}; }
    void SetName(const ZqString&) override { }
    [[nodiscard]] bool IsModified() const override { return false; }
};

/// A document window shown by a document widget of the palette library, as the host's are; its title is the
/// widget's label, which the plug-in's title data reads.
class TestPresentation final : public StubDocumentPresentation {
public:
    using StubDocumentPresentation::StubDocumentPresentation;
    [[nodiscard]] IDocument* GetDocument() const override { return document; }
    [[nodiscard]] void* GetPaletteDocument() const override { return widget; }
    // Makes the widget the library's target document, which is how the tests see that choosing an
    // entry reached the right window.
    void Activate() override { TarnDocumentActivate(widget); }
    // Not owned: the fixture's list of documents holds the reference.
    IDocument* document = nullptr;
    // Null once the window has been closed, so that a search by widget no longer finds it.
    void* widget = nullptr;
};

/// A start screen that shows until something hides it.
class TestHomeScreen final : public CZqUnknown<IHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] ZqString GetStartExperienceWorkspaceName() const override { return {}; }
    void SetStartupWorkspaceName(const ZqString&) override { }
    [[nodiscard]] ZqString GetStartupWorkspaceName() const override { return {}; }
    [[nodiscard]] bool IsSpecialWorkspaceName(const ZqString&) const override { return false; }
    [[nodiscard]] bool IsHomeScreenShown() const override { return shown; }
    void ShowHomeScreen(bool show) override { shown = show; }
    // Static, so a test can set and read it without having the instance that the utilities boss
    // creates.
    static inline bool shown = false;
};

/// The palette utilities as far as the Window menu reaches them: a layout is noted and applied to the library's
/// documents, as the application bar has the frame's container apply it.
class TestTarnUtils final : public CZqUnknown<IPrivateTarnUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void ApplyAppContainerDocumentLayout(std::int32_t layout) override
    {
        // Noted before it is applied, so a test can tell a layout that came through this interface
        // from one set on the library directly.
        layouts.push_back(layout);
        TarnWorkspaceChangeDocumentLayout(layout);
    }
    // Shared by the whole run, so a test has to clear it before it counts.
    static inline std::vector<std::int32_t> layouts;

    void PaletteLibraryInitialized() override { }
    void Shutdown() override { }
    void CreateApplicationBar() override { }
    void DestroyApplicationBar() override { }
    bool GetAppBarNodeGlobalRect(ZqRect&, const std::string&) override { return false; }
    void SystemColorsChanged() override { }
    std::uint32_t CountTarnDocuments() override { return 0; }
    bool IsTargetFullScreenWithoutUI() override { return false; }
    bool IsFullScreenWithoutUI(IZqUnknown*) override { return false; }
    void SetFullScreenWithoutUI(bool, IZqUnknown*) override { }
    bool IsApplicationMenuActive() override { return false; }
    std::int32_t GetMessageFilterCode() override { return 0; }
    void LockDocumentFocus(bool) override { }
    void UpdateLastTargetDisplayRect() override { }
    void SetPalettesVisible(bool) override { }
    bool ArePalettesVisible() override { return true; }
    void InvalidateAppBarShareButton() override { }
    void SetTextShareButtonDownState(bool) override { }
    void SetTextShareButtonIndicator(bool) override { }
    void RefreshAIAssistantBlueDot(bool) override { }
    void HideUAMAvatarContainerPanel() override { }
    void InstallUAMAvatarView() override { }
};

// Adds both test implementations to the utilities boss, where the menu's code looks these
// interfaces up.
const AddIn kHomeScreenOnUtils{kUtilsBoss, {Implementation<TestHomeScreen>(), Implementation<TestTarnUtils>()}};
const BossClass kDocument{kDocumentBoss, {Implementation<TestDocument>(), kSubjectImpl}};
const BossClass kPresentation{kDocumentPresentationBoss, {Implementation<TestPresentation>(), kSubjectImpl}};

/// The palette library on a frame of its own, the application's menus and the Window menu's document part in them.
class DocumentWindowMenuTest : public TarnFixture {
protected:
    void SetUp() override
    {
        // The library and its frame must be up before the menu part is installed; a failure here
        // leaves SetUp before the installation.
        ASSERT_NO_FATAL_FAILURE(TarnFixture::SetUp());
        InstallDocumentWindowMenu();
    }
    void TearDown() override
    {
        // Undone in the reverse order: first the menu part, then the ties from widgets to windows,
        // and the library last, since the ties can be cut only while it still runs.
        RemoveDocumentWindowMenu();
        for (const auto& window : windows)
            PaletteRefUtils::SetDocumentPresentation(static_cast<TestPresentation&>(*window).widget, nullptr);
        TarnFixture::TearDown();
    }

    /// A window of a new document, or another window of the given one; it tells its document that it opened.
    TarnLeafControlRef Open(const char16_t* title, IDocument* of = nullptr)
    {
        TarnLeafControlRef widget = nullptr;
        EXPECT_EQ(TarnDocumentCreateTabbed(title, &widget), kTarnNoError);
        // Taken as a plain pointer to the object and not to the list's slot, so it stays good when
        // the list grows. The list keeps the object alive.
        if (!of)
            of = documents.emplace_back(CreateObject<IDocument>(kDocumentBoss)).get();
        auto& window = static_cast<TestPresentation&>(
            *windows.emplace_back(CreateObject<IDocumentPresentation>(kDocumentPresentationBoss)));
        window.document = of;
        window.widget = widget;
        // Tied before the document is told, so that whoever reacts to the opening can already get
        // from the widget to its window.
        PaletteRefUtils::SetDocumentPresentation(widget, &window);
        InterfacePtr<IPresentationList>(of)->PresentationHasOpened(&window);
        return widget;
    }
    /// The window tells its document that it closed, and its widget goes.
    void Close(TarnLeafControlRef widget)
    {
        for (const auto& window : windows)
            if (auto& each = static_cast<TestPresentation&>(*window); each.widget == widget) {
                // The order matters: the document hears of the closing while window and widget are
                // still tied, then the tie is cut, and the widget is destroyed last. The window
                // object itself stays in the fixture's list until the test ends.
                InterfacePtr<IPresentationList>(each.document)->PresentationHasClosed(&each);
                PaletteRefUtils::SetDocumentPresentation(widget, nullptr);
                each.widget = nullptr;
            }
        TarnWidgetDestroy(widget);
    }
    // Returns a borrowed pointer, or null when no window has this widget, as after Close.
    [[nodiscard]] IDocumentPresentation* WindowOf(TarnLeafControlRef widget) const
    {
        for (const auto& window : windows)
            if (static_cast<TestPresentation&>(*window).widget == widget)
                return window.get();
        return nullptr;
    }

    /// The open-window entries as the menu shows them, "✓" before a checked one.
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        // Showing the menu rebuilds it, so each call gives the windows of the moment. The range of
        // actions leaves out the menu's fixed items; the kind must be tested too, because the
        // separator carries the first action of that range.
        for (const ShownMenuItem& item : menus.menus.ShowMenu(SelectWindowDynamicMenu::kMenuPath))
            if (item.kind == ShownMenuItem::Kind::kAction && item.action >= SelectWindowDynamicMenu::kFirstAction
                && item.action <= SelectWindowDynamicMenu::kLastAction)
                entries.push_back((item.checked ? "✓" : "") + lumocore::ToUTF8(item.title));
        return entries;
    }
    [[nodiscard]] bool Enabled(ActionID action)
    {
        // Renews the state of this one action without showing the menu, so entries are neither
        // added nor removed. An action without a state counts as disabled.
        menus.actions.UpdateStates(std::span<const ActionID>(&action, 1));
        const auto state = menus.actions.GetState(action);
        return state && state->enabled;
    }

    // Declared first, so it is there when windowList below is asked of the application, and it
    // goes after everything that was made in it.
    ExecutionContext context;
    InterfacePtr<IWindowList> windowList = FromApplication<IWindowList>();
    ApplicationMenus menus;
    std::vector<InterfacePtr<IDocument>> documents;
    // Declared after the documents and so destroyed before them, as each window points to its
    // document without owning it.
    std::vector<InterfacePtr<IDocumentPresentation>> windows;
};

TEST_F(DocumentWindowMenuTest, ListsTheWindowsByTitleAndNumbersTheFirstTen)
{
    // Opened out of order, so the sorted result cannot come from the opening order. H comes last,
    // and so is the front window although it stands eighth.
    for (const char16_t* title : {u"K", u"C", u"A", u"J", u"E", u"B", u"I", u"D", u"G", u"F", u"H"})
        Open(title);
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries, (std::vector<std::string>{"&1 A", "&2 B", "&3 C", "&4 D", "&5 E", "&6 F", "&7 G", "✓&8 H",
                                                 "&9 I", "&0 J", "K"}))
        << "the newest window, H, is the front one";
    // The separator takes the first action, so the entries run from the second on, in the order shown.
    const auto shown = menus.menus.ShowMenu(SelectWindowDynamicMenu::kMenuPath);
    const auto first = std::ranges::find_if(shown, [](const auto& item) { return item.title == u"&1 A"; });
    // Also guards the step back to the item before it, which needs a valid position.
    ASSERT_NE(first, shown.end());
    EXPECT_EQ(first->action, ActionID{67494});
    EXPECT_EQ((first - 1)->kind, ShownMenuItem::Kind::kSeparator);
    // Eleven entries in a row from 67494 end at 67494 + 10 = 67504.
    EXPECT_EQ((shown.end() - 1)->action, ActionID{67504});
}

TEST_F(DocumentWindowMenuTest, AnAmpersandInATitleShowsAsItStandsAndTakesNoAccessKey)
{
    Open(u"R&D");
    for (const char16_t* title : {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"Q&A"})
        Open(title);
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries[9], "✓&0 Q&&A");
    EXPECT_EQ(entries[10], "R&&D") << "past the tenth, without a number";
    // A doubled ampersand shows as one, while the single one before the 0 marks the access key and
    // is not shown.
    EXPECT_EQ(menutitle::Show(u"&0 Q&&A").text, u"0 Q&A");
}

TEST_F(DocumentWindowMenuTest, ARebuildTakesAwayTheEntriesOfClosedWindows)
{
    TarnLeafControlRef first = Open(u"First");
    TarnLeafControlRef second = Open(u"Second");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"&1 First", "✓&2 Second"}));
    // The second entry's action: two windows take 67494 and 67495.
    EXPECT_TRUE(menus.actions.IsRegistered(ActionID{67495}));

    Close(second);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"&1 First"}));
    // Holds only because Entries above has shown the menu again; that rebuild is what unregisters
    // the action of an entry no longer needed.
    EXPECT_FALSE(menus.actions.IsRegistered(ActionID{67495}));

    Close(first);
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(menus.actions.IsRegistered(ActionID{67494}));
    // Without windows the menu ends with the panels' part, no separator of the entries left over.
    const auto shown = menus.menus.ShowMenu(SelectWindowDynamicMenu::kMenuPath);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().kind, ShownMenuItem::Kind::kSeparator);
}

TEST_F(DocumentWindowMenuTest, ChoosingAnEntryBringsItsWindowToTheFront)
{
    TarnLeafControlRef first = Open(u"First");
    Open(u"Second");
    // The path is written as the user reads it, without the ampersand of the access key and
    // without the check mark.
    ASSERT_EQ(menus.menus.ChooseByTitles("Window > 1 First"), kSuccess);
    TarnLeafControlRef target = nullptr;
    ASSERT_EQ(TarnGetTargetDocument(&target), kTarnNoError);
    EXPECT_EQ(target, first);
    bool visible = false;
    // Being the target is not the whole of it: the tab must also be the one that shows, in place
    // of Second.
    TarnWidgetGetEffectiveVisibility(first, &visible);
    EXPECT_TRUE(visible);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"✓&1 First", "&2 Second"}));
}

TEST_F(DocumentWindowMenuTest, ChoosingAnEntryWhileTheStartScreenShowsHidesItAndBringsTheWindowToTheFront)
{
    TarnLeafControlRef first = Open(u"First");
    Open(u"Second");
    // Set after both windows are open, so that hiding it can be put down to the choice of the
    // entry.
    TestHomeScreen::shown = true;
    ASSERT_EQ(menus.menus.ChooseByTitles("Window > 1 First"), kSuccess);
    EXPECT_FALSE(TestHomeScreen::shown);
    TarnLeafControlRef target = nullptr;
    ASSERT_EQ(TarnGetTargetDocument(&target), kTarnNoError);
    EXPECT_EQ(target, first);
}

TEST_F(DocumentWindowMenuTest, LayoutsAreEnabledOnceThereAreWindowsEnoughAndCascadeOnceOneFloats)
{
    constexpr ActionID kTwoUpVertical{137309};
    constexpr ActionID kCascade{284};
    Open(u"First");
    EXPECT_FALSE(Enabled(kTwoUpVertical));
    Open(u"Second");
    EXPECT_TRUE(Enabled(kTwoUpVertical));
    EXPECT_FALSE(Enabled(ActionID{137311})); // three up
    // Both documents are still tabs, and cascading needs a floating one.
    EXPECT_FALSE(Enabled(kCascade));

    // Forgets layouts noted by earlier tests, so the list compared below holds this one choice.
    TestTarnUtils::layouts.clear();
    ASSERT_EQ(menus.menus.ChooseByTitles("Window > Arrange > Document Layouts > 2-Up Vertical"), kSuccess);
    std::int32_t layout = 0;
    TarnWorkspaceGetDocumentLayout(&layout);
    // Read back from the library, which shows that the layout took effect; the list checked next
    // shows which way it went, and that it went once.
    EXPECT_EQ(layout, 5);
    EXPECT_EQ(TestTarnUtils::layouts, (std::vector<std::int32_t>{5})) << "the layout goes through the application bar";

    ASSERT_EQ(menus.menus.ChooseByTitles("Window > Arrange > Float in Window"), kSuccess);
    EXPECT_TRUE(Enabled(kCascade));
    const std::vector<TarnLeafControlRef> documents = GetAllTarnDocuments();
    ASSERT_EQ(documents.size(), 2u);
    // One of the two: the command floats the front document and leaves the other a tab.
    EXPECT_EQ(std::ranges::count_if(documents, &IsFloatingDocument), 1);
    ASSERT_EQ(menus.menus.ChooseByTitles("Window > Arrange > Consolidate All"), kSuccess);
    EXPECT_EQ(std::ranges::count_if(GetAllTarnDocuments(), &IsFloatingDocument), 0);
}

TEST_F(DocumentWindowMenuTest, AMinimisedWindowTakesNoCellOfALayout)
{
    constexpr ActionID kTwoUpVertical{137309};
    Open(u"First");
    const TarnLeafControlRef second = Open(u"Second");
    ASSERT_TRUE(Enabled(kTwoUpVertical));
    // Gives the document a system window of its own, which can be minimised while the frame stays
    // as it is.
    ASSERT_EQ(TarnDocumentFloatInOwnDock(second), kTarnNoError);
    HWND own = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(second, &own), kTarnNoError);
    // Were this the frame, minimising it would take down both documents and not one.
    ASSERT_NE(own, frame);
    ShowWindow(own, SW_MINIMIZE);
    // Two windows are open, but one is minimised, which leaves one for two cells.
    EXPECT_FALSE(Enabled(kTwoUpVertical));
    ShowWindow(own, SW_RESTORE);
    EXPECT_TRUE(Enabled(kTwoUpVertical));
}

TEST_F(DocumentWindowMenuTest, TheArrangeItemsAsShownFollowEachWindowOpenedMinimisedOrClosedBetweenShows)
{
    // Shown as the menu bar shows them, one show after another: each show counts the windows of that moment. The
    // listing of the whole bar answers as each item updated alone would.
    struct Item {
        const char* titles;
        ActionID action;
    };
    // The order gives the digits of the strings below: "1010" means that Tile and 2-Up are
    // enabled, Cascade and 3-Up disabled.
    constexpr Item kItems[] = {
        {"Window > Arrange > Tile", SelectWindowComponent::kTileAction},
        {"Window > Arrange > Cascade", SelectWindowComponent::kCascadeAction},
        {"Window > Arrange > Document Layouts > 2-Up Vertical", ActionID{137309}},
        {"Window > Arrange > Document Layouts > 3-Up Stacked", ActionID{137311}},
    };
    // Gathers the four states in three ways, by looking up each item, by listing the whole bar and
    // by updating each action alone. The three must agree; the first is returned.
    const auto shown = [this, &kItems] {
        std::string states;
        for (const Item& item : kItems) {
            const auto found = menus.menus.FindByTitles(item.titles);
            // An item that is not found counts as disabled, so a wrong title shows up as a 0 where
            // a 1 is expected.
            states += found && found->enabled ? '1' : '0';
        }
        std::string listed;
        const auto list = menus.menus.ListMenuBar();
        for (const Item& item : kItems) {
            const auto found = std::ranges::find(list, std::string(item.titles), &ListedMenuItem::path);
            listed += found != list.end() && found->enabled ? '1' : '0';
        }
        std::string alone;
        for (const Item& item : kItems)
            alone += Enabled(item.action) ? '1' : '0';
        EXPECT_EQ(listed, states);
        EXPECT_EQ(alone, states);
        return states;
    };
    EXPECT_EQ(shown(), "0000");
    Open(u"First");
    // One window is enough for Tile, but not for two cells.
    EXPECT_EQ(shown(), "1000");
    const TarnLeafControlRef second = Open(u"Second");
    EXPECT_EQ(shown(), "1010");
    ASSERT_EQ(TarnDocumentFloatInOwnDock(second), kTarnNoError);
    // Floating the second window adds Cascade; it still counts for 2-Up.
    EXPECT_EQ(shown(), "1110");
    const TarnLeafControlRef third = Open(u"Third");
    EXPECT_EQ(shown(), "1111");
    HWND own = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(second, &own), kTarnNoError);
    ShowWindow(own, SW_MINIMIZE);
    // The minimised window no longer counts towards three cells, so 3-Up goes and 2-Up stays with
    // two. Cascade stays too, although the one floating window is the minimised one.
    EXPECT_EQ(shown(), "1110");
    ShowWindow(own, SW_RESTORE);
    EXPECT_EQ(shown(), "1111");
    Close(third);
    EXPECT_EQ(shown(), "1110");
    Close(second);
    // The window closed was the floating one, so Cascade goes together with 2-Up.
    EXPECT_EQ(shown(), "1000");
}

TEST_F(DocumentWindowMenuTest, MinimizeTakesTheFrameDownWhenTheFrontDocumentIsATabInIt)
{
    // Tells the palette utilities which window is the application's, the one that Minimize has to
    // take down for a tabbed document.
    PaletteRefUtils::SetApplicationContainer({PaletteRefType::kNone, frame});
    ShowWindow(frame, SW_SHOW);
    Open(u"First");
    ASSERT_TRUE(Enabled(ActionID{289}));
    ASSERT_EQ(menus.menus.ChooseByTitles("Window > Arrange > Minimize"), kSuccess);
    EXPECT_TRUE(IsIconic(frame));
    // This setting is not part of the fixture and would outlast the test, still naming a frame
    // that is gone.
    PaletteRefUtils::SetApplicationContainer({});
}

TEST_F(DocumentWindowMenuTest, AllDocumentsAreFoundLaterChildrenFirst)
{
    TarnLeafControlRef first = Open(u"First");
    TarnLeafControlRef second = Open(u"Second");
    EXPECT_EQ(GetAllTarnDocuments(), (std::vector<TarnLeafControlRef>{second, first}));
}

TEST_F(DocumentWindowMenuTest, WindowsOfOneDocumentStandTogetherAndEqualTitlesKeepTheOrderOfTheList)
{
    // Two windows of one document under one title, another document's window opened between them.
    const TarnLeafControlRef first = Open(u"Same");
    Open(u"Other");
    // Passing the first window's document keeps Open from making a new one, so this document now
    // has two windows.
    const TarnLeafControlRef second = Open(u"Same", WindowOf(first)->GetDocument());
    // The newest window is the front one, so the checked "Same" is the second window and the first comes before it.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"&1 Other", "&2 Same", "✓&3 Same"}));

    // The earlier of the two is the first "Same": choosing it brings that window to the front.
    ASSERT_EQ(menus.menus.ChooseByTitles("Window > 2 Same"), kSuccess);
    TarnLeafControlRef target = nullptr;
    TarnGetTargetDocument(&target);
    EXPECT_EQ(target, first);
    EXPECT_NE(target, second);
}

TEST_F(DocumentWindowMenuTest, TheWindowListKeepsTheOpeningOrderAndTheFrontOneFirst)
{
    EXPECT_EQ(windowList->GetFirstWindow(), nullptr);
    EXPECT_EQ(windowList->GetWindowFromSysWindow(frame), nullptr) << "an empty list knows no window";
    const TarnLeafControlRef first = Open(u"First");
    const TarnLeafControlRef second = Open(u"Second");
    ASSERT_EQ(windowList->WindowCount(), 2);
    // The opening order: First stays first although Second is now in front.
    EXPECT_EQ(windowList->GetFirstWindow(), WindowOf(first));
    EXPECT_EQ(windowList->GetNthWindow(1), WindowOf(second));
    // Positions count from 0, so with two windows 2 is past the end and gives null.
    EXPECT_EQ(windowList->GetNthWindow(2), nullptr);
    EXPECT_EQ(windowList->GetZOrderSortedDocumentWindows(),
              (std::vector<IDocumentPresentation*>{WindowOf(second), WindowOf(first)}));

    ASSERT_EQ(menus.menus.ChooseByTitles("Window > 1 First"), kSuccess);
    // Bringing a window to the front turns this order round.
    EXPECT_EQ(windowList->GetZOrderSortedDocumentWindows(),
              (std::vector<IDocumentPresentation*>{WindowOf(first), WindowOf(second)}));

    // Both are tabs of the frame, where the latest is found; one floating has its own window.
    EXPECT_EQ(windowList->GetWindowFromSysWindow(frame), WindowOf(second));
    ASSERT_EQ(TarnDocumentFloatInOwnDock(first), kTarnNoError);
    HWND own = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(first, &own), kTarnNoError);
    EXPECT_EQ(windowList->GetWindowFromSysWindow(own), WindowOf(first));
    // A handle that belongs to none of the listed windows gives null.
    EXPECT_EQ(windowList->GetWindowFromSysWindow(reinterpret_cast<HWND>(0x7777)), nullptr);

    Close(first);
    EXPECT_FALSE(windowList->IsWindowInList(WindowOf(first)));
    EXPECT_EQ(windowList->GetFirstWindow(), WindowOf(second));
    EXPECT_EQ(windowList->GetZOrderSortedDocumentWindows(), (std::vector<IDocumentPresentation*>{WindowOf(second)}));
}

TEST_F(DocumentWindowMenuTest, AnEntryWhoseWindowClosedSinceTheMenuOpenedIsDisabledAndDoesNothing)
{
    const TarnLeafControlRef first = Open(u"First");
    const TarnLeafControlRef second = Open(u"Second");
    // Both entries are looked up while both windows are open, since their actions are needed after
    // the first has closed.
    const auto entry = menus.menus.FindByTitles("Window > 1 First");
    const auto other = menus.menus.FindByTitles("Window > 2 Second");
    ASSERT_TRUE(entry && other);
    // Closed without the menu being shown again, so the entry is still there.
    for (const auto& window : windows)
        if (auto& each = static_cast<TestPresentation&>(*window); each.widget == first)
            InterfacePtr<IPresentationList>(each.document)->PresentationHasClosed(&each);
    // Asks for the state without showing the menu, as a rebuild would take the entry away and
    // leave nothing to refuse.
    EXPECT_FALSE(Enabled(entry->action));
    EXPECT_TRUE(Enabled(other->action));
    // Chosen all the same (a key, or a state read before the close): refused, and nothing is reported.
    EXPECT_EQ(menus.actions.PerformAction(entry->action), kFailure);
    TarnLeafControlRef target = nullptr;
    TarnGetTargetDocument(&target);
    // The refused choice must not move the target, which is still the window opened last.
    EXPECT_EQ(target, second);
}

TEST_F(DocumentWindowMenuTest, ARebuildTakesTheSeparatorAwayWithTheEntries)
{
    const TarnLeafControlRef only = Open(u"Only");
    // Counts the separators that carry the entries' first action, so those between the menu's
    // fixed items do not matter. Each call shows the menu and thus rebuilds it.
    const auto separators = [this] {
        return std::ranges::count_if(menus.menus.ShowMenu(SelectWindowDynamicMenu::kMenuPath), [](const auto& item) {
            return item.kind == ShownMenuItem::Kind::kSeparator && item.action == SelectWindowDynamicMenu::kFirstAction;
        });
    };
    EXPECT_EQ(separators(), 1);
    EXPECT_EQ(separators(), 1) << "a second rebuild adds no second separator";
    Close(only);
    EXPECT_EQ(separators(), 0);
}

} // namespace
