#include "hostlib/menus/MenuBarNode.h"

#include "hostlib/actions/KeyChord.h"
#include "hostlib/actions/ShortcutManager.h"
#include "hostlib/menus/MenuTitle.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cmath>

using namespace lumoui;
using namespace lumoui::ui;
using lumoui::theme::ColorRole;
using lumoui::theme::CurrentTheme;
using lumoui::theme::FontRole;

namespace {

const lumoui::scrivet::Font& BarFont()
{
    return CurrentTheme().FontFor(FontRole::kBody);
}

float Padding()
{
    return CurrentTheme().GetMetrics().padding;
}

bool IsModifierKey(int key)
{
    return key == keys::kShift || key == keys::kControl || key == keys::kAlt;
}

/// The top-level window that shows the node's tree, or null.
HWND TopLevelWindowOf(const UI_Node& node)
{
    const UI_RootNode* root = node.GetRootNode();
    const UI_WindowHost* host = root ? UI_WindowHost::FromRoot(*root) : nullptr;
    return host && host->GetWindow() ? GetAncestor(host->GetWindow(), GA_ROOT) : nullptr;
}

} // namespace

MenuBarNode::MenuBarNode(MenuManager& menus, ShortcutManager& shortcuts, std::string path)
    : menus_(menus)
    , shortcuts_(shortcuts)
    , path_(std::move(path))
{
    SetNodeId("menubar");
    UI_NodeManager::Get(true)->AddKeyboardEventFilterNode(this, false);
    UI_NodeManager::Get(true)->AddUnhandledKeyboardEventFunction(
        this, [this](UI_Node& target, const KeyboardEvent& event) { return OnUnhandledKey(target, event); });
    if (path_ == MenuManager::kMenuBar)
        locator_ = menus_.AddTitleLocator([this](std::u16string_view name) { return GetTitleOnScreen(name); });
}

MenuBarNode::~MenuBarNode()
{
    if (locator_)
        menus_.RemoveTitleLocator(locator_);
    if (auto* manager = UI_NodeManager::Get(false)) {
        manager->RemoveKeyboardEventFilterNode(this, false);
        manager->RemoveUnhandledKeyboardEventFunction(this);
    }
    if (open_)
        open_->Close();
}

float MenuBarNode::GetPreferredHeight() const
{
    return CurrentTheme().GetMetrics().controlHeight + CurrentTheme().GetMetrics().grid * 2;
}

void MenuBarNode::Refresh()
{
    titles_.clear();
    float x = Padding() / 2;
    const float height = GetBounds().height;
    for (auto& item : menus_.ShowMenu(path_)) {
        if (item.kind == ShownMenuItem::Kind::kSeparator)
            continue;
        const auto shown = menutitle::Show(item.title);
        const float width =
            std::ceil(lumoui::scrivet::TextLayout::Cached(shown.text, BarFont())->GetSize().width + Padding() * 2);
        titles_.push_back({std::move(item), {x, 0, width, height}});
        x += width;
    }
    if (highlighted_ >= int(titles_.size()))
        highlighted_ = -1;
    Invalidate();
}

RectF MenuBarNode::GetTitleBounds(int index) const
{
    if (index < 0 || index >= int(titles_.size()))
        return {};
    return titles_[std::size_t(index)].bounds;
}

std::optional<RECT> MenuBarNode::GetTitleOnScreen(std::u16string_view name) const
{
    const auto title = std::ranges::find_if(
        titles_, [name](const Title& shown) { return menutitle::Show(shown.item.title).text == name; });
    const auto* root = GetRootNode();
    const auto* host = root ? UI_WindowHost::FromRoot(*root) : nullptr;
    if (title == titles_.end() || !IsVisibleInTree() || !host || !host->GetWindow())
        return std::nullopt;
    POINT origin{0, 0};
    if (!ClientToScreen(host->GetWindow(), &origin))
        return std::nullopt;
    const PointF corner = ConvertToRoot({title->bounds.x, title->bounds.y});
    const RectF inRoot{corner.x, corner.y, title->bounds.width, title->bounds.height};
    const float scale = root->GetScale() > 0 ? root->GetScale() : 1.f;
    return RECT{origin.x + static_cast<LONG>(std::lround(inRoot.x * scale)),
                origin.y + static_cast<LONG>(std::lround(inRoot.y * scale)),
                origin.x + static_cast<LONG>(std::lround(inRoot.Right() * scale)),
                origin.y + static_cast<LONG>(std::lround(inRoot.Bottom() * scale))};
}

