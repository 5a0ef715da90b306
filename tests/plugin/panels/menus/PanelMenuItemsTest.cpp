/*
 * Exercises PanelMenuItems against real ApplicationMenus, with a small component standing in for
 * the one that performs panel actions. An added name becomes an item under "Main:&Window", and a
 * menu path gives the panel an item elsewhere, beside that one or in its stead. Submenus that are
 * made go into a list shared between the fixture and PanelMenuItems. Showing a menu asks the
 * component for the actions' states, and choosing an item ends in its DoAction; the component is
 * reached through a getter and not held in between.
 */
#include "plugin/panels/menus/PanelMenuItems.h"
#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/panels/menus/PanelMenuPath.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

/// Serves the panels' actions as the Window menu's component would: it notes what it is asked to do, and checks the
/// actions it has been told are shown.
class PanelsComponent : public IActionComponent {
public:
    // Starts at 1 for the fixture, which holds the component as a plain member. Release only
    // counts down and deletes nothing, so a test can read here whether somebody still keeps a
    // reference. Mutable because AddRef and Release are const.
    mutable int references = 1;
    std::vector<ActionID> done;
    std::vector<ActionID> shown;

    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        // Answers to its own interface and to the base one, and gives null for other ids. A
        // pointer that is returned carries a reference, which the caller has to release.
        if (iid != kIID && iid != IZqUnknown::kIID)
            return nullptr;
        AddRef();
        return const_cast<PanelsComponent*>(this);
    }
    void AddRef() const override { ++references; }
    void Release() const override { --references; }
    void UpdateActionStates(IActiveContext*, IActionStateList* list, POINT, IZqUnknown*) override
    {
        for (std::int32_t i = 0; i < list->Length(); ++i) {
            // Actions are enabled whether or not they are in `shown`; being in it adds the check
            // mark.
            const bool checked = std::ranges::find(shown, list->GetNthAction(i)) != shown.end();
            list->SetNthActionState(i, checked ? IActionStateList::kEnabledChecked : IActionStateList::kEnabled);
        }
    }
    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override { done.push_back(action); }
};

class PanelMenuItemsTest : public testing::Test {
protected:
    // The registered getters capture this fixture, so the items and actions are taken out here,
    // while the members are still alive. Without it component_, declared last, would be destroyed
    // before the application's actions that reach it.
    ~PanelMenuItemsTest() override
    {
        for (const ActionID action : application_.actions.GetActions()) {
            application_.menus.RemoveMenuItems(action);
            application_.actions.RemoveAction(action);
        }
    }

    void Add(std::string_view name, ActionID action, std::string_view menuPath = {}, double position = 10.0)
    {
        // Hands over a getter and not a pointer, so the component is fetched when it is needed.
        // Each call retains a reference that the InterfacePtr gives back when it goes.
        items_.Add([this] { return InterfacePtr<IActionComponent>::Retain(&component_); }, ZqString::Literal(name),
                   action, ZqString::Literal(menuPath), position);
    }

    /// "title@position" for each line of the menu, with "-" for a separator and "title>" for a submenu.
    std::vector<std::string> Lines(const std::string& menu)
    {
        std::vector<std::string> lines;
        // Lines come in the order ShowMenu gives them, so comparing the whole vector checks the
        // order of the items as well as their titles.
        for (const auto& item : application_.menus.ShowMenu(menu)) {
            if (item.kind == ShownMenuItem::Kind::kSeparator)
                lines.emplace_back("-");
            else
                lines.push_back(lumocore::ToUTF8(item.title) + (item.kind == ShownMenuItem::Kind::kSubmenu ? ">" : ""));
        }
        return lines;
    }

    ApplicationMenus application_;
    std::vector<ZqString> submenus_;
    // Built from the two members above, so it has to be declared after them. Submenus it makes
    // show up in submenus_, and entries put there beforehand count as made.
    PanelMenuItems items_{application_, submenus_};
    PanelsComponent component_;
};

TEST_F(PanelMenuItemsTest, PutsEachPanelInTheWindowMenuUnderItsArea)
{
    application_.actions.AddAction({.id = ActionID{90}, .name = u"&Arrange", .perform = [] {}});
    // Arrange has position 100 and the panels pass 10, yet the panels are expected below it and
    // the separator, in the order they were added.
    application_.menus.AddMenuItem(ActionID{90}, "Main:&Window", 100);
    items_.AddSeparator();
    Add("Pages", ActionID{7001});
    Add("Frame Geometry", ActionID{7002});

    // A name with spaces is one component: no submenu.
    EXPECT_EQ(Lines("Main:&Window"), (std::vector<std::string>{"&Arrange", "-", "Pages", "Frame Geometry"}));
    EXPECT_TRUE(submenus_.empty());
    EXPECT_EQ(application_.actions.GetArea(ActionID{7001}), "VIVEZ Window menu");
}

TEST_F(PanelMenuItemsTest, MakesEachWindowSubmenuOnceAndTakesItsArea)
{
    Add("TypeSubmenu:Character", ActionID{7010});
    Add("TypeSubmenu:Paragraph", ActionID{7011});
    Add("Tools:Measure", ActionID{7012});

    // Three panels but two entries: Paragraph finds the path that Character put in the list.
    // Entries are full paths from "Main:", not the bare submenu name.
    EXPECT_EQ(submenus_, (std::vector<ZqString>{ZqString::Literal("Main:&Window:TypeSubmenu"),
                                                ZqString::Literal("Main:&Window:Tools")}));
    EXPECT_EQ(Lines("Main:&Window:TypeSubmenu"), (std::vector<std::string>{"Character", "Paragraph"}));
    // TypeSubmenu has an area text of its own, while Tools gets the plain one of the Window menu.
    EXPECT_EQ(application_.actions.GetArea(ActionID{7010}), "VIVEZ Window menu: Type & Tables: ");
    EXPECT_EQ(application_.actions.GetArea(ActionID{7012}), "VIVEZ Window menu");
}

