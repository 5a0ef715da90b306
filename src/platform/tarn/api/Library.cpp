/*
 * Connects one widget tree to the handlers a host installs. Changes in the tree arrive in
 * OnTreeEvent, are packed into a dictionary and go to the event target of a widget or window. Two
 * maps find a target by its widget or window, while one set owns the targets and decides which raw
 * handles are valid. Layout measures the frame and passes it to the tree, and the bounds and
 * layout events keep the floating windows in step. Targets are counted, so one can outlive its
 * widget or window while something still retains it.
 */
#include "platform/tarn/api/Library.h"

#include "platform/tarn/api/DocumentTabGhost.h"
#include "platform/tarn/api/DocumentTabTip.h"
#include "platform/tarn/api/DropPlaceMarker.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"

namespace tarn {

namespace {

// Zero stands for a kind whose arrival is not announced, and SendAdded stops on it. Both pane
// kinds share one event.
TarnHostEventType AddedEventOf(WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::kDock:
        return TarnHostEvent_DockAdded;
    case WidgetKind::kTabPane:
    case WidgetKind::kControlBarPane:
        return TarnHostEvent_TabGroupContainerAdded;
    case WidgetKind::kTabGroup:
        return TarnHostEvent_TabGroupAdded;
    case WidgetKind::kPalette:
        return TarnHostEvent_PaletteAdded;
    case WidgetKind::kControlBar:
        return TarnHostEvent_ControlBarAdded;
    case WidgetKind::kToolbar:
        return TarnHostEvent_ToolbarAdded;
    case WidgetKind::kDocument:
        return TarnHostEvent_DocumentAdded;
    default:
        return 0;
    }
}

bool IsLeafKind(WidgetKind kind)
{
    return kind == WidgetKind::kPalette || kind == WidgetKind::kControlBar || kind == WidgetKind::kToolbar
           || kind == WidgetKind::kDocument;
}

} // namespace

void PutDirectObject(Dictionary& values, Widget& widget)
{
    // The handle is the widget's own address, which is what lets WidgetOf turn it back with a
    // cast.
    void* handle = &widget;
    values.PutValue(TarnEventParam_DirectObject,
                    IsLeafKind(widget.kind) ? TarnDataTypeID_TarnLeafControlRef : TarnDataTypeID_TarnControlRef,
                    handle);
}

Library& Library::Get()
{
    // Built on the first call. Nothing the constructor runs may call Get, because re-entering the
    // initialization of a function static is undefined.
    static Library library;
    return library;
}

Library::Library()
{
    Reset();
}

Library::~Library()
{
    DeleteTargets();
}

// Deletes targets whatever their retain count, unlike ReleaseTarget. The two maps still hold the
// dead pointers afterwards, so Reset clears them next.
void Library::DeleteTargets()
{
    for (const EventTarget* target : targets_)
        delete target;
    targets_.clear();
}

// Also serves the constructor, so tree_ is never null afterwards. The frame, the layout listener
// and the pointer position keep their values.
void Library::Reset()
{
    DocumentTabTip::Destroy();
    DocumentTabGhost::Destroy();
    DropPlaceMarker::Destroy();
    // The windows are keyed by docks of the old tree, so they go before that tree is replaced
    // below.
    floating_.Clear();
    DeleteTargets();
    // Keys are bare addresses. An entry left here could hand an old widget's target to a new
    // widget allocated at the same address.
    widgetTargets_.clear();
    windowTargets_.clear();
    screenModes_.clear();
    targetDocument_ = nullptr;
    tree_ = std::make_unique<Tree>();
    // The listener belongs to the tree, so each new tree needs it set again.
    tree_->SetListener([this](const TreeEvent& event) { OnTreeEvent(event); });
    theme_ = ThemeStore();
    applicationBarSuppressed = controlBarsSuppressed = toolbarsSuppressed = false;
    tabGroupSuppression = 0;
    documentFocusLocked = false;
    lastTargetDisplay = {};
}

Widget* Library::WidgetOf(const void* handle) const
{
    // The pointer counts as a widget only once the tree has confirmed the address; until then it
    // may be anything a caller passed.
    return tree_->Contains(handle) ? static_cast<Widget*>(const_cast<void*>(handle)) : nullptr;
}

Widget* Library::WidgetOf(const void* handle, WidgetKind kind) const
{
    Widget* widget = WidgetOf(handle);
    return widget && widget->Is(kind) ? widget : nullptr;
}

