/*
 * Drives the menu bar, its sub-menus and pop-up menus with injected mouse and keyboard input on an
 * offscreen display. MenuBarTest sets up actions, shortcuts, menus and a window; its input helpers
 * make one gesture and then pump messages, so the menus have reacted before a check. Actions that
 * run are noted in performed, while keys and presses that get past the menus to a field or panel
 * land in log. Derived fixtures add longer sub-menus, further top-level windows, and a child
 * window beneath the menus.
 */
#include "hostlib/actions/ActionManager.h"
#include "hostlib/actions/ShortcutManager.h"
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/menus/MenuBarNode.h"
#include "hostlib/menus/PopupMenuNode.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/PumpMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace lumoui;
using namespace lumoui::ui;
using testing::ElementsAre;

constexpr ActionID kOpen{1};
constexpr ActionID kSave{2};
constexpr ActionID kTile{3};
constexpr ActionID kCascade{4};
constexpr ActionID kRulers{5};

/// A field that takes the focus and notes the keys that reach it.
class Field : public UI_Node {
public:
    explicit Field(std::vector<std::string>& log)
        : log_(log)
    {
        SetFocusable(true);
    }
    bool UI_DoKeyboardEvent(UI_Node&, const KeyboardEvent& event) override
    {
        if (event.type == KeyboardEvent::Type::kText)
            log_.push_back("typed " + std::string(event.text.begin(), event.text.end()));
        // Every key counts as handled, even one that is not logged, so nothing that reaches this
        // field goes any further.
        return true;
    }

private:
    std::vector<std::string>& log_;
};

/// A field as text fields are: it takes what is typed and Ctrl+A, which selects its text, and leaves other keys.
class TextLikeField : public UI_Node {
public:
    explicit TextLikeField(std::vector<std::string>& log)
        : log_(log)
    {
        SetFocusable(true);
    }
    bool UI_DoKeyboardEvent(UI_Node&, const KeyboardEvent& event) override
    {
        if (event.type == KeyboardEvent::Type::kText) {
            log_.push_back("typed " + std::string(event.text.begin(), event.text.end()));
            return true;
        }
        // The modifiers must be exactly Control; with Shift held as well, the key is left to
        // others.
        if (event.IsKeyDown('A') && event.modifiers == kControl) {
            log_.push_back("selected all");
            return true;
        }
        // Declining is what lets Ctrl+S or F7 go on to the shortcuts while this field has the
        // focus.
        return false;
    }

private:
    std::vector<std::string>& log_;
};

/// Red, as a docked panel's child window; notes the presses that reach it.
class Panel : public UI_Node {
public:
    explicit Panel(std::vector<std::string>& log)
        : log_(log)
    {
    }
    bool UI_DoMouseDown(UI_Node&, const MouseEvent&) override
    {
        log_.push_back("press panel");
        return true;
    }

protected:
    // Pure red shows as 0xFF0000 in a screenshot, the value that tests look for once a menu over
    // the panel has gone.
    void UI_DrawContent(scrivet::Scrivet& context) override { context.FillRect(GetLocalBounds(), ColorRGBA{1, 0, 0}); }

private:
    std::vector<std::string>& log_;
};

/// A window of 400 by 300 on an offscreen screen: a menu bar along its top and a field with the focus below it.
class MenuBarTest : public testing::Test {
protected:
    MenuBarTest()
    {
        AddAction(kOpen, u"&Open...", "Ctrl+O");
        AddAction(kSave, u"&Save", "Ctrl+S");
        AddAction(kTile, u"&Tile", "");
        AddAction(kCascade, u"&Cascade", "");
        AddAction(kRulers, u"Show &Rulers", "F7");
        // Tests name rows by index. File has Open 0 and Save 1. Window has Rulers 0, the separator
        // 1 (its position 1.5 puts it after Rulers) and Arrange 2. Arrange has Tile 0 and Cascade
        // 1.
        menus.AddMenuItem(kOpen, "Main:&File", 1);
        menus.AddMenuItem(kSave, "Main:&File", 2);
        menus.AddMenuItem(kRulers, "Main:&Window", 1);
        menus.AddSeparator("Main:&Window", 1.5);
        menus.AddMenuItem(kTile, "Main:&Window:&Arrange", 1);
        menus.AddMenuItem(kCascade, "Main:&Window:&Arrange", 2);

        WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        window_ =
            CreateWindowExW(0, kClass, u"Menus", WS_OVERLAPPED, 50, 50, 400, 300, nullptr, nullptr, nullptr, nullptr);
        bar = MakeRef<MenuBarNode>(menus, shortcuts);
        root->AddChild(bar);
        root->AddChild(field);
        host_ = std::make_unique<UI_WindowHost>(window_, root);
        ShowWindow(window_, SW_SHOW);
        Pump();
        bar->SetBounds({0, 0, 400, bar->GetPreferredHeight()});
        field->SetBounds({0, 100, 400, 100});
        // The field has the focus from the start, so typed text ends up in log unless a menu takes
        // it.
        root->SetFocusedNode(field.get(), FocusReason::kProgram);
        Pump();
    }
    ~MenuBarTest() override
    {
        // The order matters: the host goes before the window it is attached to, and the class goes
        // last, because Windows does not unregister a class that still has windows.
        host_.reset();
        DestroyWindow(window_);
        UnregisterClassW(kClass, nullptr);
    }

    void AddAction(ActionID id, const char16_t* name, const char* shortcut)
    {
        actions.AddAction({.id = id, .name = name, .perform = [this, id] { performed.push_back(int(id)); }});
        // An empty text means no shortcut. Any other text has to parse, since the result is
        // dereferenced directly.
        if (*shortcut)
            shortcuts.AddShortcut(id, *KeyChord::Parse(shortcut));
    }

    void Pump() { PumpMessages(display_); }

