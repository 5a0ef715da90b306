#include "plugin/panels/documents/DocumentWindowMenu.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/widgets/PaletteRefUtils.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/Windows.h"
#include "plugin/panels/documents/DocumentUtilities.h"
#include "plugin/panels/documents/SelectWindowDynamicMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The palette library on a frame of its own, the application's menus and the Window menu's document part in them.
class DocumentWindowMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        const RECT bounds{0, 0, 1200, 800};
        ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame), kTARNNoError);
        TarnInitParameters parameters;
        parameters.applicationFrame = frame;
        ASSERT_EQ(TarnInitialize(&parameters), kTarnNoError);
        InstallDocumentWindowMenu();
    }
    void TearDown() override
    {
        RemoveDocumentWindowMenu();
        TarnTerminate();
        TARNWidgetDestroy(frame);
    }

    TarnLeafControlRef Open(const char16_t* title)
    {
        TarnLeafControlRef document = nullptr;
        EXPECT_EQ(TarnDocumentCreateTabbed(title, &document), kTarnNoError);
        return document;
    }

    /// The open-window entries as the menu shows them, "✓" before a checked one.
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        for (const ShownMenuItem& item : menus.menus.ShowMenu(SelectWindowDynamicMenu::kMenuPath))
            if (item.kind == ShownMenuItem::Kind::kAction && item.action >= SelectWindowDynamicMenu::kFirstAction
                && item.action <= SelectWindowDynamicMenu::kLastAction)
                entries.push_back((item.checked ? "✓" : "") + lumocore::ToUTF8(item.title));
        return entries;
    }
    [[nodiscard]] bool Enabled(ActionID action)
    {
        menus.actions.UpdateStates(std::span<const ActionID>(&action, 1));
        const auto state = menus.actions.GetState(action);
        return state && state->enabled;
    }

    display::OffscreenDisplay display;
    ApplicationMenus menus;
    HWND frame = nullptr;
};

TEST_F(DocumentWindowMenuTest, ListsTheWindowsByTitleAndNumbersTheFirstTen)
{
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
    ASSERT_NE(first, shown.end());
    EXPECT_EQ(first->action, ActionID{67494});
    EXPECT_EQ((first - 1)->kind, ShownMenuItem::Kind::kSeparator);
    EXPECT_EQ((shown.end() - 1)->action, ActionID{67504});
}

TEST_F(DocumentWindowMenuTest, ARebuildTakesAwayTheEntriesOfClosedWindows)
{
    TarnLeafControlRef first = Open(u"First");
    TarnLeafControlRef second = Open(u"Second");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"&1 First", "✓&2 Second"}));
    EXPECT_TRUE(menus.actions.IsRegistered(ActionID{67495}));

    TarnWidgetDestroy(second);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"&1 First"}));
    EXPECT_FALSE(menus.actions.IsRegistered(ActionID{67495}));

    TarnWidgetDestroy(first);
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
    ASSERT_EQ(menus.menus.ChooseByTitles("Window > 1 First"), kSuccess);
    TarnLeafControlRef target = nullptr;
    ASSERT_EQ(TarnGetTargetDocument(&target), kTarnNoError);
    EXPECT_EQ(target, first);
    bool visible = false;
    TarnWidgetGetEffectiveVisibility(first, &visible);
    EXPECT_TRUE(visible);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"✓&1 First", "&2 Second"}));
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
    EXPECT_FALSE(Enabled(kCascade));

    ASSERT_EQ(menus.menus.ChooseByTitles("Window > Arrange > Document Layouts > 2-Up Vertical"), kSuccess);
    std::int32_t layout = 0;
    TarnWorkspaceGetDocumentLayout(&layout);
    EXPECT_EQ(layout, 5);

    ASSERT_EQ(menus.menus.ChooseByTitles("Window > Arrange > Float in Window"), kSuccess);
    EXPECT_TRUE(Enabled(kCascade));
    const std::vector<TarnLeafControlRef> documents = GetAllTarnDocuments();
    ASSERT_EQ(documents.size(), 2u);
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
    ASSERT_EQ(TarnDocumentFloatInOwnDock(second), kTarnNoError);
    HWND own = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(second, &own), kTarnNoError);
    ASSERT_NE(own, frame);
    ShowWindow(own, SW_MINIMIZE);
    EXPECT_FALSE(Enabled(kTwoUpVertical));
    ShowWindow(own, SW_RESTORE);
    EXPECT_TRUE(Enabled(kTwoUpVertical));
}

TEST_F(DocumentWindowMenuTest, MinimizeTakesTheFrameDownWhenTheFrontDocumentIsATabInIt)
{
    PaletteRefUtils::SetApplicationContainer({PaletteRefType::kNone, frame});
    ShowWindow(frame, SW_SHOW);
    Open(u"First");
    ASSERT_TRUE(Enabled(ActionID{289}));
    ASSERT_EQ(menus.menus.ChooseByTitles("Window > Arrange > Minimize"), kSuccess);
    EXPECT_TRUE(IsIconic(frame));
    PaletteRefUtils::SetApplicationContainer({});
}

TEST_F(DocumentWindowMenuTest, AllDocumentsAreFoundLaterChildrenFirst)
{
    TarnLeafControlRef first = Open(u"First");
    TarnLeafControlRef second = Open(u"Second");
    EXPECT_EQ(GetAllTarnDocuments(), (std::vector<TarnLeafControlRef>{second, first}));
}

} // namespace
