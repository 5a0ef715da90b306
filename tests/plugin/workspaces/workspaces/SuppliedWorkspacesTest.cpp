#include "hostlib/base/Resources.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/diagnostics/PerformanceLogger.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/workspaces/workspaces/WorkspaceIDs.h"
#include "tests/plugin/workspaces/workspaces/WorkspaceFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/NotedUsage.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::Contains;
using testing::Not;

const AddIn kSessionUsage{kSessionBoss, {Implementation<NotedUsage>()}};

bool NewEssentialsShown()
{
    return GetData<IBooleanValue>(FromWorkspace<IBooleanValue>(kNewEssentialsWorkspaceShownIID).get(),
                                  kNewEssentialsWorkspaceShownIID);
}

void SetNewEssentialsShown(bool shown)
{
    ASSERT_TRUE(SetData<IBooleanValue>(FromWorkspace<IBooleanValue>(kNewEssentialsWorkspaceShownIID).get(), shown,
                                       kNewEssentialsWorkspaceShownIID));
}

class SuppliedWorkspacesTest : public WorkspaceTest {
protected:
    SuppliedWorkspacesTest() { NotedUsage::events.clear(); }
    ~SuppliedWorkspacesTest() override { FileUtils::SetPresetsFolder({}); }

    /// A profile that an earlier version left in its essentials workspace, with the floating panel at 520, 340.
    void LeaveEarlierEssentials()
    {
        Workspaces().LoadInitialWorkspace();
        Arrange();
        MoveFloating(520, 340);
        Workspaces().SaveActiveWorkspaceState();
        ASSERT_TRUE(HasFile("Essentials_CurrentWorkspace.xml"));
        SetNewEssentialsShown(false);
        MoveFloating(60, 50);
    }

    /// The supplied workspaces in a folder of the test's own, with a "Workspace Extensions" folder beside them.
    void SupplyWithExtensions(const std::vector<std::pair<std::string, std::string>>& extensions)
    {
        const auto workspaces = presets_.Path() / "Workspaces";
        if (!std::filesystem::exists(workspaces))
            std::filesystem::copy(Resources::GetFolder("presets").GetPath() / "Workspaces", workspaces);
        for (const auto& [name, text] : extensions)
            presets_.Write(std::filesystem::path("Workspaces") / "Workspace Extensions" / name, text);
        FileUtils::SetPresetsFolder(TyFile(presets_.Path()));
    }

    [[nodiscard]] PaletteRefUtils::DockLocation DockOf(std::uint32_t widget)
    {
        return PaletteRefUtils::GetDockLocation(
            Manager().GetPaletteRefContainingPanel(Manager().GetPanelFromWidgetID(WidgetID{widget})));
    }

    TempFolder presets_;
};

TEST_F(SuppliedWorkspacesTest, TheEarlierEssentialsArrangementMovesToTheClassicWorkspaceOnce)
{
    LeaveEarlierEssentials();
    const std::string earlier = ReadFile("Essentials_CurrentWorkspace.xml");
    // A classic running state from before is replaced; a workspace the user saved under that name stays.
    WriteFile("Essentials Classic_CurrentWorkspace.xml", "stale");
    WriteFile("Essentials Classic.xml", ReadFile("Essentials_CurrentWorkspace.xml"));

    Workspaces().LoadInitialWorkspace();
    EXPECT_TRUE(NewEssentialsShown());
    EXPECT_FALSE(HasFile("Essentials_CurrentWorkspace.xml"));
    EXPECT_EQ(ReadFile("Essentials Classic_CurrentWorkspace.xml"), earlier);
    EXPECT_TRUE(HasFile("Essentials Classic.xml"));
    // The new essentials workspace shows as supplied, and the classic one as the user left it.
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials"));
    EXPECT_NE(FloatingPosition(), (std::pair{520, 340}));
    ASSERT_EQ(Choose("[Essentials Classic]"), kSuccess);
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));

    // Once shown, nothing moves again.
    ASSERT_EQ(Choose("[Essentials]"), kSuccess);
    Workspaces().SaveActiveWorkspaceState();
    EXPECT_FALSE(Workspaces().MigrateEssentialsRunningState());
    Workspaces().LoadInitialWorkspace();
    EXPECT_TRUE(HasFile("Essentials_CurrentWorkspace.xml"));
    EXPECT_TRUE(HasFile("Essentials Classic_CurrentWorkspace.xml"));
}

