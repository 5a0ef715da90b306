/*
 * Exercises script-made menus and commands against a fake menu system with one built-in File menu.
 * A test creates an element by cloning the menu bar and initializing it with type, title,
 * placement and an optional id, then checks its parent, index, kind and registration.
 * FakeMenuWidget stands in for the native side: it answers for application items from kApplication
 * and for script items from their element. Live widgets, detached names and the registry are
 * shared state, so SetUp switches menus on and TearDown unwinds them in a fixed order.
 */
#include "libs/scripting_ui/MenuElement.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/UIWidget.h"

#include "platform/jq/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using Velt::MenuElement;
namespace Code = JqCore::ErrorCode;

/// The application's own menus: the File menu in the menu bar with four commands at native indexes 0 to 3.
struct ApplicationItem {
    // The id of the containing menu, which getMenuPath() answers and matchesMenuPath() compares
    // with.
    const char* parent;
    int kind;
    int index;
};
// Looked up by exact, lower-case id. The map sorts its entries by id, so the native position has
// to come from `index` and not from the order here.
const std::map<std::string, ApplicationItem> kApplication = {
    {"file", {"menubar", MenuElement::kMenu, 0}},   {"open", {"file", MenuElement::kCommand, 0}},
    {"save", {"file", MenuElement::kCommand, 1}},   {"print", {"file", MenuElement::kCommand, 2}},
    {"export", {"file", MenuElement::kCommand, 3}},
};

// Names in the order in which their items were detached. It outlives a single test, so SetUp
// empties it.
std::vector<std::string> detached;

/// A menu widget over kApplication: an application item knows its native index and menu, a script's item takes
/// the index its element was given.
class FakeMenuWidget : public Velt::UIWidgetMenu {
public:
    // An empty applicationId marks a script's item, and the methods below branch on that.
    explicit FakeMenuWidget(Velt::ElementBase* element, std::string applicationId = {})
        : UIWidgetMenu(element)
        , applicationId_(std::move(applicationId))
    {
        // Each widget enters itself here and leaves in its destructor, so live() never holds a
        // destroyed one.
        live().push_back(this);
    }
    ~FakeMenuWidget() override { std::erase(live(), this); }

    static std::vector<FakeMenuWidget*>& live()
    {
        // Local to the function, so it exists before the first widget is added, whatever the order
        // of static initialization.
        static std::vector<FakeMenuWidget*> widgets;
        return widgets;
    }

    UIWidget* createMenuWidget(Velt::ElementBase* element, const String& id) override
    {
        return new FakeMenuWidget(element, id.encode());
    }
    bool findMenu(const String& id, String& name, int& kind) override
    {
        const auto found = kApplication.find(id.encode());
        // An unknown id leaves `name` and `kind` untouched, so a caller must look at the result
        // first.
        if (found == kApplication.end())
            return false;
        name = id;
        kind = found->second.kind;
        return true;
    }
    int getMenuItemIndex() override
    {
        // at() throws for an id that is not in the table, so an application widget may only be
        // made for an id that findMenu() knows.
        if (!applicationId_.empty())
            return kApplication.at(applicationId_).index;
        return static_cast<MenuElement*>(getElement())->getIndex();
    }
    String& getMenuPath(String& out) override
    {
        // For "export" this is "file"; a script's item has no native menu and gives an empty path.
        out = applicationId_.empty() ? String() : String(kApplication.at(applicationId_).parent);
        return out;
    }
    bool matchesMenuPath(const String& id) override
    {
        String path;
        // The test for an application item comes first, so a script's item matches no id, not even
        // an empty one.
        return !applicationId_.empty() && getMenuPath(path) == id;
    }
    bool isChecked() override { return checked_; }
    void setChecked(bool checked) override { checked_ = checked; }
    String& getTitle(String& out) override { return out = title_; }
    void setTitle(const String& title) override { title_ = title; }
    void detachMenuItem() override
    {
        Variant id;
        // The name reads as the element's id, which is why the removal test finds "one" and "two"
        // in `detached`.
        getElement()->getProperty(Velt::kVeProperty_Name, id);
        detached.push_back(id.getString().encode());
    }
    void showPopup(void*, std::int32_t, std::int32_t, std::uint32_t) override { }
    void forEachMenuItem(ItemCallback callback, bool flag, void*, void*) override
    {
        // Copied: the callback may remove the item it visits.
        const auto widgets = live();
        for (FakeMenuWidget* widget : widgets) {
            // The search in live() has to come before isValid(): a callback may have destroyed a
            // widget that is still in the copy, and calling a method on it would be undefined.
            if (std::ranges::find(live(), widget) == live().end() || !widget->isValid())
                continue;
            // Direct children only; items of a submenu have another parent and are passed over.
            if (widget->getElement() && widget->getElement()->getParent() == getElement()) {
                // Set afresh for each item, and not read after the callback, so one item's answer
                // neither reaches the next nor ends the walk.
                bool handled = flag;
                callback(widget, handled);
            }
        }
    }

private:
    std::string applicationId_;
    bool checked_ = false;
    String title_;
};

