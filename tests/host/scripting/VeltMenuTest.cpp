/*
 * Runs scripts that build menus and checks the outcome in the application's menu bar, next to a
 * File menu with commands of its own. Menu scripts keep their elements in global variables, so
 * later calls in the same test can change or remove what earlier ones made. The last two tests
 * leave menus aside and look at a window's child collection, the default workspace and resource
 * texts.
 */
#include "host/scripting/VeltMenuWidget.h"
#include "hostlib/menus/ApplicationMenus.h"

#include "platform/display/OffscreenDisplay.h"

#include "ScriptingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// Scripts' menus in an application with a File menu of two commands.
class VeltMenuTest : public ScriptingFixture {
protected:
    VeltMenuTest()
    {
        // The names carry an ampersand and dots that the listed paths do not: "&Open..." appears
        // as "File > Open".
        for (const auto& [id, name] :
             std::initializer_list<std::pair<int, const char16_t*>>{{101, u"&Open..."}, {102, u"&Close"}})
            application_.actions.AddAction({.id = ActionID(id), .name = name, .perform = [] {}});
        // The positions put Open before Close and leave a gap between them.
        application_.menus.AddMenuItem(ActionID(101), "Main:&File", 10);
        application_.menus.AddMenuItem(ActionID(102), "Main:&File", 20);
    }

    /// The menu bar's items as the driver lists them.
    std::vector<std::string> Listed()
    {
        std::vector<std::string> paths;
        for (const auto& item : application_.menus.ListMenuBar())
            paths.push_back(item.path);
        return paths;
    }

    // Belongs to the derived fixture, so it is destroyed before the documents close and before the
    // engine in the base class goes.
    ApplicationMenus application_;
    display::OffscreenDisplay display_;
};

// Follows one menu through its life: made, chosen, changed and removed, with the menu bar checked
// along the way.
TEST_F(VeltMenuTest, AScriptsMenuStandsInTheMenuBarAndItsCommandRunsItsCallback)
{
    // The fourth argument is the menu's id, and the command's placement refers to that id, not to
    // the title "Script Menu".
    ASSERT_EQ(Text("var menu = new MenuElement('menu', 'Script Menu', 'at the end of menubar', 'tools');"
                   "var say = new MenuElement('command', 'Say', 'at the end of tools');"
                   "var heard = 0; say.onSelect = function() { heard++; };"
                   "menu.id + ' ' + say.type"),
              "tools command");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"File > Open", "File > Close", "Script Menu > Say"}));
    // Choosing runs the callback in the engine, which raises heard from 0 to 1.
    ASSERT_EQ(application_.menus.ChooseByTitles("Script Menu > Say"), kSuccess);
    EXPECT_EQ(Text("heard"), "1");

    // A new text and a disabled state show at once; removing the items takes them from the menu bar.
    EXPECT_EQ(Text("say.text = 'Speak'; say.enabled = false; String(say.enabled)"), "false");
    // The list is kept in a variable because the iterator found below points into it.
    const auto listed = application_.menus.ListMenuBar();
    const auto speak = std::ranges::find(listed, std::string("Script Menu > Speak"), &ListedMenuItem::path);
    ASSERT_NE(speak, listed.end());
    EXPECT_FALSE(speak->enabled);
    EXPECT_EQ(Text("menu.remove(); String(MenuElement.prototype === undefined)"), "false");
    // Only the menu was removed by name; its command went with it.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"File > Open", "File > Close"}));
}