TEST_F(SuppliedWorkspacesTest, AProfileOfThisVersionKeepsWhatTheUserArrangesInEssentials)
{
    // The first start has no earlier arrangement to move, and that is the new essentials workspace shown.
    Workspaces().LoadInitialWorkspace();
    Arrange();
    EXPECT_TRUE(NewEssentialsShown());
    MoveFloating(520, 340);
    Workspaces().SaveActiveWorkspaceState();

    Workspaces().LoadInitialWorkspace();
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));
    EXPECT_TRUE(HasFile("Essentials_CurrentWorkspace.xml"));
    EXPECT_FALSE(HasFile("Essentials Classic_CurrentWorkspace.xml"));
}

TEST_F(SuppliedWorkspacesTest, OnlyTheClassicEssentialsChoosesItsFormByTheScreenAndSaysWhichItTook)
{
    Workspaces().LoadInitialWorkspace();
    ASSERT_EQ(Choose("[Typography]"), kSuccess);
    EXPECT_THAT(NotedUsage::events, Not(Contains(testing::HasSubstr("Column"))));
    ASSERT_EQ(Choose("[Essentials Classic]"), kSuccess);
    EXPECT_THAT(NotedUsage::events, Contains("Workspace//Essentials1Column"));
}

constexpr char kLeftDockExtension[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<user-workspace application-version="21.4" build-number="44">
  <dock location="left"><tab-pane><tab-group><panel id="103"/></tab-group></tab-pane></dock>
</user-workspace>
)";

TEST_F(SuppliedWorkspacesTest, ASuppliedWorkspaceTakesInTheExtensionFilesUnlessShiftIsHeld)
{
    // Files ending in ".xml" in any case are extensions; others are not.
    SupplyWithExtensions({{"Panels.XML", kLeftDockExtension}, {"Notes.txt", "<user-workspace/>"}});
    // The start-up workspace takes them in too.
    Workspaces().LoadInitialWorkspace();
    EXPECT_EQ(DockOf(103), PaletteRefUtils::DockLocation::kLeft);

    // With Shift held, the supplied workspace shows as it is.
    hands_.PressKey(display::Key::Shift);
    Settle();
    ASSERT_EQ(Choose("Reset Essentials"), kSuccess);
    EXPECT_NE(DockOf(103), PaletteRefUtils::DockLocation::kLeft);
    hands_.ReleaseKey(display::Key::Shift);
    Settle();

    ASSERT_EQ(Choose("Reset Essentials"), kSuccess);
    EXPECT_EQ(DockOf(103), PaletteRefUtils::DockLocation::kLeft);
    // The workspace is still the supplied one.
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials"));
    EXPECT_FALSE(HasFile("Panels_CurrentWorkspace.xml"));
    EXPECT_TRUE(alerts_.empty());

    // Leaving it keeps the arrangement it came with in its running state, the extension's part in it.
    ASSERT_EQ(Choose("[Typography]"), kSuccess);
    EXPECT_NE(ReadFile("Essentials_CurrentWorkspace.xml").find("palette-workspace"), std::string::npos);
    ASSERT_EQ(Choose("[Essentials]"), kSuccess);
    EXPECT_EQ(DockOf(103), PaletteRefUtils::DockLocation::kLeft);
}

