/*
 * Loads a bar view from layout and sheet text, and times how long the pointer rests on the
 * assistant's button. The engine parses the layout against the sheet, and its callbacks lead back
 * into the view for resources and actions. For the hover, a move over the button starts a thread
 * timer, whose callback finds the view again through a map shared by the views. The view then
 * checks the button once more before it prepares the assistant. Teardown follows a fixed order,
 * because the timer map and the engine's callbacks hold plain pointers to the view.
 */
#include "plugin/app_bar/UITorvPlimView.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "libs/property_model/machine/VirtualMachine.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/windows/messages/Messages.h"
#include "plugin/app_bar/AppBarActions.h"
#include "plugin/app_bar/AppBarIcons.h"
#include "plugin/app_bar/AppBarViews.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Layout {

Ty_Plim::~Ty_Plim()
{
    GetLayoutEngineVM().set_variable_lookup({});
}

} // namespace Layout

namespace {

constexpr char kSeparatorID[] = "AIAssistantSeparatorID";
constexpr const char* kAssistantIDs[] = {"AIAssistantButton", "AIAssistantButtonBlueDot"};
// This is how long the pointer must rest on the button, in milliseconds; moves within the button
// do not restart the count.
constexpr UINT kHoverMilliseconds = 500;

/// The views whose hover timers are pending, by timer.
std::map<UINT_PTR, UITorvPlimView*>& HoverTimers()
{
    // The map holds plain pointers, so a view must take its entry out before it dies;
    // CancelHoverTimer does that.
    static std::map<UINT_PTR, UITorvPlimView*> timers;
    return timers;
}

// A timer without a window hands its callback nothing but its id, so the map supplies the view.
void OnHoverTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    const auto found = HoverTimers().find(timer);
    // KillTimer does not withdraw a timer message that is already queued, so a tick can arrive
    // after its entry was erased. It must not reach a view then.
    if (found == HoverTimers().end()) {
        KillTimer(nullptr, timer);
        return;
    }
    found->second->UI_DoTimerNotify(static_cast<std::int32_t>(timer));
}

bool IsAssistantID(std::string_view id)
{
    return std::ranges::find(kAssistantIDs, id) != std::end(kAssistantIDs);
}

/// The assistant's node that the target is, or lies in; null when it is elsewhere.
lumoui::ui::UI_Node* AssistantNodeOf(lumoui::ui::UI_Node* target)
{
    // The pointer may be over a child of the button, so the search climbs through the parents
    // until an id matches.
    for (; target; target = target->GetParent())
        if (IsAssistantID(target->GetNodeId()))
            return target;
    return nullptr;
}

} // namespace

UITorvPlimView::~UITorvPlimView()
{
    // The timer goes first: a tick during or after the teardown would otherwise find this view in
    // the map.
    CancelHoverTimer();
    if (root_)
        lumotorvplim::UI_Plim::Release(*root_);
    // The layout is released while its engine still exists, and the engine is dropped ahead of the
    // sheet, since its destructor clears the variable lookup that leads to the cells.
    engine_.reset();
    // Destroying a signals2 connection does not disconnect it, so each one is cut here; otherwise
    // its slot could still run after the view has gone.
    for (boost::signals2::connection& connection : connections_)
        if (connection.connected())
            connection.disconnect();
    sheet_.reset();
    root_ = nullptr;
}

void UITorvPlimView::LoadPlimView(const char* layoutText, const char* sheetText)
{
    // A null text is read as an empty one, because a std::string cannot be built from a null
    // pointer.
    std::istringstream layout(layoutText ? layoutText : "");
    engine_ = std::make_shared<Layout::Ty_Plim>();
    // These callbacks capture the view itself, so the engine must not call them once the view is
    // gone.
    engine_->SetResourceProvider([this](const std::string& name) { return ProvideResource(name); });
    engine_->SetResourceManager(&CAppBarIconsProvider::Get());
    engine_->SetActionHandler(
        [this](corvane::name_t action, const corvane::any_regular_t& value) { HandleAction(action, value); });

    std::shared_ptr<corvane::sheet_t> sheet;
    if (sheetText) {
        std::istringstream text(sheetText);
        sheet = ParseTorvSheetScript(*engine_, text);
        // The sheet is brought up to date before the layout is parsed against it, so that the
        // controls bind to cells that already have their values.
        lumotorvplim::UpdateSheet(*sheet);
        sheet_ = sheet;
    }

    if (root_)
        lumotorvplim::UI_Plim::Release(*root_);
    root_ = engine_->ParsePlimScript(layout, sheet);
    if (!root_)
        throw std::logic_error("null lumotorvplim::UI_LUMOPlimRoot");
    const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& top = root_->GetTopNode();
    if (!top)
        throw std::logic_error("null lumoui::ui::UI_Node");
    // The view takes the layout's own size; the window that shows it scales it to the display.
    const lumoui::RectF bounds = top->GetBounds();
    SetBounds({GetBounds().x, GetBounds().y, bounds.width, bounds.height});
    AddChild(top);
    top->SetVisible(true);
    AttachHostBarFunctions();
}

