/*
 * Runs the panel manager against its own set of menus, actions and shortcuts and checks the Window
 * menu that comes out. Tests adopt panels under small widget numbers, flatten the menu to a list
 * of strings and choose items by their shown titles, so they compare what a user would see. Later
 * tests start and stop the manager with a provider that registers a panel, then pass a saved
 * registry to a second manager through a memory stream. Both managers work on the fixture's one
 * set of menus, so that test empties it between the two runs.
 */
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/panels/IPanelProvider.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/panels/menus/PaletteActionComponent.h"
#include "plugin/panels/menus/PaletteMgrMenuComponent.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

/// The panel manager with the application's menus, as the running program has them.
class PanelWindowMenuTest : public PanelMgrTest {
protected:
    // The body runs before menus_ and the base fixture are destroyed, so entries are taken out
    // while both still exist. An action's menu items go first, then the action they refer to.
    ~PanelWindowMenuTest() override
    {
        for (const ActionID action : menus_.actions.GetActions()) {
            menus_.menus.RemoveMenuItems(action);
            menus_.actions.RemoveAction(action);
        }
    }

    /// Each line of the Window menu: "-" for a separator, a check mark before a checked title.
    std::vector<std::string> WindowMenu()
    {
        // A submenu gives one line with its own title; the items beneath it are not listed. Two
        // panels under "ColorSubmenu" therefore appear here as the single line "ColorSubmenu".
        std::vector<std::string> lines;
        for (const auto& item : menus_.menus.ShowMenu("Main:&Window")) {
            if (item.kind == ShownMenuItem::Kind::kSeparator)
                lines.emplace_back("-");
            else
                lines.push_back((item.checked ? "✓" : "") + lumocore::ToUTF8(item.title));
        }
        return lines;
    }

    // Takes the titles as shown, joined by " > " and without the "&" marker: the menu at
    // "Main:&Window" is reached as "Window > Pages".
    ErrorCode Choose(std::string_view titles) { return menus_.menus.ChooseByTitles(titles); }

    /// Adopted panels start shown in their tab group; the tests start with them all hidden.
    void HideAll(std::initializer_list<std::uint32_t> widgets)
    {
        // The manager hides panels by action, so the widget number is first turned into its action
        // ID.
        for (const std::uint32_t widget : widgets)
            Manager().HidePanelByActionID(ActionOf(widget));
    }

    ApplicationMenus menus_;
};

TEST_F(PanelWindowMenuTest, EachPanelHasAnItemThatShowsAndHidesItWithItsCheckMark)
{
    Adopt(10, PaletteRefType::kTabPanelContainer, "Pages");
    Adopt(20, PaletteRefType::kTabPanelContainer, "Layers");
    HideAll({10, 20});
    // Nothing was in the menu before these panels, so no "-" line is expected. The test that adds
    // "&Arrange" first does expect one.
    EXPECT_EQ(WindowMenu(), (std::vector<std::string>{"Pages", "Layers"}));

    // The same item works both ways: the first choice shows the hidden panel and adds the check
    // mark, the second hides it and takes the mark away.
    ASSERT_EQ(Choose("Window > Pages"), kSuccess);
    EXPECT_TRUE(Manager().IsPanelShown(ActionOf(10)));
    EXPECT_EQ(WindowMenu(), (std::vector<std::string>{"✓Pages", "Layers"}));

    ASSERT_EQ(Choose("Window > Pages"), kSuccess);
    EXPECT_FALSE(Manager().IsPanelShown(ActionOf(10)));
    EXPECT_EQ(WindowMenu(), (std::vector<std::string>{"Pages", "Layers"}));
}

TEST_F(PanelWindowMenuTest, ShowingABackgroundTabSelectsIt)
{
    Adopt(10, PaletteRefType::kTabPanelContainer, "Pages");
    Adopt(20, PaletteRefType::kTabPanelContainer, "Layers");
    HideAll({10, 20});
    const PaletteRef group = DefaultTabGroup();
    Choose("Window > Pages");
    EXPECT_EQ(WindowMenu(), (std::vector<std::string>{"✓Pages", "Layers"}));

    // Layers is a tab behind Pages: not visible, so choosing it shows it rather than hiding it.
    ASSERT_EQ(Choose("Window > Layers"), kSuccess);
    // Asks the library itself which tab is in front, so the test does not rest on the check marks
    // alone.
    TarnControlRef selected = nullptr;
    TarnTabGroupGetSelectedTabItem(group.control, &selected);
    EXPECT_EQ(selected, EntryOf(20)->container.control);
    // The check mark means visible, not merely open: Pages loses its mark when Layers covers it,
    // though nothing hid Pages.
    EXPECT_EQ(WindowMenu(), (std::vector<std::string>{"Pages", "✓Layers"}));
}