TEST_F(SuppliedWorkspacesTest, ASessionStartsWithThePalettesInSight)
{
    // The log is the process's: only the starts of this test are counted.
    const auto startsLogged = [] {
        return std::ranges::count_if(PerformanceLogger::LoggedEntries(), [](const PerformanceLogger::Entry& entry) {
            return entry.group == "kGroup_Startup" && entry.key == "LoadWorkspaceTime";
        });
    };
    const auto before = startsLogged();
    Workspaces().LoadInitialWorkspace();
    PaletteRefUtils::ShowHideEntirePaletteSystem(0);
    ASSERT_TRUE(PaletteRefUtils::IsEntirePaletteSystemHidden());
    Workspaces().SaveActiveWorkspaceState();

    Workspaces().LoadInitialWorkspace();
    EXPECT_FALSE(PaletteRefUtils::IsEntirePaletteSystemHidden());
    // Each start says how long its workspace took.
    EXPECT_EQ(startsLogged(), before + 2);
}

TEST_F(SuppliedWorkspacesTest, TheEditorialProductReportsASuppliedWorkspaceWithoutItsMenuSet)
{
    SupplyWithExtensions({});
    const auto typography = presets_.Path() / "Workspaces" / "Typography.xml";
    std::string text = presets_.Read(typography);
    text.erase(text.find("  <menu-set"), text.find("</user-workspace>") - text.find("  <menu-set"));
    presets_.Write(typography, text);
    Workspaces().LoadInitialWorkspace();

    // The layout product takes it as it is.
    ASSERT_EQ(Choose("[Typography]"), kSuccess);
    ASSERT_EQ(Choose("[Essentials]"), kSuccess);

    const ZqLocaleId layout = WLocaleSetting::GetLocale();
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, layout.language));
    {
        const ExpectedAssertions expected{"Default workspace file Typography should contain menu customization info"};
        // Its running state is the user's, and brings what it brings; the file as supplied is reported.
        ASSERT_EQ(Choose("Reset Essentials"), kSuccess);
        ASSERT_EQ(Choose("[Typography]"), kSuccess);
        ASSERT_EQ(Choose("Reset Typography"), kSuccess);
    }
    WLocaleSetting::SetLocale(layout);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Typography"));
}

TEST_F(SuppliedWorkspacesTest, ADamagedStartupWorkspaceIsToldOfAndTheSessionStaysInIt)
{
    SupplyWithExtensions({});
    const auto essentials = presets_.Path() / "Workspaces" / "Essentials.xml";
    presets_.Write(essentials, "<user-workspace><palette-workspace");

    // A first start: the user is told once, and the menus and the switcher name the workspace the session is in.
    Workspaces().LoadInitialWorkspace();
    EXPECT_THAT(alerts_, testing::ElementsAre("The workspace “Essentials” could not be loaded because its file is "
                                              "damaged."));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials"));
    EXPECT_THAT(MenuTitles(), Contains("* [Essentials]"));

    // What the user arranges there is kept as any running state is, and the installed file stays as it was.
    MoveFloating(520, 340);
    Workspaces().SaveActiveWorkspaceState();
    Workspaces().LoadInitialWorkspace();
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));
    EXPECT_EQ(presets_.Read(essentials), "<user-workspace><palette-workspace");
}

} // namespace