// Handed to the menu bar's constructor in SetUp. The widgets it makes have no application id and
// so belong to script items.
Velt::UIWidget* makeMenuWidget(Velt::ElementBase* element, int)
{
    return new FakeMenuWidget(element);
}

class MenuElementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        detached.clear();
        // "app." is the prefix that getQualifiedId() puts before an element's id.
        MenuElement::enableMenus(String(u"app."), String(), String());
        menubar = RefPtr<MenuElement>::adopt(new MenuElement(&makeMenuWidget));
    }
    void TearDown() override
    {
        // Menus are shut down while the elements still exist. removeFactory needs the menu bar's
        // pointer and therefore has to come before the reset, and the registry is cleared last.
        MenuElement::shutDownMenus();
        elements.clear();
        JqCore::LiveObject::removeFactory(menubar.get());
        menubar.reset();
        Velt::ElementTypeRegistry::get().clear();
    }

    /// new MenuElement(args...): the element, or null with `code` and `error` set.
    MenuElement* make(Array args, int* code = nullptr, JqCore::Error* error = nullptr)
    {
        RefPtr<JqCore::LiveObject> made;
        // New elements are clones of the menu bar; type, title and placement come with
        // initialize().
        EXPECT_EQ(menubar->clone(made, nullptr), 0);
        const int result = made->initialize(args, error);
        if (code)
            *code = result;
        // Returning here drops the last reference this function holds, so a failed element is not
        // kept in `elements`.
        if (result)
            return nullptr;
        // Holds the element until TearDown, so the raw pointer returned below stays good for the
        // rest of the test.
        elements.push_back(made);
        return MenuElement::fromObject(made.get());
    }
    MenuElement* make(const char16_t* type, const char16_t* placement, const char16_t* id = nullptr)
    {
        Array args{Variant(type), Variant(u"Title"), Variant(placement)};
        // The id is the fourth argument. Left out, the element generates one.
        if (id)
            args.add(Variant(id));
        return make(args);
    }
    // Expects the creation to fail and answers its code. `argument` receives the argument text of
    // the last error entry and is left as it was when there is none.
    static int failureOf(Array args, MenuElementTest& test, std::string* argument = nullptr)
    {
        int code = 0;
        JqCore::Error error;
        EXPECT_EQ(test.make(std::move(args), &code, &error), nullptr);
        if (argument && !error.isEmpty() && error.getEntries().back().argument)
            *argument = error.getEntries().back().argument->encode();
        return code;
    }
    static String idOf(MenuElement& element)
    {
        Variant id;
        element.get(Velt::kVeProperty_Id, id);
        return id.getString();
    }
    static bool flag(MenuElement& element, std::uint32_t id)
    {
        Variant value;
        element.get(id, value);
        return value.getBool();
    }

    RefPtr<MenuElement> menubar;
    std::vector<RefPtr<JqCore::LiveObject>> elements;
};

TEST_F(MenuElementTest, AMenuGoesIntoTheMenuBarAndItsCommandIntoIt)
{
    EXPECT_EQ(menubar->getKind(), MenuElement::kMenuBar);
    EXPECT_EQ(MenuElement::findMenuElement(String(u"menubar")).get(), menubar.get());

    MenuElement* menu = make(u"menu", u"at the end of menubar");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getKind(), MenuElement::kMenu);
    // "at the end of" gives the marker kAtEnd and no number, whereas "at the beginning of" gives
    // index 0, as the command below shows.
    EXPECT_EQ(menu->getIndex(), MenuElement::kAtEnd);
    EXPECT_EQ(menu->getParent(), menubar.get());
    // No id was passed, so the menu has a generated one with the common prefix.
    EXPECT_TRUE(idOf(*menu).startsWith(String(u"__ID__")));
    EXPECT_EQ(menu->getQualifiedId(), String(u"app.") + idOf(*menu));

    // The generated id is used like a given one, which shows that it is registered and can be a
    // target.
    const String inside = String(u"at the beginning of ") + idOf(*menu);
    MenuElement* command = make(u"command", inside.text().c_str());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getKind(), MenuElement::kCommand);
    EXPECT_EQ(command->getIndex(), 0);
    Variant type;
    command->get(Velt::kVeProperty_Type, type);
    EXPECT_EQ(type.getString(), String(u"command"));
    EXPECT_EQ(MenuElement::findMenuElement(idOf(*command)).get(), command);
}