// Sets the separator's drawing and the assistant buttons' mouse handlers on nodes of the bar's own
// view. The nodes are found by id, and one that the layout lacks is passed over.
void UITorvPlimView::AttachHostBarFunctions()
{
    // The bar's own view is searched rather than its container, which it joins only once it is laid out.
    if (const auto separator = FindAppBarNodeByID(GetAppBarRootView(), kSeparatorID))
        separator->UI_SetCustomDrawFunction(
            std::make_shared<lumoui::ui::UI_Node::CustomDrawFunction>(&DrawAssistantSeparator));
    // A node holds one mouse handler, and only the bar's own view sees every move over the bar, which tells it that
    // the pointer has left the button: that view times the hover.
    if (GetAppBarRootView().get() != this)
        return;
    for (const char* id : kAssistantIDs)
        if (const auto button = FindAppBarNodeByID(GetAppBarRootView(), id))
            button->UI_SetMouseHandler([this](lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) {
                // The handler is given the node that was hit, which may lie inside the button,
                // while the hover logic needs the button itself.
                lumoui::ui::UI_Node* node = AssistantNodeOf(&target);
                return node && HandleAssistantButtonMouse(*node, event);
            });
}

// Starts, keeps or cancels the hover timer. For example, a first move inside starts it, later
// moves find it pending and change nothing, and the tick after 500 ms sets hoverShown_, which
// blocks a new start until the pointer leaves.
bool UITorvPlimView::HandleAssistantButtonMouse(lumoui::ui::UI_Node& node, const lumoui::ui::MouseEvent& event)
{
    if (!IsAssistantID(node.GetNodeId()))
        return false;
    if (event.type == lumoui::ui::MouseEvent::Type::kLeave) {
        CancelHoverTimer();
        hoverShown_ = false;
        return false;
    }
    if (event.type != lumoui::ui::MouseEvent::Type::kMove || !node.IsEnabledInTree())
        return false;
    const lumoui::RectF bounds = node.GetLocalBounds();
    const lumoui::PointF at = event.position;
    // The right and bottom edges count as outside: with x 0 and width 30, 29.5 is inside and 30 is
    // not. An empty node contains no point.
    const bool inside = bounds.width > 0 && bounds.height > 0 && at.x >= bounds.x && at.y >= bounds.y
                        && at.x < bounds.Right() && at.y < bounds.Bottom();
    // Only the pending timer is dropped here. hoverShown_ stays set until a leave event, or a move
    // elsewhere in the view, clears it.
    if (!inside) {
        CancelHoverTimer();
        return false;
    }
    if (hoverShown_ || hoverTimer_ != -1 || !FindAppBarNodeByID(GetAppBarRootView(), node.GetNodeId()))
        return false;
    const UINT_PTR timer = SetTimer(nullptr, 0, kHoverMilliseconds, &OnHoverTimer);
    if (!timer)
        return false;
    // The callback runs from this thread's message loop, so it cannot come before the entry is
    // recorded.
    HoverTimers()[timer] = this;
    hoverTimer_ = static_cast<std::int32_t>(timer);
    // The id is kept rather than the node, which may have been replaced by the time the timer
    // fires.
    hoverNodeID_ = node.GetNodeId();
    return false;
}

bool UITorvPlimView::UI_DoMouseMove(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    // This covers the case where the button gets no leave event of its own: a move over any other
    // node ends the hover.
    if (!AssistantNodeOf(&target) && (hoverTimer_ != -1 || hoverShown_)) {
        CancelHoverTimer();
        hoverShown_ = false;
    }
    return lumoui::ui::UI_SubView::UI_DoMouseMove(target, event);
}

void UITorvPlimView::UI_DoMouseLeave()
{
    CancelHoverTimer();
    hoverShown_ = false;
    lumoui::ui::UI_SubView::UI_DoMouseLeave();
}

void UITorvPlimView::UI_DoTimerNotify(std::int32_t timer)
{
    // A tick from an earlier timer carries another id than the pending one and is ignored.
    if (hoverTimer_ != -1 && timer == hoverTimer_)
        OnAssistantHoverTimer();
}