namespace {

/// The separators of Window > Workspace that name a range, by action and position.
std::vector<std::pair<std::uint32_t, double>> RangeSeparators()
{
    std::vector<std::pair<std::uint32_t, double>> separators;
    for (const auto& entry : ApplicationMenus::Current()->menus.GetEntries("Main:&Window:&Workspace"))
        if (entry.kind == ShownMenuItem::Kind::kSeparator && entry.action != ActionID{})
            separators.emplace_back(std::uint32_t(entry.action), entry.position);
    return separators;
}

TEST_F(SuppliedWorkspacesTest, EachRangeHasItsOwnSeparatorAndTheReviewWorkspaceNoItemInItsRegion)
{
    SupplyWithExtensions({});
    const std::string review = ZqString::Key("ReviewWSName").Translated().GetUTF8String();
    std::filesystem::copy_file(presets_.Path() / "Workspaces" / "Typography.xml",
                               presets_.Path() / "Workspaces" / (review + ".xml"));
    constexpr TessarySessionDataStoreKeyType kCountryCode{48};
    const struct {
        std::string country;
        bool listed;
    } cases[] = {{"CN", false}, {"US", true}, {"CNX", true}, {"", true}};
    for (const auto& [country, listed] : cases) {
        TessarySessionDataManager::GetInstance().Insert(kCountryCode, country);
        const auto titles = MenuTitles();
        EXPECT_EQ(std::ranges::count(titles, "[" + review + "]"), listed ? 1 : 0) << country;
        // Its action is there all the same, for the workspace switcher.
        bool registered = false;
        for (std::uint32_t id = 91192; id <= 91212; ++id)
            registered = registered
                         || ApplicationMenus::Current()->actions.GetName(ActionID{id})
                                == u"[" + lumocore::ToUTF16(review) + u"]";
        EXPECT_TRUE(registered) << country;
    }
    TessarySessionDataManager::GetInstance().Remove(kCountryCode);

    // No user workspace: only the supplied range's separator.
    EXPECT_EQ(RangeSeparators(), (std::vector<std::pair<std::uint32_t, double>>{{91213, 400}}));
    WriteFile("Layout.xml", "");
    (void)MenuTitles();
    EXPECT_EQ(RangeSeparators(), (std::vector<std::pair<std::uint32_t, double>>{{91191, 200}, {91213, 400}}));

    // Rebuilt for the workspace switcher, the actions follow the folder and the menu stays as it was.
    WriteFile("Another.xml", "");
    WorkspaceMenus::RebuildWorkspaceMenu(false);
    EXPECT_EQ(ApplicationMenus::Current()->actions.GetName(ActionID{91140}), u"Another");
    EXPECT_EQ(ApplicationMenus::Current()->actions.GetName(ActionID{91141}), u"Layout");
    const auto entries = ApplicationMenus::Current()->menus.GetEntries("Main:&Window:&Workspace");
    EXPECT_EQ(std::ranges::count_if(entries, [](const auto& entry) { return entry.action == ActionID{91140}; }), 1)
        << "the item that Layout had";
    EXPECT_EQ(std::ranges::count_if(entries, [](const auto& entry) { return entry.action == ActionID{91141}; }), 0)
        << "the menu lists it at its next show";
    EXPECT_EQ(std::ranges::count_if(entries,
                                    [](const auto& entry) { return entry.action == WorkspaceAction::kResetWorkspace; }),
              1);
}

} // namespace

namespace {

TEST_F(SuppliedWorkspacesTest, TheMenuListsAtMost51UserWorkspacesFromPosition100AndTheSuppliedOnesFrom300)
{
    SupplyWithExtensions({});
    for (int number = 0; number < 52; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "W%02d.xml", number);
        WriteFile(name, "");
    }
    (void)MenuTitles();
    std::vector<std::pair<std::uint32_t, double>> users;
    std::vector<double> supplied;
    for (const auto& entry : ApplicationMenus::Current()->menus.GetEntries("Main:&Window:&Workspace")) {
        const auto id = std::uint32_t(entry.action);
        if (entry.kind == ShownMenuItem::Kind::kSeparator)
            continue;
        if (id >= 91140 && id <= 91190)
            users.emplace_back(id, entry.position);
        else if (id >= 91192 && id <= 91212)
            supplied.push_back(entry.position);
    }
    ASSERT_EQ(users.size(), 51u) << "the 52nd user workspace has no item";
    EXPECT_EQ(users.front(), (std::pair<std::uint32_t, double>{91140, 100}));
    EXPECT_EQ(users.back(), (std::pair<std::uint32_t, double>{91190, 150}));
    EXPECT_EQ(ApplicationMenus::Current()->actions.GetName(ActionID{91190}), u"W50") << "the last that has one";
    ASSERT_FALSE(supplied.empty());
    std::ranges::sort(supplied);
    EXPECT_EQ(supplied.front(), 300);
}

} // namespace