    // Takes layout units as client pixels of the main window and drops fractions.
    display::Point OnScreen(PointF layout) const
    {
        POINT point{LONG(layout.x), LONG(layout.y)};
        ClientToScreen(window_, &point);
        return {point.x, point.y};
    }
    static PointF Centre(const RectF& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

    void ClickAt(PointF layout)
    {
        hands_.Click(OnScreen(layout));
        Pump();
    }
    void Press(const char* chord)
    {
        hands_.PressChord(*display::ParseKeyChord(chord));
        Pump();
    }
    void TapAlt()
    {
        // Alt pressed and released with no key between enters the bar; held with a letter, as in
        // "Alt+W", it opens a menu directly.
        hands_.PressKey(display::Key::Alt);
        hands_.ReleaseKey(display::Key::Alt);
        Pump();
    }
    void Type(std::u16string_view text)
    {
        hands_.Type(text);
        Pump();
    }

    /// A point of a node, in the window's client coordinates, wherever the node's own window lies.
    PointF InWindow(const UI_Node& node, PointF local) const
    {
        // An open menu lies in a window of its own, so the point goes from the node to its root,
        // from that root's window to the screen, and from there back to the main window. A root
        // without a host is taken to be in the main window.
        const PointF inRoot = node.ConvertToRoot(local);
        const auto* host = UI_WindowHost::FromRoot(*node.GetRootNode());
        POINT point{LONG(std::lround(inRoot.x)), LONG(std::lround(inRoot.y))};
        ClientToScreen(host ? host->GetWindow() : window_, &point);
        ScreenToClient(window_, &point);
        return {float(point.x), float(point.y)};
    }
    /// The row of an open menu, in the window's client coordinates.
    PointF RowOf(const PopupMenuNode& menu, int index) const { return InWindow(menu, Centre(menu.RowBounds(index))); }

    /// The titles of the open menus, from the bar down, with the highlighted item of each.
    std::vector<std::string> OpenMenus() const
    {
        std::vector<std::string> open;
        // Follows the chain of sub-menus down from the bar. A Window menu with row 2 highlighted
        // gives "Main:&Window@2"; an index of -1 means that no row is highlighted.
        for (PopupMenuNode* menu = bar->GetOpenMenu(); menu; menu = menu->GetSubmenu())
            open.push_back(menu->GetPath() + "@" + std::to_string(menu->GetHighlighted()));
        return open;
    }

    /// The colour on the screen at a point of the layout, as 0xRRGGBB.
    std::uint32_t ColorAt(PointF layout) const { return display_.Screenshot().PixelAt(OnScreen(layout)) & 0xFFFFFF; }
    static std::uint32_t Hex(theme::ColorRole role)
    {
        const auto color = theme::CurrentTheme().Color(role);
        // Turns a channel from 0 to 1 into 0 to 255, rounded, so that full red with no green or
        // blue becomes 0xFF0000.
        const auto channel = [](float value) { return std::uint32_t(std::lround(value * 255)); };
        return channel(color.red) << 16 | channel(color.green) << 8 | channel(color.blue);
    }

    static constexpr char16_t kClass[] = u"MenuBarTest";
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND window_ = nullptr;
    // The order of these members counts: the shortcuts are built from the actions, the menus from
    // both, and the field from the log, so each must stand below what it uses.
    ActionManager actions;
    ShortcutManager shortcuts{actions};
    MenuManager menus{actions, shortcuts};
    std::vector<int> performed;
    std::vector<std::string> log;
    IntrusivePtr<UI_RootNode> root = MakeRef<UI_RootNode>();
    IntrusivePtr<MenuBarNode> bar;
    IntrusivePtr<Field> field = MakeRef<Field>(log);
    std::unique_ptr<UI_WindowHost> host_;
};

TEST_F(MenuBarTest, AClickOpensAMenuAndAClickOnAnItemPerformsIt)
{
    ClickAt(Centre(bar->GetTitleBounds(0)));
    // A menu opened with the mouse starts with no row highlighted, hence -1; opened from the
    // keyboard it starts at row 0.
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&File@-1"));
    ClickAt(RowOf(*bar->GetOpenMenu(), 1));
    EXPECT_THAT(performed, ElementsAre(int(kSave)));
    EXPECT_THAT(OpenMenus(), ElementsAre());
    EXPECT_FALSE(bar->IsActive());
}

// The menu manager finds a top-level menu's title on the screen through the bar that shows it: a click in the middle
// of that rectangle opens that menu.
TEST_F(MenuBarTest, ATopLevelMenusTitleIsFoundOnTheScreenByItsVisibleName)
{
    const auto window = menus.GetMenuBarTitleRect(u"Window");
    ASSERT_TRUE(window);
    EXPECT_GT(window->right, window->left);
    EXPECT_GT(window->bottom, window->top);
    // The rectangle is already in screen coordinates, so it goes to the injector without OnScreen.
    hands_.Click({int((window->left + window->right) / 2), int((window->top + window->bottom) / 2)});
    Pump();
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@-1"));
    Press("Escape");

    EXPECT_FALSE(menus.GetMenuBarTitleRect(u"&Window")) << "by the name as read, without its access key's mark";
    EXPECT_FALSE(menus.GetMenuBarTitleRect(u"Plugins")) << "no such menu";
    bar->SetVisible(false);
    EXPECT_FALSE(menus.GetMenuBarTitleRect(u"Window")) << "the bar is hidden";
    bar->SetVisible(true);
    // The root's reference and the fixture's both have to go before no bar is left to ask.
    root->RemoveChild(*bar);
    bar.reset();
    EXPECT_FALSE(menus.GetMenuBarTitleRect(u"Window")) << "no bar stands";
}

TEST_F(MenuBarTest, MovingAlongTheBarSwitchesMenusAndAClickOutsideClosesThem)
{
    ClickAt(Centre(bar->GetTitleBounds(0)));
    // Moving is enough here: with one menu open, the bar opens the next without a click.
    hands_.MoveMouse(OnScreen(Centre(bar->GetTitleBounds(1))));
    Pump();
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@-1"));

    // Over the sub-menu's row, its menu opens beside it.
    hands_.MoveMouse(OnScreen(RowOf(*bar->GetOpenMenu(), 2)));
    Pump();
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@-1"));

    // A point near the bottom right corner, clear of the bar and of both menus.
    ClickAt({390, 290});
    EXPECT_THAT(OpenMenus(), ElementsAre());
    EXPECT_THAT(performed, ElementsAre());
    EXPECT_TRUE(log.empty()) << "the closing click is the menu's";
}

/// The Window menu with rows below its sub-menu, which lists more rows than that: a pointer on its way to the lower
/// rows of the sub-menu crosses rows of the menu.
class SubmenuPathTest : public MenuBarTest {
protected:
    // Afterwards Window has Rulers 0, the separator 1, Arrange 2, Save 3 and Open 4, and Arrange
    // has Tile 0, Cascade 1, Rulers 2, Open 3 and Save 4. The bar already exists, so it is
    // refreshed after the change.
    SubmenuPathTest()
    {
        menus.AddMenuItem(kSave, "Main:&Window", 3);
        menus.AddMenuItem(kOpen, "Main:&Window", 4);
        menus.AddMenuItem(kRulers, "Main:&Window:&Arrange", 3);
        menus.AddMenuItem(kOpen, "Main:&Window:&Arrange", 4);
        menus.AddMenuItem(kSave, "Main:&Window:&Arrange", 5);
        bar->Refresh();
        Pump();
    }