TEST_F(PanelMenuItemsTest, AKnownSubmenuIsNotMadeAgain)
{
    // As after a warm start, when the list of made submenus comes back with the panel manager.
    submenus_.push_back(ZqString::Literal("Main:&Window:ColorSubmenu"));
    Add("ColorSubmenu:Swatches", ActionID{7020});
    // Still the one entry put in by hand, and the panel lands in that submenu all the same.
    EXPECT_EQ(submenus_.size(), 1u);
    EXPECT_EQ(Lines("Main:&Window:ColorSubmenu"), std::vector<std::string>{"Swatches"});
}

TEST_F(PanelMenuItemsTest, AMenuPathAddsASecondItemOrStandsAlone)
{
    struct Row {
        std::string_view name, menuPath;
        ActionID action;
        std::string area;
    };
    // With a name, the area is that of the Window menu whatever the path says, as for Stroke.
    // Without one it follows from the path: "&Type" and "QA_Menu" have areas of their own, and the
    // "&Edit" path gets "VIVEZ Palette Menus".
    const Row rows[] = {
        {"Stroke", "Main:&Object", ActionID{7030}, "VIVEZ Window menu"},
        {"", "Main:&Type:Glyphs", ActionID{7031}, "VIVEZ Type menu"},
        {"", "Main:QA_Menu:.Panels:Probe", ActionID{7032}, "VIVEZ Testing"},
        {"", "Main:&Edit:Notes", ActionID{7033}, "VIVEZ Palette Menus"},
    };
    for (const auto& row : rows)
        Add(row.name, row.action, row.menuPath, 10.0);

    for (const auto& row : rows)
        EXPECT_EQ(application_.actions.GetArea(row.action), row.area) << row.menuPath;
    // With a name, the path is the parent menu and the name the title: Stroke sits in
    // "Main:&Object". Without one, the last part of the path is the title: "Main:&Type:Glyphs"
    // puts Glyphs in "Main:&Type".
    EXPECT_EQ(Lines("Main:&Object"), std::vector<std::string>{"Stroke"});
    EXPECT_EQ(Lines("Main:&Type"), std::vector<std::string>{"Glyphs"});
    // Only the panel with a name has a Window-menu item.
    EXPECT_EQ(Lines("Main:&Window"), std::vector<std::string>{"Stroke"});
}

TEST_F(PanelMenuItemsTest, NeitherNameNorPathAddsNothing)
{
    Add("", ActionID{7040});
    EXPECT_FALSE(application_.actions.IsRegistered(ActionID{7040}));
    // Asks for the menu itself and not for its items: a call that adds nothing must not leave an
    // empty Window menu behind.
    EXPECT_FALSE(application_.menus.HasMenu("Main:&Window"));
}

TEST_F(PanelMenuItemsTest, ANameWithAnEmptyLastPartIsReportedAndStillAdded)
{
    // Declared before the call that raises the assertion. One closing colon is ignored, as the
    // last row of TakesPathsApart shows, so it takes two to leave the last part empty.
    const ExpectedAssertions expected({"must have panel name"});
    Add("Notes::", ActionID{7050});
    EXPECT_TRUE(application_.actions.IsRegistered(ActionID{7050}));
}

TEST_F(PanelMenuItemsTest, TheItemPerformsThroughTheComponentAndShowsItsCheckMark)
{
    Add("Pages", ActionID{7060});
    Add("Layers", ActionID{7061});
    // Goes into the component and not into the menu: ShowMenu learns of the check mark through
    // UpdateActionStates.
    component_.shown = {ActionID{7061}};

    const auto shown = application_.menus.ShowMenu("Main:&Window");
    // ASSERT and not EXPECT, since the lines below index into the vector.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].checked);
    EXPECT_TRUE(shown[1].checked);
    EXPECT_TRUE(shown[1].enabled);

    // Titles are given here as they are read on screen, without the "&" and the "Main:" of the
    // menu path.
    EXPECT_EQ(application_.menus.ChooseByTitles("Window > Pages"), kSuccess);
    EXPECT_EQ(component_.done, std::vector<ActionID>{ActionID{7060}});

    // The actions do not keep the component: it lives in a database that the menus outlast.
    EXPECT_EQ(component_.references, 1);
}

TEST(PanelMenuPathTest, TakesPathsApart)
{
    struct Row {
        std::string_view path;
        std::int32_t count;
        std::string_view parent, last;
    };
    // A closing colon adds no component: "Main:&Window:TypeSubmenu:" counts 3, and its last one is
    // TypeSubmenu, not an empty part. A path of one component has an empty parent, and an empty
    // path has nothing at all.
    const Row rows[] = {
        {"", 0, "", ""},
        {"Pages", 1, "", "Pages"},
        {"Main:&Type:Glyphs", 3, "Main:&Type", "Glyphs"},
        {"Main:&Window:TypeSubmenu:", 3, "Main:&Window", "TypeSubmenu"},
    };
    for (const auto& row : rows) {
        const ZqString path = ZqString::Literal(row.path);
        EXPECT_EQ(PanelMenuPath::CountComponents(path), row.count) << row.path;
        EXPECT_EQ(PanelMenuPath::Parent(path).GetUTF8String(), row.parent) << row.path;
        EXPECT_EQ(PanelMenuPath::LastComponent(path).GetUTF8String(), row.last) << row.path;
    }
}

} // namespace