int MenuBarNode::IndexAt(PointF local) const
{
    for (int i = 0; i < int(titles_.size()); ++i)
        if (titles_[std::size_t(i)].bounds.Contains(local))
            return i;
    return -1;
}

int MenuBarNode::IndexOfAccessKey(int key) const
{
    // Only letter and digit keys have the numbers of their characters: F4 is 0x73, an 's'.
    const bool letterOrDigit = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    if (!letterOrDigit)
        return -1;
    for (int i = 0; i < int(titles_.size()); ++i)
        if (menutitle::AccessKeyOf(titles_[std::size_t(i)].item.title) == menutitle::UpperCase(char16_t(key)))
            return i;
    return -1;
}

void MenuBarNode::SetHighlighted(int index)
{
    if (index == highlighted_)
        return;
    highlighted_ = index;
    Invalidate();
}

void MenuBarNode::OpenMenu(int index, bool fromKeyboard)
{
    CloseMenu();
    auto* root = GetRootNode();
    if (!root || index < 0 || index >= int(titles_.size()))
        return;
    SetHighlighted(index);
    const RectF title = titles_[std::size_t(index)].bounds;
    const PointF at = ConvertToRoot({title.x, title.Bottom()});
    open_ = PopupMenuNode::Open(
        *root, menus_, titles_[std::size_t(index)].item.submenu, at,
        [this](PopupMenuNode::Exit exit) { OnMenuExit(exit); }, this, title.height);
    if (open_ && fromKeyboard)
        open_->HighlightNext(true);
}

void MenuBarNode::CloseMenu()
{
    if (!open_)
        return;
    const auto menu = std::move(open_);
    menu->Close();
}

void MenuBarNode::Leave()
{
    CloseMenu();
    SetHighlighted(-1);
}

void MenuBarNode::OnMenuExit(PopupMenuNode::Exit exit)
{
    open_ = nullptr;
    const int count = int(titles_.size());
    switch (exit) {
    case PopupMenuNode::Exit::kLeft:
        return OpenMenu((highlighted_ + count - 1) % count, true);
    case PopupMenuNode::Exit::kRight:
        return OpenMenu((highlighted_ + 1) % count, true);
    // Escape from a menu reached by keyboard goes back to the strip, as a step out of the menus; one opened with
    // the mouse leaves the bar at rest, as a click elsewhere would.
    case PopupMenuNode::Exit::kCancelled:
        if (enteredByKeyboard_)
            return;
        return SetHighlighted(-1);
    case PopupMenuNode::Exit::kChosen:
    case PopupMenuNode::Exit::kOutside:
        return SetHighlighted(-1);
    }
}

bool MenuBarNode::UI_DoMouseDown(UI_Node&, const MouseEvent& event)
{
    if (event.button != MouseButton::kLeft)
        return true;
    const int index = IndexAt(event.position);
    if (index < 0 || (open_ && index == highlighted_)) {
        Leave();
        return true;
    }
    // The menu is read now, so that what changed since the last look is shown.
    Refresh();
    enteredByKeyboard_ = false;
    OpenMenu(index, false);
    return true;
}

bool MenuBarNode::UI_DoMouseMove(UI_Node&, const MouseEvent& event)
{
    const int index = IndexAt(event.position);
    if (index != hovered_) {
        hovered_ = index;
        Invalidate();
    }
    if (open_ && index >= 0 && index != highlighted_)
        OpenMenu(index, false);
    return true;
}

void MenuBarNode::UI_DoMouseLeave()
{
    hovered_ = -1;
    Invalidate();
}

bool MenuBarNode::PerformShortcut(const KeyboardEvent& event, bool focused)
{
    // Plain keys stay with the node that has the focus, so that typing is never taken for a command; function keys
    // have no other use, and with nothing focused there is no typing to take.
    const bool functionKey = event.key >= 0x70 && event.key <= 0x87;
    if (focused && !functionKey && !(event.modifiers & (kControl | kAlt)))
        return false;
    return shortcuts_.PerformShortcut({event.key, event.modifiers});
}

bool MenuBarNode::HandleActiveKey(const KeyboardEvent& event)
{
    if (event.type != KeyboardEvent::Type::kKeyDown)
        return true;
    const int count = int(titles_.size());
    switch (event.key) {
    case keys::kLeft:
        SetHighlighted((highlighted_ + count - 1) % count);
        break;
    case keys::kRight:
        SetHighlighted((highlighted_ + 1) % count);
        break;
    case keys::kDown:
    case keys::kUp:
    case keys::kReturn:
    case keys::kSpace:
        OpenMenu(highlighted_, true);
        break;
    case keys::kEscape:
    case keys::kAlt:
        Leave();
        break;
    default:
        if (const int index = IndexOfAccessKey(event.key); index >= 0)
            OpenMenu(index, true);
        break;
    }
    return true;
}