// Makes the target on first request. Send only looks targets up, so an event for a widget nobody
// has asked about creates nothing and comes back as not handled.
EventTarget* Library::TargetOf(Widget& widget)
{
    if (const auto found = widgetTargets_.find(&widget); found != widgetTargets_.end())
        return found->second;
    auto* target = new EventTarget(&widget);
    targets_.insert(target);
    widgetTargets_[&widget] = target;
    return target;
}

EventTarget* Library::TargetOfWindow(HWND window)
{
    if (const auto found = windowTargets_.find(window); found != windowTargets_.end())
        return found->second;
    // The entry lasts until ForgetWindow or Reset. Windows can reuse a handle's value, so a stale
    // entry would send a new window's events to the old window's handlers.
    auto* target = new EventTarget(window);
    targets_.insert(target);
    windowTargets_[window] = target;
    return target;
}

std::int32_t Library::Send(HWND window, TarnHostEventType kind, TarnDictionary arguments)
{
    const auto found = windowTargets_.find(window);
    if (found == windowTargets_.end())
        return kTarnEventNotHandled;
    return Send(*found->second, kind, arguments);
}

void Library::ForgetWindow(HWND window)
{
    const auto found = windowTargets_.find(window);
    if (found == windowTargets_.end())
        return;
    EventTarget* target = found->second;
    // Unmapped first, so no later lookup by this window finds the target. The release comes last
    // because it may delete it.
    windowTargets_.erase(found);
    target->Orphan();
    ReleaseTarget(*target);
}

void Library::SendHostViewLaidOut(HWND hostView)
{
    const auto found = windowTargets_.find(hostView);
    if (found == windowTargets_.end())
        return;
    EventTarget& target = *found->second;
    {
        // The inner scope frees this dictionary before the second event. The view hears of its
        // bounds first, then is asked to lay out.
        ScopedDictionary arguments;
        void* leaf = hostView;
        arguments.Values().PutValue(TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, leaf);
        Send(target, TarnHostEvent_WidgetBoundsChanged, arguments.Handle());
    }
    ScopedDictionary arguments;
    Send(target, TarnHostEvent_HostViewPerformLayout, arguments.Handle());
}

EventTarget* Library::TargetFromHandle(const void* handle) const
{
    const auto* target = static_cast<const EventTarget*>(handle);
    // The set compares addresses only, so nothing is read through a handle that may be stale.
    return targets_.contains(target) ? const_cast<EventTarget*>(target) : nullptr;
}

// Frees the target when its last reference goes. The maps are not touched, so whoever gives up the
// library's own reference must erase the map entry first.
void Library::ReleaseTarget(EventTarget& target)
{
    if (!target.Release())
        return;
    targets_.erase(&target);
    delete &target;
}

std::int32_t Library::Send(Widget& widget, TarnHostEventType kind, TarnDictionary arguments)
{
    const auto found = widgetTargets_.find(&widget);
    if (found == widgetTargets_.end())
        return kTarnEventNotHandled;
    return Send(*found->second, kind, arguments);
}

std::int32_t Library::Send(EventTarget& target, TarnHostEventType kind, TarnDictionary arguments)
{
    // A handler may remove itself or others while it runs; each is called from a copy and retains the target.
    target.Retain();
    std::int32_t status = kTarnEventNotHandled;
    for (const EventTarget::Handler& handler : target.HandlersFor(kind)) {
        auto* procedure = reinterpret_cast<TarnHostEventHandlerProc>(handler.procedure);
        status = procedure(kind, nullptr, handler.userData, arguments);
        // Any status but not handled ends the round, errors included. With handlers A, B and C, if
        // A declines and B answers, C is not called and B's status is returned. With no handlers
        // the result is not handled.
        if (status != kTarnEventNotHandled)
            break;
    }
    ReleaseTarget(target);
    return status;
}

namespace {

/// The work area of the screen that holds most of the frame.
Bounds WorkAreaAround(Bounds frame)
{
    const RECT at{static_cast<LONG>(frame.left), static_cast<LONG>(frame.top), static_cast<LONG>(frame.Right()),
                  static_cast<LONG>(frame.Bottom())};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // A frame off every screen still gets the nearest monitor. If the query fails the area is
    // empty.
    if (!GetMonitorInfoW(MonitorFromRect(&at, MONITOR_DEFAULTTONEAREST), &monitor))
        return {};
    const RECT& work = monitor.rcWork;
    // Converts edges to origin and size: a work area from 1920, 0 to 3840, 1040 gives left 1920,
    // top 0, width 1920, height 1040.
    return {static_cast<float>(work.left), static_cast<float>(work.top), static_cast<float>(work.right - work.left),
            static_cast<float>(work.bottom - work.top)};
}

} // namespace

