/*
 * Shows a menu and its sub-menus as a chain of nodes, and turns pointer and keyboard input into a
 * choice or an exit. The open functions work out a placement and meet in OpenWith, which fetches
 * the items, shows the menu and then installs the input filters on this first menu alone. Each
 * sub-menu is held by the menu that opened it; keys are handed down to the deepest menu, pointer
 * events to the sub-menu in front. Whatever ends the chain goes through End, which closes from the
 * top and then calls the exit handler. Grace timers are shared through one static map, so a menu
 * must leave it before it is destroyed.
 */
#include "hostlib/menus/PopupMenuNode.h"

#include "hostlib/idle/IdleFlagHold.h"
#include "hostlib/menus/MenuColors.h"
#include "hostlib/menus/MenuTitle.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_PopupWindow.h"
#include "platform/windows/messages/Messages.h"

#include <algorithm>
#include <map>

using namespace lumoui;
using namespace lumoui::ui;
using lumoui::theme::ColorRole;
using lumoui::theme::CurrentTheme;
using lumoui::theme::FontRole;

namespace {

using Kind = ShownMenuItem::Kind;

float Grid()
{
    return CurrentTheme().GetMetrics().grid;
}

const lumoui::scrivet::Font& MenuFont()
{
    return CurrentTheme().FontFor(FontRole::kBody);
}

// Measures in the font that UI_DrawContent draws with; the widths from MeasureSize hold only while
// the two agree.
float TextWidth(std::u16string_view text)
{
    return lumoui::scrivet::TextLayout::Cached(text, MenuFont())->GetSize().width;
}

/// Room for the check mark on the left and the arrow of a sub-menu on the right.
float MarkWidth()
{
    return Grid() * 5;
}

/// The menus whose grace timers run, by timer.
std::map<UINT_PTR, PopupMenuNode*>& GraceTimers()
{
    // The pointers are plain and keep no menu alive, so CancelPointAtLater has to erase a menu's
    // entry before the menu goes.
    static std::map<UINT_PTR, PopupMenuNode*> timers;
    return timers;
}

/// Which side of the line from `a` to `b` the point lies on: the sign of their cross product.
float Side(PointF point, PointF a, PointF b)
{
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

// Accepts either winding, since a sub-menu on the left gives the corners the opposite order to one
// on the right. A point on an edge has a zero there and counts as inside.
bool IsInTriangle(PointF point, PointF a, PointF b, PointF c)
{
    const float ab = Side(point, a, b);
    const float bc = Side(point, b, c);
    const float ca = Side(point, c, a);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

} // namespace

float PopupMenuNode::RowHeight()
{
    return CurrentTheme().GetMetrics().controlHeight;
}

// The parent is a plain pointer, null for the first menu: the parent already holds this menu
// through submenu_, and counted pointers both ways would keep both alive.
PopupMenuNode::PopupMenuNode(MenuManager& menus, std::string path, std::vector<ShownMenuItem> items,
                             PopupMenuNode* parentMenu)
    : menus_(menus)
    , path_(std::move(path))
    , items_(std::move(items))
    , parentMenu_(parentMenu)
{
    SetNodeId("menu:" + path_);
}

PopupMenuNode::~PopupMenuNode()
{
    // Comes first, as the timer map would otherwise keep a pointer to a destroyed menu.
    CancelPointAtLater();
    window_.reset();
    // Still set only if Close has not run. The manager may be null at this point, so it is tested
    // before use.
    if (filtering_) {
        if (auto* manager = UI_NodeManager::Get(false)) {
            manager->RemoveMouseEventFilterNode(this);
            manager->RemoveKeyboardEventFilterNode(this, true);
        }
    }
}

IntrusivePtr<PopupMenuNode> PopupMenuNode::Open(UI_RootNode& root, MenuManager& menus, const std::string& path,
                                                PointF at, ExitHandler onExit, UI_Node* owner, float anchorHeight)
{
    // For a button 30 high with `at.y` 130, the menu starts at 130, or ends at 100 when there is
    // no room below.
    return OpenWith(root, menus, path, {.at = at, .endAboveAt = at.y - anchorHeight}, std::move(onExit), owner);
}

IntrusivePtr<PopupMenuNode> PopupMenuNode::OpenAvoiding(UI_RootNode& root, MenuManager& menus, const std::string& path,
                                                        PointF at, const RectF& avoid, ExitHandler onExit)
{
    // The rectangle matters only if `at` lies within its width. With `avoid` from y 100 to 130,
    // `at.y` 110 starts the menu at 130 and 150 leaves it at 150, both ending at 100 if opened
    // upwards; `at.y` 90 keeps 90 for both.
    const bool across = avoid.width > 0 && avoid.height > 0 && at.x >= avoid.x && at.x < avoid.Right();
    Placement placement{.at = at, .endAboveAt = at.y};
    if (across && at.y >= avoid.y && at.y < avoid.Bottom())
        placement.at.y = avoid.Bottom();
    if (across && at.y >= avoid.y)
        placement.endAboveAt = avoid.y;
    return OpenWith(root, menus, path, placement, std::move(onExit), nullptr);
}

IntrusivePtr<PopupMenuNode> PopupMenuNode::OpenAtPointer(UI_RootNode& root, MenuManager& menus, const std::string& path,
                                                         PointF at, ExitHandler onExit)
{
    // Giving both edges as the pointer's own position makes the menu flip about that point.
    // Sub-menus read leavesSideways_ from the top menu, so setting it here covers the chain.
    auto menu =
        OpenWith(root, menus, path, {.at = at, .endLeftAt = at.x, .endAboveAt = at.y}, std::move(onExit), nullptr);
    if (menu)
        menu->leavesSideways_ = false;
    return menu;
}

IntrusivePtr<PopupMenuNode> PopupMenuNode::OpenWith(UI_RootNode& root, MenuManager& menus, const std::string& path,
                                                    const Placement& placement, ExitHandler onExit, UI_Node* owner)
{
    // The items are fetched before anything is built: an empty menu gives null, installs no
    // filters and does not call `onExit`.
    auto items = menus.ShowMenu(path);
    if (items.empty())
        return nullptr;
    // This reference must exist before Show, which hands the node to a window or to the root.
    IntrusivePtr<PopupMenuNode> menu(new PopupMenuNode(menus, path, std::move(items), nullptr));
    menu->onExit_ = std::move(onExit);
    menu->owner_ = owner;
    menu->Show(root, placement);
    auto* manager = UI_NodeManager::Get(true);
    // Sub-menus get no filters of their own. This one sees their input too, and IsInChain and
    // Deepest reach them from here.
    manager->AddMouseEventFilterNode(menu.get(), true);
    manager->AddKeyboardEventFilterNode(menu.get(), true);
    menu->filtering_ = true;
    menu->menuUp_ = std::make_unique<IdleFlagHold>(IIdleTaskManager::kMenuUp);
    return menu;
}

// MeasureSize, RowBounds and through it IndexAt rely on this one height, so what is drawn and what
// is hit stay in step.
float PopupMenuNode::HeightOf(const ShownMenuItem& item) const
{
    return item.kind == Kind::kSeparator ? Grid() * 2 : RowHeight();
}

SizeF PopupMenuNode::MeasureSize() const
{
    float titles = 0;
    float shortcuts = 0;
    float height = Grid();
    for (const auto& item : items_) {
        // The widest title and the widest shortcut may come from different items; adding both
        // keeps the columns apart on every row. With a grid of 4, a title of 80.3 and a shortcut
        // of 30 give 40 + 80.3 + 54, rounded up to 175.
        titles = std::max(titles, TextWidth(menutitle::Show(item.title).text));
        if (!item.shortcut.empty())
            shortcuts = std::max(shortcuts, TextWidth(lumocore::ToUTF16(item.shortcut)) + Grid() * 6);
        height += HeightOf(item);
    }
    height += Grid();
    return {std::ceil(MarkWidth() * 2 + titles + shortcuts), height};
}

RectF PopupMenuNode::Fit(const Placement& placement, SizeF size, const RectF& room)
{
    PointF corner = placement.at;
    // In a room ending at 1000, a menu 200 wide at 900 goes to 700 if endLeftAt is 900; without
    // endLeftAt the clamp below moves it to 800.
    if (placement.endLeftAt && corner.x + size.width > room.Right())
        corner.x = *placement.endLeftAt - size.width;
    // Flips on height alone: a menu 200 high at 700 in a room ending at 800, with endAboveAt 680,
    // starts at 480.
    if (corner.y + size.height > room.Bottom())
        corner.y = placement.endAboveAt - size.height;
    // Kept inside the room whichever way it opens: moved left and up, never off its top left.
    const float x = std::max(room.x, std::min(corner.x, room.Right() - size.width));
    // The outer max wins, so a menu taller than the room keeps its top in view and runs out at the
    // foot.
    const float y = std::max(room.y, std::min(corner.y, room.Bottom() - size.height));
    return {x, y, size.width, size.height};
}

void PopupMenuNode::Show(UI_RootNode& root, const Placement& placement)
{
    const SizeF size = MeasureSize();
    // Without a screen, or with an empty work area, the menu falls through to being a child of the
    // root.
    if (const auto screen = UI_PopupWindow::ScreenOf(root); screen && !screen->room.IsEmpty()) {
        const PointF origin = screen->origin;
        const auto moved = [&origin](PointF point) { return PointF{point.x + origin.x, point.y + origin.y}; };
        // The placement comes in the root's coordinates and `room` is the screen's, so both corner
        // and edges are shifted by the origin before fitting.
        Placement onScreen{.at = moved(placement.at), .endAboveAt = placement.endAboveAt + origin.y};
        if (placement.endLeftAt)
            onScreen.endLeftAt = *placement.endLeftAt + origin.x;
        window_ = std::make_unique<UI_PopupWindow>(screen->window, IntrusivePtr<UI_Node>(this),
                                                   Fit(onScreen, size, screen->room), screen->scale,
                                                   [this] { End(Exit::kOutside); });
        // If no window came of it, window_ has to be null again, because UI_DoPreKeyboardEvent
        // takes a set window_ to mean that the menu has one.
        if (window_->GetWindow())
            return;
        window_.reset();
    }
    SetBounds(Fit(placement, size, root.GetLocalBounds()));
    root.AddChild(this);
}

// Adds up the rows above, starting below the top padding that MeasureSize allows. With a grid of 4
// and rows of 24, the row after one item and a separator starts at 4 + 24 + 8 = 36. The index must
// be valid.
RectF PopupMenuNode::RowBounds(int index) const
{
    float y = Grid();
    for (int i = 0; i < index; ++i)
        y += HeightOf(items_[std::size_t(i)]);
    return {0, y, GetBounds().width, HeightOf(items_[std::size_t(index)])};
}

// Gives -1 on the padding at top and bottom, but does return separators; callers rely on
// CanHighlight to refuse those.
int PopupMenuNode::IndexAt(PointF local) const
{
    for (int i = 0; i < int(items_.size()); ++i)
        if (RowBounds(i).Contains(local))
            return i;
    return -1;
}

// Disabled items pass, so they can be highlighted and reached by key; it is Activate that declines
// to perform them.
bool PopupMenuNode::CanHighlight(int index) const
{
    return index >= 0 && index < int(items_.size()) && items_[std::size_t(index)].kind != Kind::kSeparator;
}

// An index that cannot be highlighted clears the highlight. An open sub-menu is left as it is;
// PointAt brings it into line.
void PopupMenuNode::Highlight(int index)
{
    if (!CanHighlight(index))
        index = -1;
    if (index == highlighted_)
        return;
    highlighted_ = index;
    Invalidate();
}

void PopupMenuNode::HighlightNext(bool forward)
{
    const int count = int(items_.size());
    int index = highlighted_;
    // Takes at most one turn round, so a menu of separators alone ends with the highlight
    // unchanged, and an empty one never reaches the modulo. With nothing highlighted (-1), forward
    // starts at 0 and backward at the last item.
    for (int step = 0; step < count; ++step) {
        index = forward ? (index + 1) % count : (index <= 0 ? count - 1 : index - 1);
        if (CanHighlight(index))
            return Highlight(index);
    }
}

PopupMenuNode& PopupMenuNode::Deepest()
{
    return submenu_ ? submenu_->Deepest() : *this;
}

PopupMenuNode& PopupMenuNode::Top()
{
    return parentMenu_ ? parentMenu_->Top() : *this;
}

bool PopupMenuNode::IsInChain(const UI_Node& node) const
{
    // Sub-menus sit in the root or in windows of their own, not beneath the menu that opened them,
    // so each has to be asked in turn.
    for (const PopupMenuNode* menu = this; menu; menu = menu->submenu_.get())
        if (menu->IsAncestorOf(node))
            return true;
    return false;
}

// The first match wins where two titles share a key. Both sides are put in upper case, so "s"
// finds "&Save".
int PopupMenuNode::IndexOfAccessKey(char16_t key) const
{
    for (int i = 0; i < int(items_.size()); ++i)
        if (CanHighlight(i) && menutitle::AccessKeyOf(items_[std::size_t(i)].title) == menutitle::UpperCase(key))
            return i;
    return -1;
}

bool PopupMenuNode::OpenSubmenu(bool highlightFirst)
{
    if (!CanHighlight(highlighted_) || items_[std::size_t(highlighted_)].kind != Kind::kSubmenu)
        return false;
    const std::string& path = items_[std::size_t(highlighted_)].submenu;
    // The sub-menu is already open and stays as it is, its highlight included, so moving along its
    // row does not rebuild it.
    if (submenu_ && submenu_->path_ == path)
        return true;
    CloseSubmenu();
    auto* root = GetRootNode();
    auto items = menus_.ShowMenu(path);
    if (!root || items.empty())
        return false;
    // Passing `this` as parent is what lets Top, the left arrow and the pointer code find the way
    // back up.
    submenu_ = IntrusivePtr<PopupMenuNode>(new PopupMenuNode(menus_, path, std::move(items), this));
    const RectF row = RowBounds(highlighted_);
    const RectF bounds = GetBounds();
    // Beside the row on the right, its first row level with it; short of room, on the menu's left, or ending level
    // with the row's foot.
    submenu_->Show(*root, {.at = {bounds.Right() - Grid(), bounds.y + row.y - Grid()},
                           .endLeftAt = bounds.x + Grid(),
                           .endAboveAt = bounds.y + row.Bottom() + Grid()});
    if (highlightFirst)
        submenu_->HighlightNext(true);
    return true;
}

void PopupMenuNode::CloseSubmenu()
{
    if (!submenu_)
        return;
    // submenu_ holds its reference until Close has finished, so the sub-menu is not destroyed
    // halfway through.
    submenu_->Close();
    submenu_ = nullptr;
}

// Can be called again without harm, as each step tests or resets its own state. Sub-menus go
// first, while their parent is still in place. The caller must hold a reference, since leaving the
// parent may release the last other one.
void PopupMenuNode::Close()
{
    CancelPointAtLater();
    CloseSubmenu();
    if (filtering_) {
        auto* manager = UI_NodeManager::Get(true);
        manager->RemoveMouseEventFilterNode(this);
        manager->RemoveKeyboardEventFilterNode(this, true);
        filtering_ = false;
    }
    window_.reset();
    menuUp_.reset();
    if (GetParent())
        RemoveFromParent();
}

void PopupMenuNode::End(Exit exit)
{
    PopupMenuNode& top = Top();
    // Kept alive while it closes: the root may hold the last reference.
    const IntrusivePtr<PopupMenuNode> keep(&top);
    // The handler runs last, when filters and the idle hold are released, so a menu that it opens
    // is untouched by this closing. `keep` holds the top menu alone: a sub-menu that called End
    // may be destroyed when it returns, and must not use its members afterwards.
    const ExitHandler onExit = top.onExit_;
    top.Close();
    if (onExit)
        onExit(exit);
}

void PopupMenuNode::Activate(int index)
{
    if (!CanHighlight(index))
        return;
    // A row still waiting on the timer would otherwise take the highlight back after the click or
    // key.
    CancelPointAtLater();
    Highlight(index);
    // A copy, as End may destroy this menu and its items before Choose uses the item. The same
    // goes for taking `menus` into a local.
    const ShownMenuItem item = items_[std::size_t(index)];
    if (item.kind == Kind::kSubmenu) {
        OpenSubmenu(true);
        return;
    }
    if (!item.enabled)
        return;
    // The menus close before the action runs, so that what it opens comes in front of nothing stale.
    MenuManager& menus = menus_;
    End(Exit::kChosen);
    menus.Choose(item);
}

bool PopupMenuNode::HandleKey(const KeyboardEvent& event)
{
    // The keys take over from the pointer.
    for (PopupMenuNode* menu = this; menu; menu = menu->submenu_.get())
        menu->CancelPointAtLater();
    // The deepest menu is its own Deepest, so handing the key on happens once.
    PopupMenuNode& menu = Deepest();
    if (&menu != this)
        return menu.HandleKey(event);
    // The release of Alt is let through, while other releases are swallowed with their presses.
    if (event.type == KeyboardEvent::Type::kKeyUp)
        return event.key != keys::kAlt;
    if (event.type == KeyboardEvent::Type::kText) {
        // An access key is one UTF-16 unit, so longer text matches nothing; it is taken all the
        // same.
        if (event.text.size() == 1)
            if (const int index = IndexOfAccessKey(event.text[0]); index >= 0)
                Activate(index);
        return true;
    }
    switch (event.key) {
    case keys::kUp:
        HighlightNext(false);
        break;
    case keys::kDown:
        HighlightNext(true);
        break;
    case keys::kReturn:
    case keys::kSpace:
        // With nothing highlighted the index is -1, and Activate ignores it.
        Activate(highlighted_);
        break;
    case keys::kRight:
        // Right enters a sub-menu if the highlighted item has one; if not, it ends the whole
        // chain, even from deep within it.
        if (!OpenSubmenu(true) && Top().leavesSideways_)
            End(Exit::kRight);
        break;
    case keys::kLeft:
        // Closing through the parent may destroy this menu, so nothing after it touches a member.
        if (parentMenu_)
            parentMenu_->CloseSubmenu();
        else if (leavesSideways_)
            End(Exit::kLeft);
        break;
    case keys::kEscape:
        if (parentMenu_)
            parentMenu_->CloseSubmenu();
        else
            End(Exit::kCancelled);
        break;
    case keys::kAlt:
        End(Exit::kOutside);
        break;
    default:
        // Letters typed with Alt held come as keys alone.
        if ((event.modifiers & kAlt)
            && ((event.key >= '0' && event.key <= '9') || (event.key >= 'A' && event.key <= 'Z')))
            if (const int index = IndexOfAccessKey(char16_t(event.key)); index >= 0)
                Activate(index);
        break;
    }
    return true;
}

// Menus in windows of their own have separate roots, whose coordinates cannot be compared. Adding
// the window's origin makes them comparable: (5, 10) in a window at (300, 200) becomes (305, 210).
PointF PopupMenuNode::ToChain(PointF local) const
{
    PointF point = ConvertToRoot(local);
    if (const auto* root = GetRootNode())
        if (const auto screen = UI_PopupWindow::ScreenOf(*root))
            point = {point.x + screen->origin.x, point.y + screen->origin.y};
    return point;
}

RectF PopupMenuNode::ChainBounds() const
{
    const PointF topLeft = ToChain({0, 0});
    return {topLeft.x, topLeft.y, GetBounds().width, GetBounds().height};
}

// Looks one level down; UI_DoMouseMove and UI_DoMouseUp repeat the question in the sub-menu they
// pass the event to.
PopupMenuNode* PopupMenuNode::SubmenuAt(PointF point) const
{
    return submenu_ && submenu_->ChainBounds().Contains(point) ? submenu_.get() : nullptr;
}

bool PopupMenuNode::IsHeadingForSubmenu(PointF from, PointF to) const
{
    if (!submenu_ || from == to)
        return false;
    const RectF own = ChainBounds();
    const RectF target = submenu_->ChainBounds();
    // The sub-menu opens on the right, unless the screen's edge pushed it over to the left.
    const bool onTheRight = target.x + target.width / 2 >= own.x + own.width / 2;
    const float edge = onTheRight ? target.x : target.Right();
    // With a near edge at x 200 from y 40 to 240, a move from (100, 50) to (110, 60) is inside and
    // counts as heading there; a move straight down to (100, 60) is not.
    return IsInTriangle(to, from, {edge, target.y}, {edge, target.Bottom()});
}

MouseEvent PopupMenuNode::Relocated(const MouseEvent& event, PointF point) const
{
    MouseEvent relocated = event;
    // Undoes ToChain for this menu: the chain's point (305, 210) is (5, 10) in a menu whose corner
    // is at (300, 200).
    relocated.position = point - ToChain({0, 0});
    return relocated;
}

void PopupMenuNode::PointAt(int index)
{
    CancelPointAtLater();
    Highlight(index);
    // False also covers plain items and separators, so pointing at one closes the sub-menu of the
    // row left behind.
    if (!OpenSubmenu(false))
        CloseSubmenu();
}

void PopupMenuNode::PointAtLater(int index)
{
    // Starting afresh on each move makes the wait count from the last one, so a pointer that keeps
    // moving towards the sub-menu does not lose it.
    CancelPointAtLater();
    pointedLater_ = index;
    // A timer without a window passes its callback just the id, hence the map from id to menu. A
    // result of 0 means that no timer runs, and the row waits for the next move.
    graceTimer_ = SetTimer(nullptr, 0, kSubmenuGraceMilliseconds, &PopupMenuNode::OnGraceOver);
    if (graceTimer_)
        GraceTimers()[graceTimer_] = this;
}

void PopupMenuNode::CancelPointAtLater()
{
    pointedLater_ = -1;
    if (!graceTimer_)
        return;
    KillTimer(nullptr, graceTimer_);
    // Clears the member and the map entry together, so a set graceTimer_ has its entry in the map.
    GraceTimers().erase(std::exchange(graceTimer_, 0));
}

void PopupMenuNode::OnGraceOver(HWND, UINT, UINT_PTR timer, DWORD)
{
    // KillTimer does not withdraw a timer message already posted, so a call may come for a menu
    // that has left the map.
    const auto found = GraceTimers().find(timer);
    if (found == GraceTimers().end()) {
        KillTimer(nullptr, timer);
        return;
    }
    PopupMenuNode& menu = *found->second;
    const IntrusivePtr<PopupMenuNode> keep(&menu);
    // The index is passed by value before PointAt cancels the timer and resets pointedLater_. That
    // cancelling also keeps the repeating timer to a single firing.
    menu.PointAt(menu.pointedLater_);
}

bool PopupMenuNode::UI_DoMouseMove(UI_Node&, const MouseEvent& event)
{
    const PointF here = ToChain(event.position);
    if (PopupMenuNode* front = SubmenuAt(here))
        return front->UI_DoMouseMove(*front, front->Relocated(event, here));
    // On its way here the pointer crossed the rows of the menus above, which have done waiting for it.
    for (PopupMenuNode* above = parentMenu_; above; above = above->parentMenu_) {
        // A running timer above would close the sub-menu just reached. Forgetting the last
        // position means that on return the first row met takes over at once.
        above->CancelPointAtLater();
        above->lastPointer_.reset();
    }
    const std::optional<PointF> before = std::exchange(lastPointer_, here);
    const int index = IndexAt(event.position);
    // An event at an unchanged position must not restart the timer, or a resting pointer might
    // wait for ever. On the padding the highlight and sub-menu stay.
    if (index < 0 || (before && *before == here))
        return true;
    // The highlighted row is exempt: coming back to it cancels the wait for another row at once.
    if (index != highlighted_ && before && IsHeadingForSubmenu(*before, here)) {
        PointAtLater(index);
        return true;
    }
    PointAt(index);
    return true;
}

// Presses are taken without effect. The choice falls on release, on whichever row the pointer is
// over then, so pressing, dragging and releasing chooses as well.
bool PopupMenuNode::UI_DoMouseDown(UI_Node&, const MouseEvent&)
{
    return true;
}

bool PopupMenuNode::UI_DoMouseUp(UI_Node&, const MouseEvent& event)
{
    const PointF here = ToChain(event.position);
    if (PopupMenuNode* front = SubmenuAt(here))
        return front->UI_DoMouseUp(*front, front->Relocated(event, here));
    const int index = IndexAt(event.position);
    if (index >= 0)
        Activate(index);
    return true;
}

bool PopupMenuNode::UI_DoPreMouseEvent(UI_Node& target, const MouseEvent& event)
{
    // A press in any window counts, a child window's under the menu among them: the menu is above them all.
    if (event.type != MouseEvent::Type::kPress || IsInChain(target))
        return false;
    // Lets the owner deal with presses on itself while the menu is open. An owner that has since
    // gone counts as none, and the press ends the menu.
    if (auto owner = owner_.lock(); owner && owner->IsAncestorOf(target))
        return false;
    End(Exit::kOutside);
    return true;
}

bool PopupMenuNode::UI_DoPreKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    // In a window of its own the menu never has the keyboard: the keys come to the window that opened it.
    if (!window_ && target.GetRootNode() != GetRootNode())
        return false;
    // The key may end the menu, which could release the last reference while HandleKey is still
    // running.
    const IntrusivePtr<PopupMenuNode> keep(this);
    return HandleKey(event);
}

void PopupMenuNode::UI_DrawContent(Scrivet& context)
{
    const auto& theme = CurrentTheme();
    const RectF bounds = GetLocalBounds();
    const float radius = theme.GetMetrics().cornerRadius;
    context.FillRect(bounds, theme.Color(ColorRole::kFill), radius);
    context.FrameRect(bounds, theme.Color(ColorRole::kOutline), radius);

    for (int i = 0; i < int(items_.size()); ++i) {
        const ShownMenuItem& item = items_[std::size_t(i)];
        const RectF row = RowBounds(i);
        if (item.kind == Kind::kSeparator) {
            context.DrawRule({row.x + Grid(), row.y + row.height / 2, row.width - Grid() * 2, 1},
                             theme.Color(ColorRole::kOutline));
            continue;
        }
        // The tint is painted under the highlight, and both under the text, so the order of these
        // calls matters.
        if (const auto tint = item.color ? menucolors::Tint(*item.color) : std::nullopt)
            context.FillRect({row.x + 2, row.y, row.width - 4, row.height}, *tint, radius);
        if (i == highlighted_)
            context.FillRect({row.x + 2, row.y, row.width - 4, row.height},
                             theme.Color(item.enabled ? ColorRole::kSelection : ColorRole::kHoverFill), radius);
        const auto color = theme.Color(item.enabled ? ColorRole::kText : ColorRole::kDisabledText);
        const auto shown = menutitle::Show(item.title);
        lumoui::scrivet::TextFormat format;
        if (shown.accessKey != std::u16string::npos) {
            // The index belongs to the shown text, from which the marks are gone, so it must be
            // used with shown.text and not with item.title.
            format.underlineStart = shown.accessKey;
            format.underlineLength = 1;
        }
        // Title and shortcut share this box, one from the left and one from the right; MeasureSize
        // made it wide enough for both.
        const RectF text{MarkWidth(), row.y, row.width - MarkWidth() * 2, row.height};
        context.DrawText(shown.text, text, MenuFont(), color, format);
        if (item.checked)
            context.DrawText(u"\u2713", {row.x, row.y, MarkWidth(), row.height}, MenuFont(), color,
                             {.alignment = lumoui::scrivet::TextAlignment::kCenter});
        if (!item.shortcut.empty())
            context.DrawText(lumocore::ToUTF16(item.shortcut), text, MenuFont(), color,
                             {.alignment = lumoui::scrivet::TextAlignment::kRight});
        if (item.kind == Kind::kSubmenu)
            context.DrawText(u"\u203A", {row.Right() - MarkWidth(), row.y, MarkWidth(), row.height}, MenuFont(), color,
                             {.alignment = lumoui::scrivet::TextAlignment::kCenter});
    }
}