TEST_F(PanelWindowMenuTest, TheFirstPanelAddsTheSeparatorAndTheComponentIsMadeOnce)
{
    // Puts an item into the menu before any panel arrives, so that the separator has something to
    // divide.
    menus_.actions.AddAction({.id = ActionID{90}, .name = u"&Arrange", .perform = [] {}});
    menus_.menus.AddMenuItem(ActionID{90}, "Main:&Window", 100);
    Adopt(10, PaletteRefType::kTabPanelContainer, "Pages");
    Adopt(20, PaletteRefType::kTabPanelContainer, "ColorSubmenu:Swatches");
    Adopt(30, PaletteRefType::kTabPanelContainer, "ColorSubmenu:Gradients");
    HideAll({10, 20, 30});

    // The colon in a panel's name splits off a submenu: "ColorSubmenu:Swatches" becomes Swatches
    // inside ColorSubmenu. Swatches and Gradients share that prefix and so add one line between
    // them.
    EXPECT_EQ(WindowMenu(), (std::vector<std::string>{"&Arrange", "-", "Pages", "ColorSubmenu"}));
    // Two panels name the submenu but it is recorded once, under its full path.
    EXPECT_EQ(Manager().GetCreatedSubmenus(), std::vector<ZqString>{ZqString::Literal("Main:&Window:ColorSubmenu")});
    // The area is built from the menu path with the "Submenu" ending dropped, so "ColorSubmenu"
    // contributes "Color: ".
    EXPECT_EQ(menus_.actions.GetArea(ActionOf(20)), "VIVEZ Window menu: Color: ");
    ASSERT_EQ(Choose("Window > ColorSubmenu > Gradients"), kSuccess);
    EXPECT_TRUE(Manager().IsPanelShown(ActionOf(30)));
}

TEST_F(PanelWindowMenuTest, APanelWithNeitherNameNorMenuGetsNoAction)
{
    Adopt(10, PaletteRefType::kTabPanelContainer, "");
    EXPECT_FALSE(menus_.actions.IsRegistered(ActionOf(10)));
    // The manager still finds the panel by its action ID, so a known panel does not imply a
    // registered action.
    EXPECT_TRUE(Manager().HasPanelWithActionID(ActionOf(10)));
}

} // namespace

namespace {

/// A provider of the panel service that registers one panel, as the host's own does.
class OnePanelProvider final : public CZqUnknown<IPanelProvider> {
public:
    using CZqUnknown::CZqUnknown;

    void RegisterPanels() override
    {
        // Calling an empty std::function throws, and the hook is empty whenever a test has not set
        // it, as in the warm start below.
        if (register_)
            register_();
        ++registered;
    }
    void UnregisterPanels() override { ++unregistered; }

    // The manager reaches the provider through its registration and the test holds no instance, so
    // the hook and the counters are static.
    static inline std::function<void()> register_;
    static inline int registered = 0;
    static inline int unregistered = 0;
};

// Registered at namespace scope, so this provider also takes part when other tests here start a
// manager.
const BossClass kOnePanelProvider{IdFromName<ClassID>("OnePanelProviderBoss"),
                                  {Implementation<OnePanelProvider>(), Provides<kPanelProviderService>()}};

TEST_F(PanelWindowMenuTest, TheProvidersRegisterTheirPanelsAsTheManagerStarts)
{
    // The lambda captures the fixture, so the hook has to be cleared before the fixture goes away;
    // the last line of the test does that.
    OnePanelProvider::register_ = [this] { Adopt(10, PaletteRefType::kTabPanelContainer, "Pages"); };
    // Static counters keep their values between tests, so they are zeroed before the start that is
    // to be counted.
    OnePanelProvider::registered = OnePanelProvider::unregistered = 0;
    // The provider adds only Pages. "&Arrange" and "Palettes", which the menu shows around it,
    // come from the start itself.
    Manager().Startup();
    EXPECT_EQ(OnePanelProvider::registered, 1);
    EXPECT_TRUE(Manager().HasPanelWithActionID(ActionOf(10)));
    // The palette commands follow the panels.
    EXPECT_EQ(WindowMenu(), (std::vector<std::string>{"&Arrange", "-", "Pages", "Palettes"}));
    EXPECT_TRUE(menus_.actions.IsRegistered(PaletteActionComponent::kShowHideAllAction));

    Manager().Shutdown();
    EXPECT_EQ(OnePanelProvider::unregistered, 1);
    EXPECT_FALSE(menus_.actions.IsRegistered(PaletteActionComponent::kShowHideAllAction));
    // Shortcuts are held apart from actions, so removing the action is not enough: the Tab key
    // must no longer lead to one either.
    EXPECT_FALSE(menus_.shortcuts.FindAction(*KeyChord::Parse("Tab")));
    OnePanelProvider::register_ = nullptr;
}

} // namespace

namespace {

TEST_F(PanelWindowMenuTest, AWarmStartGivesTheSavedPanelsTheirItemsAgain)
{
    Adopt(10, PaletteRefType::kTabPanelContainer, "Pages");
    Adopt(20, PaletteRefType::kTabPanelContainer, "ColorSubmenu:Swatches");
    MemoryWriteStream written;
    // The stream decides the direction: ReadWrite saves into a write stream here and loads from a
    // read stream below.
    Manager().ReadWrite(written, kPanelMgrImpl);

    // The next run starts with empty menus; its manager reads the saved registry.
    for (const ActionID action : menus_.actions.GetActions())
        menus_.actions.RemoveAction(action);
    menus_.menus.RemoveMenuItem("Main:&Window:", kInvalidActionID);
    PanelMgr& next = NextRun();
    MemoryReadStream read(written.GetBytes());
    // The registry is read before Startup, so the panels are known when the menu is built. Nothing
    // is adopted in this run and the provider's hook is empty, so Pages and ColorSubmenu can come
    // only from the saved data.
    next.ReadWrite(read, kPanelMgrImpl);
    next.Startup();

    EXPECT_EQ(WindowMenu(), (std::vector<std::string>{"&Arrange", "-", "Pages", "ColorSubmenu", "Palettes"}));
    // The actions were removed above, so this area text shows that the action was registered again
    // with its submenu and not just listed in the menu.
    EXPECT_EQ(menus_.actions.GetArea(ActionOf(20)), "VIVEZ Window menu: Color: ");
}

} // namespace