Bounds Library::FrameBounds() const
{
    RECT content{};
    // Without a frame, or when its content cannot be measured, the tree's present frame is kept.
    if (!frame_ || TARNApplicationContainerGetContentRect(frame_, &content) != kTARNNoError)
        return tree_->Frame();
    // Only the origin needs converting to the screen. Content from 0, 30 to 800, 600 in a client
    // area at 100, 50 gives 100, 80 with size 800 by 570.
    POINT origin{content.left, content.top};
    ClientToScreen(frame_, &origin);
    return {static_cast<float>(origin.x), static_cast<float>(origin.y),
            static_cast<float>(content.right - content.left), static_cast<float>(content.bottom - content.top)};
}

void Library::Layout()
{
    // Only where there is a frame do floating palettes have windows that the desktop titles.
    tree_->SetFloatingTitleHeight(frame_ ? static_cast<float>(GetSystemMetrics(SM_CYCAPTION)) : 0);
    const Bounds frame = FrameBounds();
    // Title height and work area are set before PerformLayout so that this layout already uses
    // them.
    tree_->SetWorkArea(frame_ ? WorkAreaAround(frame) : Bounds{});
    tree_->PerformLayout(frame);
}

float Library::DisplayScale()
{
    ScopedDictionary arguments;
    float scale = 0;
    // The host's answer counts only if a handler took the event, left a float and made it
    // positive; otherwise the system's DPI decides.
    if (Send(tree_->Root(), TarnHostEvent_GetDisplayScale, arguments.Handle()) == kTarnEventHandled
        && TarnDictionaryGetValue(arguments.Handle(), TarnEventParam_ScaleFactor, TarnDataTypeID_Float, sizeof scale,
                                  nullptr, &scale)
               == kTarnNoError
        && scale > 0)
        return scale;
    const UINT dpi = GetDpiForSystem();
    // At 144 DPI this gives 144 / 96 = 1.5.
    return dpi > 0 ? static_cast<float>(dpi) / USER_DEFAULT_SCREEN_DPI : 1.0f;
}

Widget* Library::TargetDocument() const
{
    // Destroying a document does not clear targetDocument_, so the pointer is checked against the
    // tree at each read.
    if (targetDocument_ && tree_->Contains(targetDocument_))
        return targetDocument_;
    return nullptr;
}

void Library::SendAdded(Widget& widget)
{
    const TarnHostEventType kind = AddedEventOf(widget.kind);
    if (!kind)
        return;
    ScopedDictionary arguments;
    PutDirectObject(arguments.Values(), widget);
    // Goes to the root's target, not to that of the new widget.
    Send(tree_->Root(), kind, arguments.Handle());
}

// A floating dock has a window of its own now: the host may want to treat it as one of the application's windows.
void Library::SendWindowAdded(const Widget& dock)
{
    ScopedDictionary arguments;
    void* control = const_cast<Widget*>(&dock);
    HWND window = floating_.WindowOf(dock);
    // Here the direct object is the window, and the dock travels as the control.
    arguments.Values().PutValue(TarnEventParam_ControlRef, TarnDataTypeID_TarnControlRef, control);
    arguments.Values().PutValue(TarnEventParam_DirectObject, TarnDataTypeID_WindowRef, window);
    Send(tree_->Root(), TarnHostEvent_WindowAdded, arguments.Handle());
}

void Library::SetTargetDocument(Widget* document)
{
    // Set before full screen ends, so a handler of that event already sees the new target. A null
    // document ends any full screen.
    targetDocument_ = document;
    if (Widget* full = tree_->FullScreenDocument(); full && full != document)
        ChangeScreenMode(*full, TARNScreenMode_Normal);
}

void Library::ChangeTargetDocument(Widget* document)
{
    // Read through TargetDocument, so a destroyed target counts as none and is not told.
    Widget* old = TargetDocument();
    if (old == document)
        return;
    targetDocument_ = document;
    // Another document in front ends the full screen of the one that had it.
    if (Widget* full = tree_->FullScreenDocument(); full && full != document)
        ChangeScreenMode(*full, TARNScreenMode_Normal);
    // The old target hears false first, then the new one hears true. A change from none tells only
    // the new one.
    for (Widget* told : {old, document}) {
        if (!told)
            continue;
        ScopedDictionary arguments;
        PutDirectObject(arguments.Values(), *told);
        arguments.Values().PutValue(TarnEventParam_IsTarget, TarnDataTypeID_Boolean, told == document);
        Send(*told, TarnHostEvent_DocumentTargetChanged, arguments.Handle());
    }
}