    /// Opens the Window menu and points at Arrange, whose menu opens beside it.
    void OpenArrange()
    {
        ClickAt(Centre(bar->GetTitleBounds(1)));
        MoveTo(RowOf(*bar->GetOpenMenu(), 2));
        ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@-1"));
    }
    void MoveTo(PointF layout)
    {
        hands_.MoveMouse(OnScreen(layout));
        Pump();
    }
    /// Moves as a hand does, in steps along the line, each of them seen by the menus.
    void GlideTo(PointF from, PointF to, int steps = 8)
    {
        // Starts at step 1, so the starting point itself is not visited; at the last step part is
        // 1 and the pointer ends exactly on the target. With 8 steps, the first goes one eighth of
        // the way.
        for (int step = 1; step <= steps; ++step) {
            const float part = float(step) / float(steps);
            MoveTo({from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
        }
    }
    // Keeps dispatching messages for real time with the pointer still, so a wait timed by the menu
    // can run out.
    void Rest(unsigned milliseconds) { windows::DispatchMessagesFor(std::chrono::milliseconds(milliseconds)); }
};

TEST_F(SubmenuPathTest, APointerHeadingForALowerRowOfTheSubmenuCrossesTheMenusRowsWithoutClosingIt)
{
    OpenArrange();
    const PointF arrange = RowOf(*bar->GetOpenMenu(), 2);
    const PointF open = RowOf(*bar->GetOpenMenu()->GetSubmenu(), 3);
    // Without this the glide would not cross a foreign row, and the test would pass without
    // testing anything.
    ASSERT_GT(open.y, RowOf(*bar->GetOpenMenu(), 3).y) << "the way there crosses the row below Arrange";
    GlideTo(arrange, open);
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@3"));
    ClickAt(open);
    EXPECT_THAT(performed, ElementsAre(int(kOpen)));

    // The menu keeps watching on the way back: from the sub-menu, a row of the menu takes over at once.
    OpenArrange();
    MoveTo(RowOf(*bar->GetOpenMenu()->GetSubmenu(), 1));
    // Coming from inside the sub-menu there is no grace: row 4 is highlighted and the sub-menu
    // closed after a single move.
    MoveTo(RowOf(*bar->GetOpenMenu(), 4));
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@4"));
}

TEST_F(SubmenuPathTest, ARowCrossedOnTheWayTakesOverOnceThePointerRestsOrTurnsAway)
{
    OpenArrange();
    const PopupMenuNode& menu = *bar->GetOpenMenu();
    const PointF arrange = RowOf(menu, 2);
    const PointF below = RowOf(menu, 3);
    // One row down and a quarter of the menu's width to the right, so the move slants towards the
    // sub-menu. The move further on subtracts the same quarter and slants away from it.
    const PointF onTheWay{arrange.x + menu.GetBounds().width / 4, below.y};

    MoveTo(onTheWay);
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@-1")) << "heading for it";
    // The grace is waited out in two parts: 50 milliseconds short of it nothing has changed, and
    // the remaining 50 let the crossed row take over.
    Rest(PopupMenuNode::kSubmenuGraceMilliseconds - 50);
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@-1"));
    Rest(50);
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@3")) << "rested over the row";

    MoveTo(arrange);
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@-1"));
    MoveTo({arrange.x - menu.GetBounds().width / 4, below.y});
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@3")) << "down and away from it";

    MoveTo(arrange);
    // With no sideways movement the pointer is not heading for the sub-menu, so the row takes over
    // without a wait.
    MoveTo({arrange.x, below.y});
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@3")) << "straight down";

    MoveTo(arrange);
    MoveTo(onTheWay);
    Press("Down");
    // A wait still pending from the move would highlight row 3 during this rest. The key has ended
    // it, so the sub-menu stays open with its first row highlighted.
    Rest(PopupMenuNode::kSubmenuGraceMilliseconds);
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@0"))
        << "the keys took over, and the pointer's wait is over";
}

TEST_F(SubmenuPathTest, WhereTheSubmenuOverlapsTheMenuThePointerIsTheSubmenusWhicheverWindowHasIt)
{
    OpenArrange();
    const PopupMenuNode& menu = *bar->GetOpenMenu();
    const PopupMenuNode& submenu = *menu.GetSubmenu();
    // A point of the sub-menu's second row that the menu's window covers too, as the menu's window gets it.
    const HWND menuWindow = UI_WindowHost::FromRoot(*menu.GetRootNode())->GetWindow();
    // One pixel inside the sub-menu's left edge, at the height of its second row, where the two
    // windows overlap.
    const PointF inWindow = InWindow(submenu, {1, Centre(submenu.RowBounds(1)).y});
    POINT point{LONG(inWindow.x), LONG(inWindow.y)};
    ClientToScreen(window_, &point);
    ScreenToClient(menuWindow, &point);
    // Makes sure that the overlap exists; without it the messages below would describe a point
    // outside the menu.
    ASSERT_LT(float(point.x), menu.GetBounds().width) << "on the menu too";
    const LPARAM where = MAKELPARAM(point.x, point.y);

    // Posted straight to the menu's window, as an injected move would go to whichever window is on
    // top there. The position is in that window's own client coordinates.
    PostMessageW(menuWindow, WM_MOUSEMOVE, 0, where);
    Pump();
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@1"));
    PostMessageW(menuWindow, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(menuWindow, WM_LBUTTONUP, 0, where);
    Pump();
    // Row 1 of Arrange is Cascade, so the press went to the sub-menu although the menu's window
    // received it.
    EXPECT_THAT(performed, ElementsAre(int(kCascade)));
}

TEST_F(MenuBarTest, EscapeFromAMenuOpenedWithTheMouseLeavesTheBarAtRest)
{
    const RectF title = bar->GetTitleBounds(1);
    // Two pixels in from the title's left edge, where the colour is that of the title's background
    // and not of its letters.
    const PointF besideText{title.x + 2, Centre(title).y};
    ClickAt(Centre(title));
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@-1"));
    hands_.MoveMouse(OnScreen({390, 290})); // the mouse rests off the bar, so no hover lights the title
    Pump();
    // One Escape is enough after opening with the mouse. After opening from the keyboard, the
    // first only closes the menu and the bar stays active.
    Press("Escape");
    EXPECT_THAT(OpenMenus(), ElementsAre());
    EXPECT_FALSE(bar->IsActive());
    EXPECT_EQ(ColorAt(besideText), Hex(theme::ColorRole::kBackground)) << "the title is no longer lit";
    Type(u"x");
    EXPECT_THAT(log, ElementsAre("typed x")) << "keys go to the window again";
}

TEST_F(MenuBarTest, AltEntersTheBarAndArrowsWalkIntoSubmenus)
{
    TapAlt();
    // Entering the bar highlights the first title but opens nothing; Down opens the menu.
    EXPECT_EQ(bar->GetHighlighted(), 0);
    Press("Right");
    EXPECT_EQ(bar->GetHighlighted(), 1);
    Press("Down");
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@0"));
    Press("Down"); // over the separator
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2"));
    Press("Right");
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@0"));
    Press("Left");
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2"));
    Press("Left"); // from the first menu of a chain to the neighbouring title
    // The chain started at Window, title 1, so Left goes to title 0 and opens File with its first
    // row highlighted.
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&File@0"));
    Press("Enter");
    EXPECT_THAT(performed, ElementsAre(int(kOpen)));
    EXPECT_FALSE(bar->IsActive());
    EXPECT_TRUE(log.empty()) << "no key reached the field";
}

TEST_F(MenuBarTest, EscapeStepsOutOneLevelAtATime)
{
    Press("Alt+W");
    // Alt+W starts at row 0, so going up lands on the last row, Arrange at 2, where Enter opens
    // the sub-menu instead of performing something.
    Press("Up"); // wraps round to the sub-menu
    Press("Enter");
    ASSERT_EQ(OpenMenus().size(), 2U);
    Press("Escape");
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2"));
    Press("Escape");
    EXPECT_THAT(OpenMenus(), ElementsAre());
    // Two Escapes closed the two menus and a third is needed to leave the bar; only then does
    // typing reach the field.
    EXPECT_TRUE(bar->IsActive());
    Press("Escape");
    EXPECT_FALSE(bar->IsActive());
    Type(u"x");
    EXPECT_THAT(log, ElementsAre("typed x"));
}

TEST_F(MenuBarTest, AccessKeysOpenMenusAndChooseItems)
{
    Press("Alt+W");
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@0"));
    // The letter belongs to a sub-menu, so it opens that one with its first row highlighted, and
    // the next letter is looked up there.
    Type(u"a");
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@0"));
    Type(u"c");
    EXPECT_THAT(performed, ElementsAre(int(kCascade)));

    TapAlt();
    Type(u"f"); // a letter in the bar is a title's access key too
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&File@0"));
    Type(u"s");
    EXPECT_THAT(performed, ElementsAre(int(kCascade), int(kSave)));
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuBarTest, AnAccessKeyOfAnotherScriptIsChosenInEitherCase)
{
    constexpr ActionID kPhoto{6};
    constexpr ActionID kEdition{7};
    AddAction(kPhoto, u"&Фото", "");
    AddAction(kEdition, u"&édition", "");
    menus.AddMenuItem(kPhoto, "Main:&File", 3);
    menus.AddMenuItem(kEdition, "Main:&File", 4);
    // Each choice closes the menu, so every round opens File again. The letters cover both cases
    // of both marked characters, which gives each action twice.
    for (const std::u16string_view typed : {u"ф", u"Ф", u"É", u"é"}) {
        Press("Alt+F");
        Type(typed);
    }
    EXPECT_THAT(performed, ElementsAre(int(kPhoto), int(kPhoto), int(kEdition), int(kEdition)));
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuBarTest, ShortcutsPerformTheirActionsFromAnywhereInTheWindow)
{
    Press("Ctrl+S");
    Press("F7");
    // A disabled action keeps its shortcut, but the key performs nothing: Open is absent from the
    // list below.
    actions.SetEnabled(kOpen, false);
    Press("Ctrl+O");
    EXPECT_THAT(performed, ElementsAre(int(kSave), int(kRulers)));
    Type(u"s");
    EXPECT_THAT(log, ElementsAre("typed s")) << "a plain letter is typing";

    // F4 has the number of an 's', which must not pass for the access key of "&Save".
    menus.AddMenuItem(kSave, "Main:&Select", 3);
    // The bar now has a title whose access key is S, so a key mistaken for that letter would open
    // a menu.
    bar->Refresh();
    shortcuts.AddShortcut(kTile, *KeyChord::Parse("Alt+F4"));
    Press("Alt+F4");
    EXPECT_THAT(OpenMenus(), ElementsAre());
    EXPECT_THAT(performed, ElementsAre(int(kSave), int(kRulers), int(kTile)));

    const auto items = menus.ShowMenu("Main:&File");
    // A listed item carries its shortcut as text, and the disabled state set above shows in it.
    EXPECT_EQ(items[0].shortcut, "Ctrl+O");
    EXPECT_FALSE(items[0].enabled);
}

TEST_F(MenuBarTest, ADisabledItemIsNotPerformed)
{
    actions.SetEnabled(kSave, false);
    Press("Alt+F");
    // A disabled row can still be highlighted; it only refuses to be performed.
    Press("Down");
    Press("Enter");
    // The menu must still be open after Enter, as its row is looked up here. The click does not
    // close it either.
    ClickAt(RowOf(*bar->GetOpenMenu(), 1));
    EXPECT_THAT(performed, ElementsAre());
    EXPECT_THAT(OpenMenus(), ElementsAre("Main:&File@1"));
}

TEST_F(MenuBarTest, TheOpenMenuIsDrawnOverTheWindowWithItsHighlightedRow)
{
    Press("Alt+W");
    const PopupMenuNode& menu = *bar->GetOpenMenu();
    const RectF row = menu.RowBounds(0);
    const PointF inRow = InWindow(menu, {row.x + 6, row.y + 2});
    // Two pixels above the menu's bottom edge, below its last row, where only the menu's own fill
    // shows. The point is worked out while the menu is open and used again once it has closed.
    const PointF belowRows = InWindow(menu, {6, menu.GetBounds().height - 2});
    EXPECT_EQ(ColorAt(inRow), Hex(theme::ColorRole::kSelection));
    EXPECT_EQ(ColorAt(belowRows), Hex(theme::ColorRole::kFill));

    // Two are needed because the menu was opened from the keyboard: one closes it, the other
    // leaves the bar.
    Press("Escape");
    Press("Escape");
    EXPECT_EQ(ColorAt(belowRows), Hex(theme::ColorRole::kBackground)) << "nothing is left behind";
}

TEST_F(MenuBarTest, APopUpMenuWorksByKeyboardAndMouse)
{
    menus.AddMenuItem(kTile, "Context", 1);
    menus.AddMenuItem(kCascade, "Context:&More", 1);
    std::vector<PopupMenuNode::Exit> exits;
    // The point is 20 pixels from the right and bottom edges of a 400 by 300 window, so a menu
    // hung from it unmoved would stick out.
    auto popup = PopupMenuNode::Open(*root, menus, "Context", {380, 280}, [&](auto exit) { exits.push_back(exit); });
    ASSERT_TRUE(popup);
    Pump();
    EXPECT_LE(popup->GetBounds().Right(), 400) << "kept inside the window";
    EXPECT_LE(popup->GetBounds().Bottom(), 300);

    // Nothing is highlighted at first, so the first Down goes to Tile and the second to More.
    // Right opens its sub-menu with Cascade highlighted, ready for Enter.
    Press("Down");
    Press("Down");
    Press("Right");
    ASSERT_TRUE(popup->GetSubmenu());
    Press("Enter");
    EXPECT_THAT(performed, ElementsAre(int(kCascade)));
    EXPECT_FALSE(popup->IsOpen());

    popup = PopupMenuNode::Open(*root, menus, "Context", {10, 100}, [&](auto exit) { exits.push_back(exit); });
    Pump();
    ClickAt(RowOf(*popup, 0));
    // The click has already closed the menu, so this Escape must not report a second exit: exits
    // holds one kChosen for each of the two menus.
    Press("Escape");
    EXPECT_THAT(performed, ElementsAre(int(kCascade), int(kTile)));
    EXPECT_THAT(exits, ElementsAre(PopupMenuNode::Exit::kChosen, PopupMenuNode::Exit::kChosen));
    EXPECT_FALSE(PopupMenuNode::Open(*root, menus, "Nothing", {}, {})) << "an empty menu does not open";
}

// A context menu has no neighbour to move to: the arrows sideways only enter and leave its sub-menus, and Escape
// closes it without performing anything.
TEST_F(MenuBarTest, AContextMenuAtThePointerStaysOpenOnTheArrowsSidewaysAndClosesOnEscape)
{
    menus.AddMenuItem(kTile, "Context", 1);
    menus.AddMenuItem(kCascade, "Context:&More", 1);
    std::vector<PopupMenuNode::Exit> exits;
    auto popup =
        PopupMenuNode::OpenAtPointer(*root, menus, "Context", {100, 100}, [&](auto exit) { exits.push_back(exit); });
    ASSERT_TRUE(popup);
    Pump();
    Press("Down");
    // Down has highlighted Tile, which has no sub-menu, so neither arrow has anywhere to go.
    Press("Right");
    Press("Left");
    EXPECT_TRUE(popup->IsOpen()) << "on an item that opens nothing";
    Press("Down");
    Press("Right");
    ASSERT_TRUE(popup->GetSubmenu());
    Press("Left");
    EXPECT_FALSE(popup->GetSubmenu());
    EXPECT_TRUE(popup->IsOpen()) << "leaving the sub-menu goes back to the menu";
    Press("Escape");
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_THAT(exits, ElementsAre(PopupMenuNode::Exit::kCancelled));
    EXPECT_THAT(performed, ElementsAre());

    popup = PopupMenuNode::OpenAtPointer(*root, menus, "Context", {100, 100}, {});
    Pump();
    // Repeats the step onto Tile and the idle Right, then uses Enter to show which row is still
    // highlighted. This menu is opened without an exit function.
    Press("Down");
    Press("Right");
    Press("Enter");
    EXPECT_THAT(performed, ElementsAre(int(kTile))) << "the arrows left the first item highlighted";
}

/// The window of MenuBarTest with windows of its own beside it: a palette that it owns, with a text field, as a
/// floating palette is; and a window that no one owns. T is a tool's letter, a shortcut with no modifier; Ctrl+A is
/// a shortcut too, which a text field keeps.
class MenuBarOtherWindowsTest : public MenuBarTest {
protected:
    MenuBarOtherWindowsTest()
    {
        shortcuts.AddShortcut(kTile, *KeyChord::Parse("T"));
        shortcuts.AddShortcut(kCascade, *KeyChord::Parse("Ctrl+A"));
        // The main window spans 50 to 450 across, the palette 500 to 700 and the unowned window
        // 750 to 950, so none covers another.
        palette_ = MakeWindow(window_, 500);
        unowned_ = MakeWindow(nullptr, 750);
        paletteRoot->AddChild(paletteField);
        paletteField->SetBounds({0, 0, 200, 100});
        paletteHost_ = std::make_unique<UI_WindowHost>(palette_, paletteRoot);
        unownedHost_ = std::make_unique<UI_WindowHost>(unowned_, unownedRoot);
        Pump();
    }
    ~MenuBarOtherWindowsTest() override
    {
        // The hosts go before their windows. All this runs before the base destructor, so the
        // palette is gone before its owner and both windows before their class is unregistered.
        paletteHost_.reset();
        unownedHost_.reset();
        DestroyWindow(palette_);
        DestroyWindow(unowned_);
    }

    // Needs the window class that the base fixture registers. A null owner gives a window that
    // belongs to no other.
    static HWND MakeWindow(HWND owner, int x)
    {
        HWND window =
            CreateWindowExW(WS_EX_TOOLWINDOW, kClass, u"", WS_POPUP, x, 50, 200, 200, owner, nullptr, nullptr, nullptr);
        ShowWindow(window, SW_SHOW);
        return window;
    }

    HWND palette_ = nullptr;
    HWND unowned_ = nullptr;
    IntrusivePtr<UI_RootNode> paletteRoot = MakeRef<UI_RootNode>();
    IntrusivePtr<UI_RootNode> unownedRoot = MakeRef<UI_RootNode>();
    IntrusivePtr<TextLikeField> paletteField = MakeRef<TextLikeField>(log);
    std::unique_ptr<UI_WindowHost> paletteHost_;
    std::unique_ptr<UI_WindowHost> unownedHost_;
};

TEST_F(MenuBarOtherWindowsTest, ThePalettesOfTheFrameTakeItsShortcutsAndAccessKeysAndTheirFieldsTheirTyping)
{
    struct Case {
        const char* name;
        // False gives the keyboard to the unowned window instead.
        bool toPalette;
        bool fieldFocused;
        // A modal dialog disables its owner, so disabling the frame is enough to imitate one.
        bool frameDisabled;
        std::vector<int> performed;
        std::vector<std::string> typed;
        bool menuOpens;
    };
    // Each case gets Ctrl+S, F7, Ctrl+A and a plain t. A focused field keeps the last two, so only
    // Save and Rulers run; without it they become Cascade and Tile. With the frame disabled no
    // shortcut runs, yet the palette's field still gets its keys. From the unowned window nothing
    // arrives at all.
    const std::vector<Case> cases{
        {"the palette's field has the keyboard",
         true,
         true,
         false,
         {int(kSave), int(kRulers)},
         {"selected all", "typed t"},
         true},
        {"the palette has it, no field",
         true,
         false,
         false,
         {int(kSave), int(kRulers), int(kCascade), int(kTile)},
         {},
         true},
        {"a modal dialog is over the frame", true, true, true, {}, {"selected all", "typed t"}, false},
        {"a window that the frame does not own", false, false, false, {}, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        performed.clear();
        log.clear();
        EnableWindow(window_, test.frameDisabled ? FALSE : TRUE);
        SetFocus(test.toPalette ? palette_ : unowned_);
        paletteRoot->SetFocusedNode(test.fieldFocused ? paletteField.get() : nullptr, FocusReason::kProgram);
        Pump();
        Press("Ctrl+S");
        Press("F7");
        Press("Ctrl+A");
        Type(u"t");
        EXPECT_EQ(performed, test.performed);
        EXPECT_EQ(log, test.typed);
        Press("Alt+F");
        EXPECT_EQ(!OpenMenus().empty(), test.menuOpens);
        // The first Escape closes the menu and the second leaves the bar, so the next case starts
        // with the bar at rest. In the cases where no menu opens, neither is pressed.
        if (bar->GetOpenMenu())
            Press("Escape");
        if (bar->IsActive())
            Press("Escape");
        EXPECT_FALSE(bar->IsActive());
    }
    EnableWindow(window_, TRUE);
}

/// Waits, as the tasks that start services do, while a menu holds the user, and then does its work once.
class WaitingForTheUser final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t flags, const IdleInterruption&) override
    {
        seen.push_back(flags);
        // While a menu is up the task asks to be run again at the next flag change; otherwise it
        // is finished.
        return flags & IIdleTaskManager::kMenuUp ? kOnFlagChange : kEndOfTime;
    }
    const char* TaskName() const override { return "WaitingForTheUser"; }

    /// The flags of each run.
    std::vector<uint32_t> seen;
};

constexpr auto kWaitingBoss = IdFromName<ClassID>("WaitingForTheUserBoss");
const BossClass kWaiting{kWaitingBoss, {Implementation<WaitingForTheUser>()}};

TEST_F(MenuBarTest, WhileAMenuIsOpenTheTasksThatWaitForTheUserHoldBack)
{
    // The fixture has no session of its own, and the idle manager is looked up in one.
    ExecutionContext context;
    const auto idle = FromSession<IIdleTaskManager>();
    ASSERT_TRUE(idle);
    const auto menuUp = [&] { return (idle->GetFlags() & IIdleTaskManager::kMenuUp) != 0; };
    menus.AddMenuItem(kTile, "Context", 1);
    const auto waiting = CreateObject<WaitingForTheUser>(kWaitingBoss);
    // Needs a menu to be open already. The task is due at once, runs in this round and must see
    // the menu's flag and no other; clearing the list allows the same task to be used for each
    // kind of menu.
    const auto expectHeldThenRun = [&] {
        waiting->seen.clear();
        waiting->InstallTask(0);
        idle->RunIdleTasks();
        EXPECT_EQ(waiting->seen, std::vector<uint32_t>{IIdleTaskManager::kMenuUp}) << "held back";
    };
    // Until then it may look again, as when one menu gives way to another, but it always finds a menu up.
    const auto expectRunOnceClosed = [&] {
        EXPECT_FALSE(menuUp());
        idle->RunIdleTasks();
        ASSERT_GE(waiting->seen.size(), 2u);
        EXPECT_EQ(waiting->seen.back(), 0u) << "run once closed";
        // Every run but the last saw a menu. The shortest list is the flag followed by 0: two
        // runs, one of them with the flag.
        EXPECT_EQ(std::ranges::count(waiting->seen, IIdleTaskManager::kMenuUp), int(waiting->seen.size()) - 1);
    };

    {
        SCOPED_TRACE("a menu of the bar");
        ClickAt(Centre(bar->GetTitleBounds(0)));
        ASSERT_TRUE(bar->GetOpenMenu());
        EXPECT_TRUE(menuUp());
        expectHeldThenRun();
        // Along the bar one menu gives way to the next, and a menu stays up.
        hands_.MoveMouse(OnScreen(Centre(bar->GetTitleBounds(1))));
        Pump();
        ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@-1"));
        EXPECT_TRUE(menuUp());
        // An extra round while one menu has replaced another. It may run the task again, but the
        // task must still find the flag set.
        idle->RunIdleTasks();
        ClickAt({390, 290});
        ASSERT_THAT(OpenMenus(), ElementsAre());
        expectRunOnceClosed();
    }
    for (const bool atPointer : {false, true}) {
        SCOPED_TRACE(atPointer ? "a context menu" : "a pop-up menu");
        auto menu = atPointer ? PopupMenuNode::OpenAtPointer(*root, menus, "Context", {200, 150}, {})
                              : PopupMenuNode::Open(*root, menus, "Context", {200, 150}, {});
        ASSERT_TRUE(menu);
        Pump();
        EXPECT_TRUE(menuUp());
        expectHeldThenRun();
        Press("Escape");
        EXPECT_FALSE(menu->IsOpen());
        expectRunOnceClosed();
    }
}

class MenuOverChildWindowTest : public MenuBarTest {
protected:
    MenuOverChildWindowTest()
    {
        // Covers the main window from 30 pixels down, so that the menus hanging from the bar open
        // over it.
        child_ =
            CreateWindowExW(0, kClass, u"", WS_CHILD | WS_VISIBLE, 0, 30, 400, 270, window_, nullptr, nullptr, nullptr);
        panelRoot->AddChild(panel);
        childHost_ = std::make_unique<UI_WindowHost>(child_, panelRoot);
        Pump();
        panel->SetBounds(panelRoot->GetLocalBounds());
        Pump();
    }
    // The child's host goes first; the child window itself goes with the main window that the base
    // destructor destroys.
    ~MenuOverChildWindowTest() override { childHost_.reset(); }

    /// Where the menu's own window stands on the screen.
    static RECT WindowOf(const PopupMenuNode& menu)
    {
        RECT rect{};
        // Goes by the host of the menu's own root, so the rectangle is that of the menu's window,
        // in screen coordinates.
        GetWindowRect(UI_WindowHost::FromRoot(*menu.GetRootNode())->GetWindow(), &rect);
        return rect;
    }
    RECT MenuRect() const { return WindowOf(*bar->GetOpenMenu()); }
    /// The work area of the screen that the frame is on.
    RECT WorkArea() const
    {
        MONITORINFO monitor{};
        // With this flag the nearest monitor is given even when the window lies off every screen.
        EXPECT_TRUE(GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor));
        return monitor.rcWork;
    }

    HWND child_ = nullptr;
    IntrusivePtr<UI_RootNode> panelRoot = MakeRef<UI_RootNode>();
    IntrusivePtr<Panel> panel = MakeRef<Panel>(log);
    std::unique_ptr<UI_WindowHost> childHost_;
};

TEST_F(MenuOverChildWindowTest, AChildWindowUnderTheMenuNeitherCoversItNorTakesItsClicks)
{
    ClickAt(Centre(bar->GetTitleBounds(1)));
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@-1"));
    const PopupMenuNode& menu = *bar->GetOpenMenu();
    const PointF belowRows = InWindow(menu, {6, menu.GetBounds().height - 2});
    ASSERT_GT(belowRows.y, 30) << "over the child window";
    EXPECT_EQ(ColorAt(belowRows), Hex(theme::ColorRole::kFill));

    ClickAt(RowOf(menu, 0));
    EXPECT_THAT(performed, ElementsAre(int(kRulers)));
    EXPECT_THAT(log, ElementsAre());
    // The child window has painted its red again where the menu stood.
    EXPECT_EQ(ColorAt(belowRows), 0xFF0000U) << "nothing is left behind";
}

TEST_F(MenuOverChildWindowTest, APressOnTheChildWindowClosesTheMenuAndGoesNoFurther)
{
    ClickAt(Centre(bar->GetTitleBounds(0)));
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&File@-1"));
    // The point is on the red panel and outside the File menu. The first press only closes the
    // menu, and the same press repeated then reaches the panel.
    ClickAt({300, 250});
    EXPECT_THAT(OpenMenus(), ElementsAre());
    EXPECT_FALSE(bar->IsActive());
    EXPECT_THAT(log, ElementsAre());
    ClickAt({300, 250});
    EXPECT_THAT(log, ElementsAre("press panel"));
}

TEST_F(MenuOverChildWindowTest, AMenuReachesPastTheFramesEdgeButStaysOnTheScreen)
{
    // A frame only 40 pixels high cannot hold the menu, so its bottom edge has to come out below
    // the frame's.
    SetWindowPos(window_, nullptr, 50, 50, 400, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    ClickAt(Centre(bar->GetTitleBounds(1)));
    RECT frame{};
    GetWindowRect(window_, &frame);
    EXPECT_GT(MenuRect().bottom, frame.bottom);
    Press("Escape");
    Press("Escape");

    const RECT work = WorkArea();
    // Only 120 by 60 pixels of the frame remain on the screen, so the menu and its sub-menu have
    // to be moved to fit.
    SetWindowPos(window_, nullptr, work.right - 120, work.bottom - 60, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    ClickAt(Centre(bar->GetTitleBounds(1)));
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@-1"));
    const RECT rect = MenuRect();
    EXPECT_GE(rect.left, work.left);
    EXPECT_GE(rect.top, work.top);
    EXPECT_LE(rect.right, work.right);
    EXPECT_LE(rect.bottom, work.bottom);
    Press("Down");
    Press("Down");
    Press("Right");
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@0"));
    const RECT submenu = WindowOf(*bar->GetOpenMenu()->GetSubmenu());
    EXPECT_LE(submenu.right, work.right);
    EXPECT_LE(submenu.bottom, work.bottom);
    ClickAt(RowOf(*bar->GetOpenMenu()->GetSubmenu(), 1));
    EXPECT_THAT(performed, ElementsAre(int(kCascade))) << "the sub-menu, moved onto the screen, takes its click";
}

TEST_F(MenuOverChildWindowTest, AtTheScreensEdgesSubmenusAndContextMenusOpenToTheSideThatHasRoom)
{
    const RECT work = WorkArea();
    // The Window menu is moved in from the screen's edge, and its sub-menu, longer than the room below its row, has no
    // room on its right.
    menus.AddMenuItem(kRulers, "Main:&Window:&Arrange", 3);
    // With these the sub-menu has five rows: Tile, Cascade, Rulers, Open and Save.
    menus.AddMenuItem(kOpen, "Main:&Window:&Arrange", 4);
    menus.AddMenuItem(kSave, "Main:&Window:&Arrange", 5);
    bar->Refresh();
    SetWindowPos(window_, nullptr, work.right - 120, work.bottom - 60, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    const RectF title = bar->GetTitleBounds(1);
    ClickAt(Centre(title));
    Press("Down");
    Press("Down");
    Press("Right");
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@0"));
    const PopupMenuNode& menu = *bar->GetOpenMenu();
    const RECT own = WindowOf(menu);
    const RECT beside = WindowOf(*menu.GetSubmenu());
    EXPECT_LE(own.bottom, OnScreen({0, title.y}).y + 1) << "the menu opens above its title, not over it";
    EXPECT_LT(beside.left, own.left) << "on the left of its menu, not moved in over it";
    // The sub-menu may overlap its menu a little, by less than a quarter of the menu's width.
    EXPECT_LT(beside.right, own.left + (own.right - own.left) / 4);
    EXPECT_GE(beside.left, work.left);
    const RectF arrange = menu.RowBounds(2);
    // InWindow gives a height within the main window; adding the screen height of that window's
    // origin makes it comparable with the sub-menu's rectangle. One row's height of difference is
    // allowed.
    EXPECT_NEAR(float(beside.bottom), InWindow(menu, {0, arrange.Bottom()}).y + OnScreen({}).y,
                PopupMenuNode::RowHeight())
        << "short of room below, it ends level with its row";
    EXPECT_LE(beside.bottom, work.bottom);
    ClickAt(RowOf(*menu.GetSubmenu(), 1));
    EXPECT_THAT(performed, ElementsAre(int(kCascade)));

    // A menu below a button near the bottom opens upwards from the point it was asked at, its left edge there.
    menus.AddMenuItem(kTile, "Context", 1);
    menus.AddMenuItem(kCascade, "Context", 2);
    // The frame starts 60 pixels above the bottom of the work area, so a point 50 down leaves at
    // most 10 pixels below it, too little for two rows.
    const PointF at{20, 50};
    auto popup = PopupMenuNode::Open(*root, menus, "Context", at, {});
    ASSERT_TRUE(popup);
    Pump();
    const RECT below = WindowOf(*popup);
    EXPECT_EQ(below.bottom, OnScreen(at).y);
    EXPECT_EQ(below.left, OnScreen(at).x);
    popup->Close();

    // A context menu with no room on the pointer's right opens on its left, and above it, the pointer at its corner.
    const PointF nearEdge{100, 50};
    popup = PopupMenuNode::OpenAtPointer(*root, menus, "Context", nearEdge, {});
    ASSERT_TRUE(popup);
    Pump();
    const RECT context = WindowOf(*popup);
    // Confirms that there really is too little room, as at most 20 pixels are left to the right of
    // the point.
    ASSERT_GT(context.right - context.left, work.right - OnScreen(nearEdge).x) << "wider than the room on the right";
    EXPECT_EQ(context.right, OnScreen(nearEdge).x);
    EXPECT_EQ(context.bottom, OnScreen(nearEdge).y);
    popup->Close();
    // With room on its right and below it, it opens there.
    SetWindowPos(window_, nullptr, work.left + 20, work.top + 20, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    popup = PopupMenuNode::OpenAtPointer(*root, menus, "Context", at, {});
    ASSERT_TRUE(popup);
    Pump();
    const RECT roomy = WindowOf(*popup);
    // Now the menu's top left corner is at the point, where in the cramped case it was the bottom
    // right one.
    EXPECT_EQ(roomy.left, OnScreen(at).x);
    EXPECT_EQ(roomy.top, OnScreen(at).y);
    popup->Close();
}

TEST_F(MenuOverChildWindowTest, AMenuThatMustNotCoverARectangleOpensBelowItOrWithoutRoomAboveIt)
{
    const RECT work = WorkArea();
    menus.AddMenuItem(kTile, "Context", 1);
    menus.AddMenuItem(kCascade, "Context", 2);
    // Spans 20 to 36 across and 30 to 50 down, so the first point asked for, 24 by 35, lies inside
    // it.
    const RectF button{20, 30, 16, 20};

    // Asked for on the rectangle, as for a click in a palette's tab strip: it starts below the rectangle.
    SetWindowPos(window_, nullptr, work.left + 20, work.top + 20, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    auto popup = PopupMenuNode::OpenAvoiding(*root, menus, "Context", {24, 35}, button, {});
    ASSERT_TRUE(popup);
    Pump();
    // The menu is pushed down from 35 to the rectangle's lower edge at 50, while its left edge
    // stays at the 24 asked for.
    EXPECT_EQ(WindowOf(*popup).top, OnScreen({0, button.Bottom()}).y);
    EXPECT_EQ(WindowOf(*popup).left, OnScreen({24, 0}).x);
    popup->Close();

    // Below a button near the screen's bottom there is no room: the menu ends above the button, not over it.
    SetWindowPos(window_, nullptr, work.left + 20, work.bottom - 60, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    popup = PopupMenuNode::OpenAvoiding(*root, menus, "Context", {button.x, button.Bottom()}, button, {});
    ASSERT_TRUE(popup);
    Pump();
    // The menu ends at 30, the rectangle's upper edge. Ending at the point asked for, at 50, would
    // have covered the rectangle.
    EXPECT_EQ(WindowOf(*popup).bottom, OnScreen({0, button.y}).y);
    EXPECT_EQ(WindowOf(*popup).left, OnScreen({button.x, 0}).x);
    popup->Close();
}

TEST_F(MenuOverChildWindowTest, MovingTheFrameClosesItsMenus)
{
    ClickAt(Centre(bar->GetTitleBounds(1)));
    Press("Down");
    Press("Down");
    Press("Right");
    ASSERT_THAT(OpenMenus(), ElementsAre("Main:&Window@2", "Main:&Window:&Arrange@0"));
    // Same size, 30 pixels further right and down: the move alone has to close both menus and put
    // the bar at rest.
    SetWindowPos(window_, nullptr, 80, 80, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    EXPECT_THAT(OpenMenus(), ElementsAre());
    EXPECT_FALSE(bar->IsActive());
    // ColorAt works out the screen position anew, so this looks at the panel where it stands after
    // the move.
    EXPECT_EQ(ColorAt({300, 250}), 0xFF0000U) << "nothing is left behind";
}

} // namespace
