/*
 * Puts the bar's view into a borderless popup window and looks after that window's shape, place
 * and keyboard focus. Open loads the view, creates the window and hangs a node tree in a host;
 * CloseWindow takes these down again. A null window_ means closed, and the methods test it before
 * they touch the window. Resize lays out the tree and then cuts the window's region, while
 * SetPosition checks a place against the front view, runs a command and moves the window. The
 * window procedure works from the handle alone and reaches the tree through the host.
 */
#include "plugin/context_bar/hud/ContextBarHUDPanelWindow.h"

#include "plugin/context_bar/hud/CBTextStyleObserver.h"

#include "hostlib/base/ZqReal.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/window/IPositioningHelper.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/input/Cursors.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Regions.h"
#include "platform/windows/window/Windows.h"
#include "plugin/context_bar/hud/ContextBarCache.h"
#include "plugin/context_bar/hud/ContextBarHUDPanelGripperView.h"
#include "plugin/context_bar/hud/ContextBarHUDPositioningHelper.h"
#include "plugin/context_bar/hud/ContextBarHUDViews.h"
#include "plugin/context_bar/hud/FrontLayoutView.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/ContextBarUsage.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"

#include <cmath>

namespace {

constexpr char16_t kClassName[] = u"ContextBarHUDPanelWindow";
constexpr char16_t kTitle[] = u"Context Bar";
/// The bar's height in layout units, which a place inside the view must leave room for.
constexpr std::int32_t kBarHeight = 36;
/// The rounding of the shape's corners, as a region takes it (twice the radius of the panel's own corners), and the
/// square strip along its right edge, in layout units.
constexpr ZqReal kCornerSize = 6;
constexpr ZqReal kSquareStrip = 3;

/// Holds the bar's view at the window's size. The view paints the bar's ground; the window only gives it its shape.
class ContextBarContent final : public lumoui::ui::UI_Node {
protected:
    // Second half of a resize: Resize sets this node's bounds, and this hands them on to the
    // view's node.
    void UI_DoBoundsChanged() override
    {
        for (const auto& child : GetChildren())
            child->SetBounds(GetLocalBounds());
    }
};

// Null is accepted, and a failed delete is only reported. A region given to SetWindowRgn must not
// come here, since the system owns it from then on.
void DeleteRegion(HRGN region)
{
    if (region && !DeleteObject(region))
        ASSERT_FAIL(("The GDI object was not deleted. Error code: " + std::to_string(GetLastError())).c_str());
}

/// The font fields whose Enter is reported, with the names that their clicks are reported by.
struct FontField {
    WidgetID widget;
    const char* element;
};
constexpr FontField kFontFields[] = {
    {ContextBarWidgets::kFontSize, "font-size"},
    {ContextBarWidgets::kFontStyle, "font-type"},
    {ContextBarWidgets::kFontName, "font-name"},
};
constexpr int kWholeTree = 9999;

/// The font field that holds the node, if any does.
const FontField* FontFieldHolding(const IControlView& panel, const lumoui::ui::UI_Node& node)
{
    const InterfacePtr<IPanelControlData> widgets(&panel);
    if (!widgets)
        return nullptr;
    for (const FontField& field : kFontFields) {
        const InterfacePtr<IHostedWidgetNode> hosted(widgets->FindWidget(field.widget, kWholeTree).get());
        const auto* fieldNode = hosted ? hosted->GetNode() : nullptr;
        // The key may land on a part inside the field, so a descendant counts as well as the
        // field's own node. A field that is not in the panel is passed over.
        if (fieldNode && (fieldNode == &node || fieldNode->IsAncestorOf(node)))
            return &field;
    }
    return nullptr;
}

constexpr ImplementationOf<IContextBarWindowOpener> kContextBarHUDPanelWindowImpl{137396};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarHUDPanelWindow, kContextBarHUDPanelWindowImpl);
const BossClass kContextBarWindow{
    kContextBarWindowBoss,
    {kContextBarHUDPanelWindowImpl, kContextBarHUDPositioningHelperImpl, kContextBarCacheImpl, kRectangleValueImpl}};

// Harmless after an earlier close, as CloseWindow returns at once when window_ is null.
ContextBarHUDPanelWindow::~ContextBarHUDPanelWindow()
{
    CloseWindow();
}