void Library::ChangeScreenMode(Widget& document, std::int32_t mode)
{
    // Taken before the mode changes, as both the tree update and the decision to send depend on
    // it.
    const bool wasFull = tree_->FullScreenDocument() == &document;
    ScreenModeOf(document) = mode;
    const bool full = mode == TARNScreenMode_FullScreenWithoutUI;
    if (full)
        tree_->SetFullScreenDocument(&document);
    else if (wasFull)
        tree_->SetFullScreenDocument(nullptr);
    // A move between two modes that are not full screen is stored above but sends nothing.
    if (full == wasFull)
        return;
    ScopedDictionary arguments;
    PutDirectObject(arguments.Values(), document);
    arguments.Values().PutValue(TarnEventParam_IsFullScreen, TarnDataTypeID_Boolean, full);
    Send(document, TarnHostEvent_FullScreenChanged, arguments.Handle());
}

void Library::RequestDocumentClose(Widget& document)
{
    ScopedDictionary arguments;
    void* handle = &document;
    arguments.Values().PutValue(TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, handle);
    Send(document, TarnHostEvent_DocumentClose, arguments.Handle());
}

void Library::OnTreeEvent(const TreeEvent& event)
{
    switch (event.kind) {
    case TreeEventKind::kAdded:
        SendAdded(*event.widget);
        return;
    case TreeEventKind::kDestroying: {
        ScopedDictionary arguments;
        PutDirectObject(arguments.Values(), *event.widget);
        // Sent while the target is still mapped, so the widget's handlers can hear it. Only then
        // is the target orphaned, unmapped and released.
        Send(*event.widget, TarnHostEvent_ObjectDestruct, arguments.Handle());
        if (const auto found = widgetTargets_.find(event.widget); found != widgetTargets_.end()) {
            found->second->Orphan();
            EventTarget* target = found->second;
            widgetTargets_.erase(found);
            ReleaseTarget(*target);
        }
        // Address keys must go with the widget, or a later one at the same address would inherit
        // its mode.
        screenModes_.erase(event.widget);
        floating_.Forget(*event.widget);
        return;
    }
    case TreeEventKind::kClosedChanged: {
        // Only closing is announced; reopening passes silently.
        if (!event.widget->closed)
            return;
        ScopedDictionary arguments;
        PutDirectObject(arguments.Values(), *event.widget);
        Send(*event.widget,
             event.widget->Is(WidgetKind::kPalette) ? TarnHostEvent_PaletteClosed : TarnHostEvent_WidgetClosed,
             arguments.Handle());
        return;
    }
    case TreeEventKind::kVisibilityChanged: {
        ScopedDictionary arguments;
        PutDirectObject(arguments.Values(), *event.widget);
        arguments.Values().PutValue(TarnEventParam_Visibility, TarnDataTypeID_Boolean, event.widget->shownBefore);
        Send(*event.widget, TarnHostEvent_WidgetEffectiveVisibilityChanged, arguments.Handle());
        return;
    }
    case TreeEventKind::kBoundsChanged: {
        // What the host shows in a floating palette is placed by its window, which must be there and stand at the
        // dock by now, also for a dock that a palette was just torn off into.
        if (const Widget* dock = Tree::Enclosing(*event.widget, WidgetKind::kDock);
            dock && dock->location == DockLocation::kFloating) {
            if (frame_)
                floating_.Provide(*dock, frame_);
            floating_.Follow(*dock);
        }
        ScopedDictionary arguments;
        PutDirectObject(arguments.Values(), *event.widget);
        Send(*event.widget, TarnHostEvent_WidgetBoundsChanged, arguments.Handle());
        return;
    }
    case TreeEventKind::kLayoutCompleted: {
        // Floating palettes are windows only where there is a frame to own them.
        if (frame_)
            for (const Widget* dock : floating_.Sync(*tree_, frame_))
                SendWindowAdded(*dock);
        ScopedDictionary arguments;
        Send(tree_->Root(), TarnHostEvent_WorkspaceLayoutCompleted, arguments.Handle());
        // Runs last, after the handlers have heard of the layout.
        if (layoutListener_)
            layoutListener_(layoutContext_);
        return;
    }
    }
}

} // namespace tarn