bool MenuBarNode::TakesKeysOf(const UI_Node& target) const
{
    if (target.GetRootNode() == GetRootNode())
        return true;
    // The application's shortcuts work from any of its windows: the palettes and other windows that the frame owns,
    // one owning the next. A modal dialog disables the windows under it, and no shortcut passes a disabled one.
    const HWND frame = TopLevelWindowOf(*this);
    if (!frame)
        return false;
    for (HWND window = TopLevelWindowOf(target); window; window = GetWindow(window, GW_OWNER)) {
        if (!IsWindowEnabled(window))
            return false;
        if (window == frame)
            return true;
    }
    return false;
}

bool MenuBarNode::UI_DoPreKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    if (!IsVisibleInTree() || !TakesKeysOf(target))
        return false;
    const IntrusivePtr<MenuBarNode> keep(this);
    // An open menu has the keys first; what reaches here is the strip's.
    if (open_)
        return false;

    if (event.type == KeyboardEvent::Type::kKeyUp && event.key == keys::kAlt) {
        const bool enter = altAlone_;
        altAlone_ = false;
        if (!enter)
            return false;
        if (IsActive()) {
            Leave();
            return true;
        }
        Refresh();
        enteredByKeyboard_ = true;
        if (!titles_.empty())
            SetHighlighted(0);
        return true;
    }
    if (event.type == KeyboardEvent::Type::kKeyDown) {
        const bool altDown = event.key == keys::kAlt && !event.repeat;
        if (altDown && !IsActive()) {
            altAlone_ = true;
            return false;
        }
        if (!IsModifierKey(event.key))
            altAlone_ = false;
    }
    if (IsActive())
        return event.type == KeyboardEvent::Type::kText || HandleActiveKey(event);
    // In a window of its own, the control with the keyboard has the key first: a field there keeps Ctrl+A and the
    // keys that edit its text, and what it leaves comes back as unhandled.
    if (target.GetRootNode() != GetRootNode())
        return false;
    return PerformCommandKey(target, event);
}

bool MenuBarNode::OnUnhandledKey(UI_Node& target, const KeyboardEvent& event)
{
    if (target.GetRootNode() == GetRootNode() || open_ || IsActive() || !IsVisibleInTree() || !TakesKeysOf(target))
        return false;
    const IntrusivePtr<MenuBarNode> keep(this);
    return PerformCommandKey(target, event);
}

bool MenuBarNode::PerformCommandKey(const UI_Node& target, const KeyboardEvent& event)
{
    if (event.type != KeyboardEvent::Type::kKeyDown || IsModifierKey(event.key))
        return false;
    if (event.modifiers == kAlt) {
        Refresh();
        if (const int index = IndexOfAccessKey(event.key); index >= 0) {
            enteredByKeyboard_ = true;
            OpenMenu(index, true);
            return true;
        }
    }
    return PerformShortcut(event, &target != target.GetRootNode());
}

void MenuBarNode::UI_DrawContent(Scrivet& context)
{
    const auto& theme = CurrentTheme();
    const RectF bounds = GetLocalBounds();
    context.FillRect(bounds, theme.Color(ColorRole::kBackground));
    context.DrawRule({0, bounds.height - 1, bounds.width, 1}, theme.Color(ColorRole::kOutline));
    const float inset = theme.GetMetrics().grid;
    for (int i = 0; i < int(titles_.size()); ++i) {
        const Title& title = titles_[std::size_t(i)];
        const RectF box{title.bounds.x, inset, title.bounds.width, bounds.height - inset * 2};
        if (i == highlighted_)
            context.FillRect(box, theme.Color(open_ ? ColorRole::kPressedFill : ColorRole::kHoverFill),
                             theme.GetMetrics().cornerRadius);
        // While the bar is in use only its current title is marked, wherever the mouse rests.
        else if (i == hovered_ && highlighted_ < 0)
            context.FillRect(box, theme.Color(ColorRole::kHoverFill), theme.GetMetrics().cornerRadius);
        const auto shown = menutitle::Show(title.item.title);
        lumoui::scrivet::TextFormat format{.alignment = lumoui::scrivet::TextAlignment::kCenter};
        if (shown.accessKey != std::u16string::npos) {
            format.underlineStart = shown.accessKey;
            format.underlineLength = 1;
        }
        context.DrawText(shown.text, box, BarFont(), theme.Color(ColorRole::kText), format);
    }
}