// A call while the window exists does nothing, whatever show says; SetVisible changes visibility
// then. A failure leaves window_ null, so a later Open tries again.
void ContextBarHUDPanelWindow::Open(HWND owner, bool show)
{
    if (window_)
        return;
    content_ = ContextBarHUDViews::Load(kContextBarWindowResource);
    const InterfacePtr<IHostedWidgetNode> hosted(content_.get());
    if (!hosted || !hosted->GetNode()) {
        ASSERT_FAIL("The context bar has no view");
        return;
    }
    // The arrow everywhere but over the gripper.
    WNDCLASSW windowClass{.lpfnWndProc = &ContextBarHUDPanelWindow::Procedure,
                          .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                          .lpszClassName = kClassName};
    RegisterClassW(&windowClass); // fails harmlessly once registered
    // Born hidden, at 1 by 1 in the screen's corner, until Resize and SetPosition give it a real
    // frame. The extended styles keep a click from activating it and keep it off the taskbar; the
    // owner keeps it above the document's window.
    window_ = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kClassName, kTitle, WS_POPUP, 0, 0, 1, 1, owner,
                              nullptr, nullptr, nullptr);
    if (!window_) {
        ASSERT_FAIL("The context bar has no window");
        return;
    }
    // The tree is the root, then ContextBarContent, then the view's own node. The middle node is
    // what carries the size down to the view.
    root_ = lumoui::IntrusivePtr<lumoui::ui::UI_RootNode>(new lumoui::ui::UI_RootNode());
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> content(new ContextBarContent());
    content->AddChild(lumoui::IntrusivePtr<lumoui::ui::UI_Node>(hosted->GetNode()));
    root_->AddChild(content);
    // The window's procedure lets the host go with the window.
    auto* host = new lumoui::ui::UI_WindowHost(window_, root_);
    // WM_NCDESTROY reads the host back from this slot to release it, so the window's user data
    // must not be used for anything else.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    if (show)
        SetVisible(true);
}

void ContextBarHUDPanelWindow::CloseWindow()
{
    if (!window_)
        return;
    // Cleared before DestroyWindow, which sends messages while it runs: code that calls back into
    // this object then finds it closed.
    const HWND window = std::exchange(window_, nullptr);
    // Windows destroys an owned window along with its owner, so the handle may already be dead
    // here.
    if (IsWindow(window))
        DestroyWindow(window);
    // Let go only after the window, whose destruction has by now released the host that was built
    // on this root.
    root_.reset();
    content_.reset();
    // A new window starts without a region. Were the old size kept, a bar reopened at that size
    // would skip ApplyWindowRegion's work and stay unshaped.
    shapedWidth_ = shapedHeight_ = 0;
    if (const Utils<IContextBarHUDPanelMgr> manager; manager)
        manager->ForgetWindow();
}

bool ContextBarHUDPanelWindow::IsVisible() const
{
    return window_ && IsWindowVisible(window_);
}