TEST_F(VeltMenuTest, PlacementsReachTheApplicationsOwnMenus)
{
    // The leading dash asks for a separator before the command, and location answers only the
    // menu, "File". The menu More is given no id, so the script uses the one it finds in menu.id.
    ASSERT_EQ(Text("var inFile = new MenuElement('command', 'Export Notes', '-at the end of File');"
                   "var before = new MenuElement('command', 'Recent', 'before File > Close');"
                   "var menu = new MenuElement('menu', 'More', 'after File');"
                   "new MenuElement('command', 'Help Me', 'at the beginning of ' + menu.id);"
                   "inFile.separatorBefore + ' ' + inFile.location"),
              "true File");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"File > Open", "File > Recent", "File > Close", "File > Export Notes",
                                                  "More > Help Me"}));
    const auto shown = application_.menus.ShowMenu("Main:&File");
    // Four commands and one separator make five. The separator stands at index 3, after Open,
    // Recent and Close and before Export Notes.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[3].kind, ShownMenuItem::Kind::kSeparator);
    // Emptying the application's menu takes the script's items from it and leaves the application's own.
    EXPECT_EQ(Text("menu.find('File').remove(); menu.find('File').type"), "menu");
    // More was placed beside File and not in it, so it keeps its command.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"File > Open", "File > Close", "More > Help Me"}));
}

TEST_F(VeltMenuTest, WrongPlacementsAnswerTheirCodes)
{
    // Each row answers the number of the error it catches. Code 19 covers placements that cannot
    // be followed: a command directly in the menu bar, an unknown position, a missing neighbour.
    // Code 20 covers a missing placement and an id already in use.
    const Answer cases[] = {
        {"try { new MenuElement('command', 'X', 'at the end of menubar'); } catch (e) { e.number }", "19"},
        {"try { new MenuElement('menu', 'X', 'in the middle of menubar'); } catch (e) { e.number }", "19"},
        {"try { new MenuElement('menu', 'X', 'after Nothing > There'); } catch (e) { e.number }", "19"},
        {"try { new MenuElement('menu', 'X'); } catch (e) { e.number }", "20"},
        {"new MenuElement('menu', 'A', 'at the end of menubar', 'dup');"
         "try { new MenuElement('menu', 'B', 'at the end of menubar', 'dup'); } catch (e) { e.number }",
         "20"},
    };
    ExpectAnswers(cases);
    // The first menu of the id is still there, and nothing half made was left in the menu bar.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"File > Open", "File > Close"}));
    // Menu A holds no command up to here and so has no line in the listing; with this command it
    // gets one.
    EXPECT_EQ(Text("new MenuElement('command', 'In A', 'at the end of dup').location"), "dup");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"File > Open", "File > Close", "A > In A"}));
}

TEST_F(VeltMenuTest, AWindowsChildrenAreIndexedByNameAndShrinkWhenAChildGoes)
{
    // The variable c is taken before the removal and still follows the window: its length goes
    // from 2 to 1, and Cancel moves from index 1 to index 0.
    EXPECT_EQ(Text("var w = new Window('palette');"
                   "w.add(\"button{text: 'OK', properties: {name: 'ok'}}\");"
                   "w.add(\"button{text: 'Cancel', properties: {name: 'cancel'}}\");"
                   "var c = w.children; var before = c.length; w.remove(w.ok);"
                   "before + ' ' + c.length + ' ' + (c.cancel === w.cancel) + ' ' + (c[0] === w.cancel)"),
              "2 1 true true");
}

TEST_F(VeltMenuTest, TheDefaultWorkspaceAndTheResourceTextsAreThere)
{
    EXPECT_EQ(Text("var w = Velt.workspaces['default']; w.name + ' ' + (w.bounds.right > w.bounds.left) + ' ' +"
                   "(w.size.width == w.bounds.right - w.bounds.left)"),
              "default true true");
    // The default workspace can be read, but adding a window to it is refused with an error
    // number.
    EXPECT_EQ(Text("try { Velt.workspaces['default'].add('palette', 'X'); } catch (e) { e.number }"), "-36");
    // Keys are matched with their case: "Cancel" is found, while "cancel" gives an empty text
    // after the bar.
    EXPECT_EQ(Text("Velt.getResourceText('Cancel') + '|' + Velt.getResourceText('cancel')"), "Cancel|");
    // Only the type is checked, because the value depends on the keys held at that moment.
    EXPECT_EQ(Text("typeof Velt.environment.keyboardState.shiftKey"), "boolean");
}

} // namespace