TEST_F(MenuElementTest, PlacementsThatDoNotSayWhereFailWith19)
{
    // Gives the cases below a menu and a command to point at; both must exist, or the cases would
    // fail for lack of a target.
    make(u"menu", u"at the end of menubar", u"tools");
    make(u"command", u"at the end of tools", u"sort");
    struct Case {
        const char16_t* type;
        const char16_t* placement;
    };
    for (const Case c : {
             // In turn: a command directly in the menu bar, a word that is no placement, an
             // unknown target, a command used as a container, a place beside the menu bar itself,
             // and no placement text at all.
             Case{u"command", u"at the end of menubar"},
             Case{u"menu", u"beside tools"},
             Case{u"menu", u"at the end of nowhere"},
             Case{u"menu", u"at the end of sort"},
             Case{u"command", u"after menubar"},
             Case{u"menu", u""},
         }) {
        std::string argument;
        EXPECT_EQ(failureOf(Array{Variant(c.type), Variant(u"T"), Variant(c.placement)}, *this, &argument),
                  Code::kBadArgument)
            << String(c.placement).encode();
        EXPECT_NE(argument.find(String(c.placement).encode()), std::string::npos) << argument;
    }
    // A placement that is absent gives kMissingArgument, not the kBadArgument of one that cannot
    // be used.
    EXPECT_EQ(failureOf(Array{Variant(u"menu"), Variant(u"T")}, *this), Code::kMissingArgument);
    // A popup menu belongs to no other menu, so it is refused with a placement and accepted
    // without one, and then has no parent.
    EXPECT_EQ(failureOf(Array{Variant(u"popupmenu"), Variant(u"T"), Variant(u"after tools")}, *this),
              Code::kBadArgument);
    MenuElement* popup = make(Array{Variant(u"popupmenu"), Variant(u"Context")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getKind(), MenuElement::kPopup);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(MenuElementTest, ADuplicateIdFailsAndLeavesTheExistingMenuRegistered)
{
    MenuElement* tools = make(u"menu", u"at the end of menubar", u"tools");
    ASSERT_NE(tools, nullptr);
    // The code for an id already in use is kMissingArgument, although all four arguments are
    // there.
    EXPECT_EQ(
        failureOf(Array{Variant(u"menu"), Variant(u"T"), Variant(u"at the end of menubar"), Variant(u"tools")}, *this),
        Code::kMissingArgument);
    EXPECT_EQ(MenuElement::findMenuElement(String(u"tools")).get(), tools);
    // A failure after the id was taken gives the id back.
    EXPECT_EQ(
        failureOf(Array{Variant(u"command"), Variant(u"T"), Variant(u"at the end of menubar"), Variant(u"x")}, *this),
        Code::kBadArgument);
    EXPECT_EQ(MenuElement::findMenuElement(String(u"x")), nullptr);
    // Only `tools` remains; neither failed element was left among the children.
    EXPECT_EQ(menubar->getChildren().getLength(), 1u);
}

TEST_F(MenuElementTest, GeneratedIdsSkipThoseTheRegistryHolds)
{
    const String next = menubar->generateId();
    // Skips the six characters of "__ID__" to reach the number.
    const int n = std::stoi(next.encode().substr(6));
    // If generateId() gave number 5, ids 6 and 7 are taken here by name, and the next generated id
    // must be 8.
    for (int taken : {n + 1, n + 2})
        make(u"menu", u"at the end of menubar", String::print("__ID__%d", taken).text().c_str());
    MenuElement* generated = make(u"menu", u"at the end of menubar");
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(idOf(*generated), String::print("__ID__%d", n + 3));
}

TEST_F(MenuElementTest, SeparatorsComeFromDashesAndAreDroppedInTheMenuBar)
{
    // Dashes at either end of the placement ask for separators; the menu bar takes the placement
    // but not the separators.
    MenuElement* top = make(u"menu", u"-at the end of menubar-", u"top");
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(flag(*top, Velt::kVeProperty_SeparatorBefore));
    EXPECT_FALSE(flag(*top, Velt::kVeProperty_SeparatorAfter));
    // Two dashes count like one, and a space before the last dash does no harm.
    MenuElement* sub = make(u"menu", u"--at the end of top -", u"sub");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->getKind(), MenuElement::kSubmenu);
    EXPECT_TRUE(flag(*sub, Velt::kVeProperty_SeparatorBefore));
    EXPECT_TRUE(flag(*sub, Velt::kVeProperty_SeparatorAfter));
    Variant location;
    sub->get(Velt::kVeProperty_Location, location);
    // The location is the bare target id, without dashes and without the words of the placement.
    EXPECT_EQ(location.getString(), String(u"top"));
}

TEST_F(MenuElementTest, ApplicationItemsAreWrappedOnceAndGiveTheirNativeIndex)
{
    // An application item's menu is found among the registered elements: the one placed in first is wrapped.
    EXPECT_EQ(failureOf(Array{Variant(u"command"), Variant(u"T"), Variant(u"after export")}, *this),
              Code::kBadArgument);
    // The words of a placement are accepted in capitals too. This item makes `file` a registered
    // element, which the two placements beside `export` then need.
    MenuElement* inFile = make(u"command", u"AT THE END OF file", u"c");
    MenuElement* afterExport = make(u"command", u"after export", u"a");
    MenuElement* beforeExport = make(u"command", u"before export", u"b");
    ASSERT_TRUE(afterExport && beforeExport && inFile);
    // export has native index 3, so after it is 4 and before it is 3. The item already placed
    // after it does not shift this, as the index comes from the table.
    EXPECT_EQ(afterExport->getIndex(), 4);
    EXPECT_EQ(beforeExport->getIndex(), 3);

    const RefPtr<MenuElement> file = MenuElement::findMenuElement(String(u"file"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getKind(), MenuElement::kMenu);
    // Items were placed inside file but never beside it, so its native index was not needed.
    EXPECT_EQ(file->getIndex(), MenuElement::kIndexNotAsked);
    EXPECT_EQ(afterExport->getParent(), file.get());
    EXPECT_EQ(inFile->getParent(), file.get());
    EXPECT_EQ(MenuElement::findMenuElement(String(u"file")).get(), file.get());
    const auto ids = MenuElement::registeredIds();
    // Both ids were named in several placements, yet each is registered once: later placements
    // reuse the first wrapper.
    EXPECT_EQ(std::ranges::count(ids, String(u"file")), 1);
    EXPECT_EQ(std::ranges::count(ids, String(u"export")), 1);
}

TEST_F(MenuElementTest, RemoveTakesEveryItemOutOfTheMenuAndTheRegistry)
{
    MenuElement* tools = make(u"menu", u"at the end of menubar", u"tools");
    make(u"command", u"at the end of tools", u"one");
    make(u"command", u"at the end of tools", u"two");
    ASSERT_EQ(tools->getChildren().getLength(), 2u);
    Variant ignored;
    // Called on the menu without arguments, Remove empties it; the menu itself stays registered,
    // as the last check shows.
    ASSERT_EQ(tools->call(Velt::kVeProperty_Remove, Array(), ignored), 0);
    EXPECT_EQ(tools->getChildren().getLength(), 0u);
    // The items are detached in the order in which they were made.
    EXPECT_EQ(detached, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(MenuElement::findMenuElement(String(u"one")), nullptr);
    EXPECT_EQ(MenuElement::findMenuElement(String(u"tools")).get(), tools);
}

TEST_F(MenuElementTest, WithMenusOffNoTargetIsFoundAndTeardownInvalidatesTheRegistered)
{
    MenuElement* tools = make(u"menu", u"at the end of menubar", u"tools");
    // TearDown shuts the menus down once more, so the call has to work when they are already off.
    MenuElement::shutDownMenus();
    // The fixture still holds references to both elements, so they can be asked after the
    // shutdown.
    EXPECT_FALSE(tools->isValid());
    EXPECT_FALSE(menubar->isValid());
    EXPECT_TRUE(MenuElement::registeredIds().empty());
    // The invalidated menu bar can still be cloned; it is the search for the target, in
    // initialize(), that fails.
    EXPECT_EQ(failureOf(Array{Variant(u"menu"), Variant(u"T"), Variant(u"at the end of menubar")}, *this),
              Code::kBadArgument);
}

} // namespace