void ContextBarHUDPanelWindow::SetVisible(bool visible)
{
    // SW_SHOWNOACTIVATE shows the bar without taking activation from the document's window.
    if (window_)
        ShowWindow(window_, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void ContextBarHUDPanelWindow::Resize(std::int32_t width, std::int32_t height)
{
    if (!window_)
        return;
    // The window is sized first, because the root's bounds are read next and the region is
    // measured from the window's frame. The zero position is ignored under SWP_NOMOVE.
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (root_)
        for (const auto& child : root_->GetChildren())
            child->SetBounds(root_->GetLocalBounds());
    ApplyWindowRegion();
}

// Takes screen coordinates. Nothing happens if the bar is already there or if there is no front
// view to check against.
void ContextBarHUDPanelWindow::SetPosition(std::int32_t x, std::int32_t y)
{
    const ZqRect frame = GetFrameBBox();
    if (x == TruncateZqRealToInt32(frame.left) && y == TruncateZqRealToInt32(frame.top))
        return;
    const auto view = FrontLayoutView::GetScreenBounds();
    if (!view)
        return;
    // Each axis is judged by itself. In a view from 0 to 1000, a bar 300 wide at 600 that is asked
    // to go to 750 would end at 1050, so x stays 600 while y may still change; 700 is accepted,
    // since 1000 does not exceed the edge.
    const std::int32_t width = TruncateZqRealToInt32(frame.Width());
    const std::int32_t left = TruncateZqRealToInt32(view->left);
    const std::int32_t top = TruncateZqRealToInt32(view->top);
    const std::int32_t right = TruncateZqRealToInt32(view->right);
    const std::int32_t bottom = TruncateZqRealToInt32(view->bottom);
    // A coordinate that would take the bar out of the view keeps its present value.
    if (x < left || x + width > right)
        x = TruncateZqRealToInt32(frame.left);
    if (y < top || y + kBarHeight > bottom)
        y = TruncateZqRealToInt32(frame.top);
    // Runs even when both coordinates fell back to their present values, and also when the window
    // is closed.
    if (const auto command = CmdUtils::CreateCommand(ContextBarCommands::kSetPosition)) {
        SetData<IPointValue>(command.get(), ZqPoint{ZqReal(x), ZqReal(y)});
        CmdUtils::ProcessCommand(command.get());
    }
    // The window is moved here directly, whether or not the command could be created.
    if (window_)
        SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A closed window gives an all-zero rectangle, which ApplyWindowRegion takes as nothing to shape.
ZqRect ContextBarHUDPanelWindow::GetFrameBBox() const
{
    RECT rect{};
    if (window_)
        GetWindowRect(window_, &rect);
    return {ZqReal(rect.left), ZqReal(rect.top), ZqReal(rect.right), ZqReal(rect.bottom)};
}

InterfacePtr<IPanelControlData> ContextBarHUDPanelWindow::GetPanel() const
{
    return InterfacePtr<IPanelControlData>(content_.get());
}

// The window's own host decides; the front layout view's scale stands in when there is no window
// or no host.
float ContextBarHUDPanelWindow::GetScale() const
{
    const auto* host = window_ ? lumoui::ui::UI_WindowHost::FromWindow(window_) : nullptr;
    return host ? host->GetRoot().GetScale() : FrontLayoutView::GetScale();
}

// The caller owns the returned region. For 300 by 36 at scale 1, the corner is 6 and the strip 3,
// so the square part runs from 296 to 300. At scale 1.5 the corner is 9 and the strip 4.5 is cut
// to 4, so it starts at 295. The extra unit of height is there because a region leaves out its
// bottom edge.
HRGN ContextBarHUDPanelWindow::CreateBarRegion(std::int32_t width, std::int32_t height, float scale)
{
    const std::int32_t corner = TruncateZqRealToInt32(kCornerSize * scale);
    const std::int32_t strip = TruncateZqRealToInt32(kSquareStrip * scale);
    const HRGN shape = CreateRoundRectRgn(0, 0, width, height + 1, corner, corner);
    const HRGN square = CreateRectRgn(width - strip - 1, 0, width, height + 1);
    // The left corners stay rounded; the right edge is square.
    CombineRgn(shape, shape, square, RGN_OR);
    // The union was copied into shape, so this part is no longer needed; shape itself goes to the
    // caller.
    DeleteRegion(square);
    return shape;
}

void ContextBarHUDPanelWindow::ApplyWindowRegion()
{
    const ZqRect frame = GetFrameBBox();
    if (frame.right == frame.left && frame.bottom == frame.top)
        return;
    const std::int32_t width = TruncateZqRealToInt32(frame.Width());
    const std::int32_t height = TruncateZqRealToInt32(frame.Height());
    // The bar is rebuilt wider or narrower for another kind: a shape made for another size would clip it.
    if (width == shapedWidth_ && height == shapedHeight_)
        return;
    // The system takes over the region, which is why it is not deleted here. The last argument
    // asks for no redraw.
    SetWindowRgn(window_, CreateBarRegion(width, height, GetScale()), false);
    shapedWidth_ = width;
    shapedHeight_ = height;
}

// Enter and Escape are consumed: handled is set and the result is true. For other keys the result
// is false and handled is left as it was.
bool ContextBarHUDPanelWindow::HandleDialogKeyEvent(const IControlView& panel, const lumoui::ui::UI_Node* node,
                                                    const lumoui::ui::KeyboardEvent& event, bool& handled)
{
    using namespace lumoui::ui;
    if (event.CompareShortcut(keys::kReturn, kNoModifier)) {
        handled = true;
        // The field is looked up on key down only, so the release of Enter is swallowed without a
        // second report or a second apply.
        if (const FontField* field =
                node && event.type == KeyboardEvent::Type::kKeyDown ? FontFieldHolding(panel, *node) : nullptr) {
            ContextBarUsage::LogContextBarClick(field->element, "text");
            if (field->widget == ContextBarWidgets::kFontSize)
                ApplyTypedFontSize(panel);
        }
        // Comes after the typed size is applied, so the value is read before the focus leaves the
        // field. Enter outside the font fields gives up the focus too.
        GiveUpKeyFocus();
        return true;
    }
    if (event.CompareShortcut(keys::kEscape, kNoModifier)) {
        handled = true;
        GiveUpKeyFocus();
        return true;
    }
    return false;
}

void ContextBarHUDPanelWindow::GiveUpKeyFocus()
{
    // GetFocus sees only this thread's windows, so with the focus elsewhere nothing happens.
    // Otherwise the climb goes to the top-level window and on to its owner; a window without an
    // owner keeps the focus.
    const HWND focus = GetFocus();
    if (const HWND owner = focus ? GetWindow(GetAncestor(focus, GA_ROOT), GW_OWNER) : nullptr)
        SetActiveWindow(owner);
}

bool ContextBarHUDPanelWindow::TakesTypingAt(HWND window)
{
    auto* host = lumoui::ui::UI_WindowHost::FromWindow(window);
    if (!host)
        return false;
    // WM_MOUSEACTIVATE carries no coordinates, so the cursor is asked for its place.
    POINT where{};
    GetCursorPos(&where);
    ScreenToClient(window, &where);
    auto& root = host->GetRoot();
    // Client pixels become layout units: at scale 1.5, a press at x = 90 is tested at 60. A scale
    // of zero or less counts as 1, which avoids dividing by zero.
    const float scale = root.GetScale() > 0 ? root.GetScale() : 1;
    // The hit may be a part inside a text field, so the parents are searched too. The nearest
    // field settles it: a disabled one gives false.
    for (auto* node = root.HitTest({where.x / scale, where.y / scale}); node; node = node->GetParent())
        if (dynamic_cast<lumoui::controls::TextField*>(node))
            return node->IsEnabledInTree();
    return false;
}

LRESULT ContextBarHUDPanelWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE:
        // The bar leaves the document active, but for typing: a press in a prompt gives the bar the keyboard.
        if (TakesTypingAt(window))
            SetFocus(window);
        // The press still reaches the bar, but does not activate it by itself; for typing,
        // SetFocus has already done that.
        return MA_NOACTIVATE;
    case WM_KEYDOWN:
        // Escape, which the bar passes on, hands the keyboard back to the window the bar stands over.
        if (wParam == VK_ESCAPE) {
            if (const HWND owner = GetWindow(window, GW_OWNER))
                SetActiveWindow(owner);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_SETCURSOR:
        // Over the gripper, the cursor says that the bar can be moved.
        // Asked before the move reaches the tree, so the node is found where the mouse is now.
        if (auto* host = lumoui::ui::UI_WindowHost::FromWindow(window)) {
            POINT where{};
            GetCursorPos(&where);
            ScreenToClient(window, &where);
            auto& root = host->GetRoot();
            const float scale = root.GetScale() > 0 ? root.GetScale() : 1;
            if (ContextBarHUDPanelGripperView::IsGripper(root.HitTest({where.x / scale, where.y / scale}))) {
                SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
                // TRUE ends the handling. Passing the message on would let the default procedure
                // put the class's arrow back.
                return TRUE;
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_NCDESTROY:
        // The last message a window gets. Swapping in zero hands back the host and empties the
        // slot in one step, so it is released once; a window that never got a host gives null.
        if (auto* host = reinterpret_cast<lumoui::ui::UI_WindowHost*>(SetWindowLongPtrW(window, GWLP_USERDATA, 0)))
            host->Release();
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