// Safe to call at any time, as it does nothing when no timer is pending. It also clears
// hoverNodeID_, so a caller that needs the id must take it first.
void UITorvPlimView::CancelHoverTimer()
{
    if (hoverTimer_ == -1)
        return;
    const auto timer = static_cast<UINT_PTR>(hoverTimer_);
    KillTimer(nullptr, timer);
    HoverTimers().erase(timer);
    hoverTimer_ = -1;
    hoverNodeID_.clear();
}

void UITorvPlimView::OnAssistantHoverTimer()
{
    // The id is taken out before the cancel clears it. The cancel is needed even though the timer
    // has just fired, because a Windows timer repeats until it is killed.
    const std::string id = std::exchange(hoverNodeID_, {});
    CancelHoverTimer();
    if (id.empty())
        return;
    // The node is looked up afresh. If it has gone, is disabled or is no longer hovered,
    // hoverShown_ stays false and a later move can start a new wait.
    const auto node = FindAppBarNodeByID(GetAppBarRootView(), id);
    // A button tells only while the pointer is still over it.
    if (!node || !node->IsEnabledInTree()
        || (dynamic_cast<const lumoui::controls::Button*>(node.get()) && !node->IsHovered()))
        return;
    if (FeatureFlagStatus::IsCreativeAssistantEnabled())
        if (const Utils<IAssistantHostUtils> assistant; assistant)
            assistant->PrepareAssistant();
    // Set even when the assistant is switched off or unavailable, so the wait is not repeated on
    // every move during the same stay.
    hoverShown_ = true;
}

bool DrawAssistantSeparator(const lumoui::ui::UI_Node& node, lumoui::Scrivet& context)
{
    const lumoui::RectF bounds = node.GetLocalBounds();
    // A height of 32 gives a line of 20 at offset 6; a height of 12 gives a line of 12 at offset
    // 0. A height of zero falls back to 20 at offset 0.
    const float line = bounds.height > 0 && bounds.height < 20 ? bounds.height : 20;
    const float offset = bounds.height > line ? (bounds.height - line) / 2 : 0;
    ZqRGBColor16 colour;
    const auto colours = FromSession<IInterfaceColors>();
    if (!colours || !colours->GetInterfaceColor16(57, colour))
        return true;
    // Maps the 16-bit range onto 0 to 1, so 65535 becomes 1.0.
    const auto channel = [](std::uint16_t value) { return static_cast<float>(value) / 65535.0f; };
    context.FillRect({bounds.x + 16, bounds.y + offset, 2, line},
                     {channel(colour.red), channel(colour.green), channel(colour.blue), 1.0f});
    return true;
}

void UITorvPlimView::HandleAction(corvane::name_t action, const corvane::any_regular_t& value)
{
    HandleAppBarAction(action, value);
}

void UITorvPlimView::HandleCellChange(UITorvPlimView*, corvane::name_t cell, const corvane::any_regular_t& value)
{
    HandleAppBarCellChange(cell, value);
}

lumoui::ui::UI_Node* UITorvPlimView::GetTopNode() const
{
    return root_ ? root_->GetTopNode().get() : nullptr;
}

void UITorvPlimView::AddMonitorConnection(boost::signals2::connection connection)
{
    connections_.push_back(std::move(connection));
}

std::vector<std::uint8_t> UITorvPlimView::ProvideResource(const std::string& name)
{
    return ReadAppBarResource(name);
}

std::shared_ptr<corvane::sheet_t> ParseTorvSheetScript(Layout::Ty_Plim&, std::istream& stream)
{
    return lumotorvplim::ParseTorvSheetScript(stream, lumotorvplim::kSheetSourceName);
}

std::vector<std::uint8_t> ReadAppBarResource(const std::string& name)
{
    std::vector<std::uint8_t> bytes;
    const AppBarResourceSpec spec = MakeAppBarIconResourceSpec(ZqString::Key(std::string_view(name)));
    const auto stream = OpenAppBarResource(spec);
    if (!stream) {
        ASSERT_FAIL("Could not create a stream for a file with name \"" + name + "\"");
        return bytes;
    }
    // Other types are refused before anything is read, so a new kind of resource has to be
    // admitted here first.
    if (!IsAppBarImageType(spec.type) && spec.type != kLayoutResourceType && spec.type != kSheetResourceType) {
        ASSERT_FAIL("Need to implement read for this new type of resource?");
        return bytes;
    }
    // The size counts from the start of the stream, so reading begins there too.
    stream->Seek(0);
    const std::string_view read = stream->ReadBytes(stream->GetSize());
    bytes.assign(read.begin(), read.end());
    return bytes;
}

lumocore::IntrusivePtr<lumoui::ui::UI_Node> FindAppBarNodeByID(const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& root,
                                                               std::string_view id)
{
    return lumotorvplim::FindPlimNodeByID(root, id);
}
