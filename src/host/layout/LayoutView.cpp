/*
 * Shows one spread of a document in a view that scrolls and zooms, and turns mouse and key input
 * into scrolling, placing, selecting and drags. A left press is offered in turn to the scroll
 * bars, the place gun and the current tool's tracker; the drag's outline, sprite and readout are
 * then painted over the spread. The views stand in one shared list whose last entry is the front
 * one, and changes of front view, moves and drags are announced on the session. The document is
 * held weakly, and ShowDocument must detach from the old one before it takes the new.
 */
#include "host/layout/LayoutView.h"

#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/layout/DocumentWindow.h"
#include "host/layout/LayoutCursorProvider.h"
#include "host/layout/LayoutPainter.h"
#include "host/layout/LayoutViewObserver.h"
#include "host/selection/PlaceGun.h"
#include "host/selection/ViewSelectionManager.h"
#include "host/tools/ToolClassIds.h"
#include "hostlib/actions/KeyChord.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentKey.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IDragDrawingPreferences.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/document/IPreviewMode.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/PopupMenuNode.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/reference_point/IRefPointData.h"
#include "hostlib/reference_point/IRefPointShape.h"
#include "hostlib/reference_point/IRefPointUIUtils.h"
#include "hostlib/selection/IContextMenuSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/trackers/TrackerIds.h"
#include "hostlib/transform_feedback/IUIFeedbackUtils.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/Surface.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/Events.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/window/Windows.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// The tool whose trackers serve while no layout tool is current.
constexpr ClassID kDefaultLayoutTool = host_tools::kSelectionTool;
constexpr ZqReal kWheelStep = 48; // Units a notch scrolls.
// Raised to the power of the notches turned, so two notches up give 1.25 * 1.25 = 1.5625 times the
// zoom, and one down asks for 1 / 1.25 = 0.8 times it.
constexpr ZqReal kWheelZoom = 1.25;
constexpr double kHandleSize = 7; // Units across a selection handle, at any zoom.
/// How far beyond a handle's drawn square a press still takes it, in the view's units.
constexpr ZqReal kHandleMargin = 3;
/// How far, in the view's units, a drag's lines may reach beyond the box that they are drawn for.
constexpr float kDragLineReach = 2;
/// How far the reference point's marker reaches from the point, in the view's units, at any scale from 50 %.
constexpr ZqReal kReferencePointReach = 16;
constexpr double kSelectAllPosition = 400;
constexpr double kDeselectAllPosition = 410;

lumoui::RectF ToRectF(const ZqRect& box)
{
    return lumoui::RectF::FromEdges(static_cast<float>(box.left), static_cast<float>(box.top),
                                    static_cast<float>(box.right), static_cast<float>(box.bottom));
}

// Ordered back to front, so the last entry is the view in front. The pointers own nothing: a view
// adds itself in its constructor and takes itself out in its destructor.
std::vector<LayoutView*>& LiveViews()
{
    static std::vector<LayoutView*> views;
    return views;
}

// The owner's address is only a key to compare by and is not dereferenced here. One owner may have
// several entries, and RemoveFrontListener drops them all.
std::vector<std::pair<const void*, std::function<void()>>>& FrontListeners()
{
    static std::vector<std::pair<const void*, std::function<void()>>> listeners;
    return listeners;
}

/// Fits the spread's pages, when it has any.
void FitPages(LayoutViewport& viewport, const UIDRef& spread)
{
    const InterfacePtr<ISpreadContents> contents(spread);
    if (!contents || contents->GetPageBounds().empty())
        return;
    // Starts from the first page, which the test above has shown to exist, so that no empty
    // rectangle enters the union. Pages from 0 to 600 and 600 to 1200 across give one area from 0
    // to 1200.
    ZqRect pages = contents->GetPageBounds().front();
    for (const ZqRect& page : contents->GetPageBounds())
        pages = Union(pages, page);
    viewport.FitArea(pages);
}

/// A key that a drag took, shown to the application's event watchers as handled: a tool held for the moment, which
/// Escape brings back, hears it as it would with no drag under way.
void ShowToWatchers(const lumoui::ui::KeyboardEvent& key, lumoui::ui::UI_Node& view)
{
    if (const auto dispatcher = FromApplication<IEventDispatcher>()) {
        LmEvent seen(key, &view);
        dispatcher->DispatchEvent(&seen, EventDispatchState::kHandled);
    }
}

/// Tells the session's listeners, as the floating bars over the layout that follow it.
void AnnounceOnSession(ClassID change, ZqIID protocol)
{
    if (const auto subject = FromSession<ISubject>())
        subject->Change(change, protocol);
}

/// The number of the document that the view in front showed when that was last announced; 0 for none.
std::int32_t& AnnouncedDocumentKey()
{
    // Shared by all views and 0 at first, so a first view that has no document yet announces a new
    // view but no new document.
    static std::int32_t key = 0;
    return key;
}

/// Another view in front, or none. When it shows another document than the one announced before, the announcement
/// says so, for those that follow the document in front rather than its view.
void AnnounceFrontView()
{
    const LayoutView* front = LayoutView::Front();
    const InterfacePtr<IDocumentKey> shown(front ? front->GetDocument() : nullptr);
    const std::int32_t key = shown ? shown->GetDocumentKey() : 0;
    void* changedBy = nullptr;
    // The exchange stores the new key while it compares. Going from one view of document 3 to
    // another leaves changedBy null; going on to a view of document 5 passes the address of the
    // message's id, which is what tells the two cases apart.
    if (std::exchange(AnnouncedDocumentKey(), key) != key)
        changedBy = const_cast<ZqIID*>(&IActiveContext::kContextDocumentChanged);
    if (const auto subject = FromSession<ISubject>())
        subject->Change(IActiveContext::kContextViewChanged, IActiveContext::kIID, changedBy);
}

} // namespace

// A new view joins at the end of the list and so is at once the front one, although it shows no
// document until ShowDocument is called. The observer is tested here and wherever it is used, as
// its creation may give null.
LayoutView::LayoutView()
    : observer_(CreateObject<LayoutViewObserver>(LayoutViewObserver::kBoss))
    , cursorProvider_(InterfacePtr<ICursorProvider>::Retain(new LayoutCursorProvider(*this)))
{
    if (observer_)
        observer_->SetView(this);
    LiveViews().push_back(this);
    AddSelectionActions();
    AnnounceFrontView();
}

LayoutView::~LayoutView()
{
    // The provider is counted and is handed to the cursor manager, so it may outlive the view. It
    // has to drop its reference to the view before the view's members go.
    static_cast<LayoutCursorProvider*>(cursorProvider_.get())->ForgetView();
    if (tracker_)
        EndTracking();
    // The menu's exit callback captures this view and resets contextMenu_, so the menu must be
    // closed while both still stand.
    if (contextMenu_)
        contextMenu_->Close();
    RemoveSelectionActions();
    // Out of the list before the announcement at the end, so that Front then gives the view behind
    // this one, or null after the last.
    std::erase(LiveViews(), this);
    Detach();
    if (observer_)
        observer_->SetView(nullptr);
    AnnounceFrontView();
}

std::vector<LayoutView*> LayoutView::Views()
{
    // A copy, so that a caller may open, close or reorder views while it walks through the result.
    // A pointer in it is good only as long as its view lives.
    return LiveViews();
}

LayoutView* LayoutView::Front()
{
    return LiveViews().empty() ? nullptr : LiveViews().back();
}

// Walks from the front to the back and skips views without a document. With views of A, B and A
// from back to front and A closing, the view of B is the result. `closing` is only compared, and
// must be the address of the IDocument interface to match.
LayoutView* LayoutView::FrontShowingOther(const void* closing)
{
    for (auto view = LiveViews().rbegin(); view != LiveViews().rend(); ++view)
        if (const IDocument* shown = (*view)->GetDocument(); shown && shown != closing)
            return *view;
    return nullptr;
}

// Moves the view to the end of the list, announces it on the session and then calls the front
// listeners. These are called from here alone: a view that is made, closed or given another
// document is announced on the session without them. A view already in front returns at once and
// tells nobody.
void LayoutView::BringToFront()
{
    if (Front() == this)
        return;
    std::erase(LiveViews(), this);
    LiveViews().push_back(this);
    AnnounceFrontView();
    // A listener may add or remove listeners: each is told only while it is still there.
    const auto listeners = FrontListeners();
    for (const auto& [owner, listener] : listeners)
        if (std::ranges::any_of(FrontListeners(), [owner = owner](const auto& each) { return each.first == owner; }))
            listener();
}

void LayoutView::AddFrontListener(const void* owner, std::function<void()> listener)
{
    FrontListeners().emplace_back(owner, std::move(listener));
}

void LayoutView::RemoveFrontListener(const void* owner)
{
    std::erase_if(FrontListeners(), [owner](const auto& each) { return each.first == owner; });
}

// The observer object stands for the view towards the rest of the host: the subject, the
// selection, the reference point's data and the trackers all work with it. It is null when the
// observer could not be made, so callers test the interface they get from it.
IZqUnknown* LayoutView::GetBoss() const
{
    return observer_.get();
}

int& LayoutView::SelectionActionUsers()
{
    static int users = 0;
    return users;
}

// Select All stays in the menu while any view, or whoever makes views, needs it, whichever of them goes first.
void LayoutView::AddSelectionActions()
{
    ApplicationMenus* application = ApplicationMenus::Current();
    if (!application)
        return;
    // Counted before the test below, since a user that finds the actions registered must still
    // keep them there. With two views the count is 2; the first removal leaves 1 and touches
    // nothing.
    ++SelectionActionUsers();
    if (application->actions.IsRegistered(kSelectAllAction))
        return;
    // Wraps a method so that the front view is looked up when the action is performed, not when it
    // is registered. One registered action thus serves whichever view is in front by then, and
    // does nothing when there is none.
    const auto front = [](void (LayoutView::*operation)()) {
        return [operation] {
            if (LayoutView* view = Front())
                (view->*operation)();
        };
    };
    const auto hasDocument = [](ActionState& state) { state.enabled = Front() && Front()->GetDocument(); };
    application->actions.AddAction({.id = kSelectAllAction,
                                    .name = u"Select &All",
                                    .perform = front(&LayoutView::SelectAll),
                                    .update = hasDocument,
                                    .area = "Edit"});
    application->actions.AddAction(
        {.id = kDeselectAllAction,
         .name = u"&Deselect All",
         .perform = front(&LayoutView::DeselectAll),
         .update = [](ActionState& state) { state.enabled = Front() && Front()->GetSelectedItems().Length() > 0; },
         .area = "Edit"});
    application->shortcuts.AddShortcut(kSelectAllAction, *KeyChord::Parse("Ctrl+A"));
    application->shortcuts.AddShortcut(kDeselectAllAction, *KeyChord::Parse("Ctrl+Shift+A"));
    application->menus.AddMenuItem(kSelectAllAction, "Main:&Edit", kSelectAllPosition);
    application->menus.AddMenuItem(kDeselectAllAction, "Main:&Edit", kDeselectAllPosition);
}

void LayoutView::RemoveSelectionActions()
{
    ApplicationMenus* application = ApplicationMenus::Current();
    // The test for 0 keeps the count from going below zero when an add was not counted, as when no
    // application was there yet. Only the step from 1 to 0 goes on to take the actions out.
    if (!application || SelectionActionUsers() == 0 || --SelectionActionUsers() > 0)
        return;
    for (const ActionID action : {kSelectAllAction, kDeselectAllAction}) {
        application->menus.RemoveMenuItems(action);
        application->shortcuts.RemoveShortcutsOf(action);
        application->actions.RemoveAction(action);
    }
}

InterfacePtr<ISelectionManager> LayoutView::FrontSelectionManager()
{
    const LayoutView* view = Front();
    return view && view->GetDocument() ? view->SelectionManager() : nullptr;
}

InterfacePtr<ISelectionManager> LayoutView::SelectionManager() const
{
    return QueryViewSelectionManager(observer_.get());
}

// Null when the view has no selection manager or the manager has no layout part, so each caller
// tests the result.
InterfacePtr<ILayoutSelection> LayoutView::Selection() const
{
    const auto manager = SelectionManager();
    return manager ? InterfacePtr<ILayoutSelection>(manager->QueryCSB(kLayoutCSBBoss).get()) : nullptr;
}

UIDList LayoutView::GetSelectedItems() const
{
    const auto selection = GetDocument() ? Selection() : nullptr;
    return selection ? selection->GetItems() : UIDList();
}

void LayoutView::SelectAll()
{
    if (const auto manager = GetDocument() ? SelectionManager() : nullptr)
        manager->SelectAll(nullptr);
}

void LayoutView::DeselectAll()
{
    if (const auto manager = GetDocument() ? SelectionManager() : nullptr)
        manager->DeselectAll();
}

// The holder is initialized before the selection is looked up and watched. StopSelection undoes
// this in the opposite order, so that the watch ends before the selection is shut down.
void LayoutView::StartSelection(IDataBase* dataBase)
{
    const InterfacePtr<IViewSelection> holder(observer_.get());
    if (!holder || !dataBase)
        return;
    holder->Initialize(dataBase);
    if (const auto selection = Selection(); selection && observer_)
        observer_->WatchSelection(selection);
}

void LayoutView::StopSelection()
{
    const InterfacePtr<IViewSelection> holder(observer_.get());
    // Detach runs also when there is nothing to stop, as in the first ShowDocument or in the
    // destructor of a view that never had a document. The test makes those calls do nothing.
    if (!holder || !holder->IsInitialized())
        return;
    if (const auto selection = Selection(); selection && observer_)
        observer_->StopWatchingSelection(selection);
    holder->Shutdown();
}

void LayoutView::Click(const UIDRef& item, bool add)
{
    const auto selection = Selection();
    if (!selection)
        return;
    if (!item) {
        // Shift keeps what is selected.
        if (!add)
            DeselectAll();
        return;
    }
    // Selecting frames ends a text selection.
    if (const auto manager = SelectionManager()) {
        const std::vector<ClassID> frames{kLayoutCSBBoss};
        manager->DeselectAllExcept(&frames);
    }
    selection->Select(UIDList(item), add ? ILayoutSelection::Mode::kAdd : ILayoutSelection::Mode::kReplace);
}

IDocument* LayoutView::GetDocument() const
{
    const auto dataBase = dataBase_.lock();
    // Looked up anew at each call from the database's root. The result carries no reference of its
    // own, so use it at once rather than keep it; after the database has gone it is null.
    return dataBase ? InterfacePtr<IDocument>(UIDRef(dataBase.get(), dataBase->GetRootUID())).get() : nullptr;
}

// Null is allowed and leaves the view empty: the database, the spread and the selection are then
// all unset. Zoom, page and front are announced at the end, once the viewport stands as it will be
// shown.
void LayoutView::ShowDocument(IDocument* document)
{
    // Must come before dataBase_ is replaced: the old document, whose watch ends here, is found
    // through that pointer.
    Detach();
    generatedPictures_.Clear();
    IDataBase* dataBase = document ? DocumentList::DataBaseOf(*document) : nullptr;
    dataBase_ = dataBase ? dataBase->weak_from_this() : std::weak_ptr<IDataBase>();
    spread_ = dataBase ? DocumentModel::FirstSpread(*dataBase) : UIDRef();
    spreadIndex_ = 0;
    // Forgets the page told last, so that AnnounceShownPage at the end tells of the new document's
    // page even when its UID equals the old one.
    shownPage_ = kInvalidUID;
    // A document takes over the workspace's preview setting as it is shown. Without the
    // preference, or without a document, the view keeps the mode that it had.
    if (const auto preference = FromWorkspace<IPreviewMode>(); preference && dataBase)
        preview_ = preference->IsPreview();
    Attach();
    StartSelection(dataBase);
    if (const InterfacePtr<ISpreadContents> contents(spread_); contents)
        viewport_.SetPasteboard(contents->GetPasteboardBounds());
    FitPages(viewport_, spread_);
    // While this is set, each change of the view's size fits the pages again. Scrolling, zooming
    // and going to a page clear it, so that a resize does not undo the place the user chose.
    keepFitted_ = true;
    Invalidate();
    MoveSpriteWithView();
    AnnounceScaled({IViewScale::kShownSpreadChanged, IViewScale::kScaleChanged});
    AnnounceFrontView();
    AnnounceShownPage();
}

// Takes ordinary and master spreads alike. The database is compared first because a UID means
// something only within its own: UID 12 of another document could be the number of a spread here.
bool LayoutView::IsSpreadOfDocument(const UIDRef& spread) const
{
    const auto dataBase = dataBase_.lock();
    if (!dataBase || spread.GetDataBase() != dataBase.get())
        return false;
    const UIDRef root(dataBase.get(), dataBase->GetRootUID());
    const InterfacePtr<IDocumentSpreads> spreads(root);
    const InterfacePtr<IMasterSpreadList> masters(root);
    return (spreads && spreads->GetSpreadIndex(spread.GetUID()) >= 0)
           || (masters && masters->GetMasterSpreadIndex(spread.GetUID()) >= 0);
}

void LayoutView::ShowSpread(const UIDRef& spread, bool fit)
{
    if (!IsSpreadOfDocument(spread))
        return;
    // Taken before spread_ is overwritten. Showing the same spread again only scrolls or fits it;
    // the selection is kept and no change of spread is announced.
    const bool other = spread != spread_;
    spread_ = spread;
    const auto dataBase = dataBase_.lock();
    // A master spread gets no index in this list, so the last ordinary index is kept.
    // OnDocumentChanged uses it to choose a successor when the shown spread goes.
    if (const InterfacePtr<IDocumentSpreads> spreads(UIDRef(dataBase.get(), dataBase->GetRootUID())); spreads)
        if (const int32_t index = spreads->GetSpreadIndex(spread.GetUID()); index >= 0)
            spreadIndex_ = index;
    const ZqReal before = viewport_.GetZoom();
    if (const InterfacePtr<ISpreadContents> contents(spread_); contents) {
        viewport_.SetPasteboard(contents->GetPasteboardBounds());
        if (fit) {
            FitPages(viewport_, spread_);
        } else if (!contents->GetPageBounds().empty()) {
            const ZqRect first = contents->GetPageBounds().front();
            // Where the first page's corner lies in the view is just the distance to scroll: a
            // corner at (120, 40) asks for a scroll by (120, 40), which brings it to the view's
            // own corner.
            viewport_.ScrollBy(viewport_.PasteboardToView().Transform(ZqPoint{first.left, first.top}));
        }
    }
    keepFitted_ = fit;
    Invalidate();
    MoveSpriteWithView();
    if (other) {
        // What was selected stands on the spread no longer shown.
        if (const auto selection = Selection(); selection && !selection->GetItems().IsEmpty())
            selection->Clear();
        // Observers of the view hear of the new spread at once through this message. The lazy
        // notification that follows carries the same news as data.
        if (const InterfacePtr<ISubject> subject(GetBoss()); subject)
            subject->Change(IViewScale::kShownSpreadChangedMessage, IViewScale::kIID);
        AnnounceScaled({IViewScale::kShownSpreadChanged});
    }
    AnnounceZoomChangedFrom(before);
    AnnounceMoved();
}

// Brings a page's spread into view first when another is shown, then fits the page or centres it
// at the present zoom. Anything that is not a page, or is a page of another document, changes
// nothing.
void LayoutView::ShowPage(const UIDRef& page, bool fit)
{
    const InterfacePtr<IPageItemHierarchy> placement(page);
    if (!placement || page.GetDataBase()->GetClass(page.GetUID()) != kPageBoss)
        return;
    const UIDRef spread(page.GetDataBase(), placement->GetParentUID());
    if (spread != spread_)
        ShowSpread(spread, false);
    const InterfacePtr<ISpreadContents> contents(spread_);
    // ShowSpread refuses a spread that is not of this document and leaves spread_ as it was.
    // Comparing again catches that before the page is looked for.
    if (spread != spread_ || !contents)
        return;
    const auto& pages = contents->GetPageUIDs();
    const auto at = std::find(pages.begin(), pages.end(), page.GetUID());
    if (at == pages.end())
        return;
    // The spread's page UIDs and page bounds run in parallel, so the place found in one list
    // serves as the index in the other.
    const ZqRect bounds = contents->GetPageBounds()[static_cast<size_t>(at - pages.begin())];
    const ZqReal before = viewport_.GetZoom();
    if (fit) {
        viewport_.FitArea(bounds);
    } else {
        // The page's centre in view units, less half the view's size, is the distance to scroll.
        // In a view of 800 by 600, a centre at (500, 700) asks for a scroll by (100, 400).
        const ZqPoint centre = viewport_.PasteboardToView().Transform(
            ZqPoint{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2});
        viewport_.ScrollBy(centre - viewport_.GetViewSize() / 2);
    }
    // Cleared even when the page was fitted: the flag fits the whole spread, and the next resize
    // would otherwise go from this page back to all of them.
    keepFitted_ = false;
    Invalidate();
    MoveSpriteWithView();
    AnnounceZoomChangedFrom(before);
    AnnounceMoved();
}

// Gives the page with the largest visible area, not the one nearest the middle. The comparison is
// strict, so of two pages that show equally much the earlier one wins, and a page with nothing in
// view is not chosen. With no page in view the result is empty.
UIDRef LayoutView::CurrentVisiblePage() const
{
    const InterfacePtr<ISpreadContents> contents(spread_);
    if (!contents || !GetDocument())
        return {};
    const ZqRect visible = viewport_.VisibleArea();
    UID best = kInvalidUID;
    ZqReal bestArea = 0;
    const auto& bounds = contents->GetPageBounds();
    const auto& pages = contents->GetPageUIDs();
    for (size_t i = 0; i < bounds.size() && i < pages.size(); ++i) {
        const ZqRect shown = Intersection(bounds[i], visible);
        const ZqReal area = shown.IsEmpty() ? 0 : shown.Width() * shown.Height();
        if (area > bestArea) {
            bestArea = area;
            best = pages[i];
        }
    }
    return best == kInvalidUID ? UIDRef() : UIDRef(spread_.GetDataBase(), best);
}

void LayoutView::AnnounceShownPage()
{
    const UID page = CurrentVisiblePage().GetUID();
    if (page == shownPage_)
        return;
    // Stored before the observers are told, so that one that scrolls the view in answer is
    // compared with the new page and does not set off the same message again.
    shownPage_ = page;
    if (const InterfacePtr<ISubject> subject(GetBoss()); subject)
        subject->Change(IViewScale::kShownPageChangedMessage, IViewScale::kIID);
}

void LayoutView::SetPreview(bool preview)
{
    if (preview_ == preview)
        return;
    preview_ = preview;
    Invalidate();
    if (const InterfacePtr<ISubject> subject(GetBoss()); subject)
        subject->PostLazyNotification(IPreviewMode::kIID, nullptr);
}

// Zooms about the middle of the view. The order is that of the other methods that move the view:
// the viewport first, then the repaint and the sprite, and the announcements last, so that whoever
// listens finds the new state.
void LayoutView::ZoomBy(ZqReal factor)
{
    keepFitted_ = false;
    const ZqReal before = viewport_.GetZoom();
    viewport_.ZoomAbout(viewport_.GetViewSize() / 2, factor);
    Invalidate();
    MoveSpriteWithView();
    AnnounceZoomChangedFrom(before);
    AnnounceMoved();
}

void LayoutView::SetZoom(ZqReal zoom)
{
    keepFitted_ = false;
    const ZqReal before = viewport_.GetZoom();
    viewport_.SetZoomAbout(viewport_.GetViewSize() / 2, zoom);
    Invalidate();
    MoveSpriteWithView();
    AnnounceZoomChangedFrom(before);
    AnnounceMoved();
}

void LayoutView::FitToWindow()
{
    const ZqReal before = viewport_.GetZoom();
    FitPages(viewport_, spread_);
    keepFitted_ = true;
    Invalidate();
    MoveSpriteWithView();
    AnnounceZoomChangedFrom(before);
    AnnounceMoved();
}

void LayoutView::ScrollBy(ZqPoint units)
{
    keepFitted_ = false;
    viewport_.ScrollBy(units);
    Invalidate();
    MoveSpriteWithView();
    AnnounceMoved();
}

// The viewport gets the new size before the pages are fitted, since they are to fit the new size
// and not the old. A view that is not kept fitted keeps its zoom.
void LayoutView::UI_DoBoundsChanged()
{
    viewport_.SetViewSize({GetBounds().width, GetBounds().height});
    if (keepFitted_) {
        const ZqReal before = viewport_.GetZoom();
        FitPages(viewport_, spread_);
        AnnounceZoomChangedFrom(before);
    }
    Invalidate();
    MoveSpriteWithView();
    AnnounceMoved();
}

void LayoutView::AnnounceScaled(std::initializer_list<ClassID> changes) const
{
    const InterfacePtr<ISubject> subject(GetBoss());
    if (!subject)
        return;
    auto data = std::make_unique<ListLazyNotificationData<ClassID>>();
    for (const ClassID change : changes)
        data->ItemChanged(change);
    subject->PostLazyNotification(IViewScale::kIID, std::move(data));
}

void LayoutView::AnnounceZoomChangedFrom(ZqReal before) const
{
    // An exact comparison serves here: both values come from the same viewport, so a zoom that was
    // not changed is equal to the last bit and announces nothing.
    if (viewport_.GetZoom() != before)
        AnnounceScaled({IViewScale::kScaleChanged});
}

// Only the front view speaks on the session, as the listeners there follow the view in front. The
// shown page goes to the view's own subject and is checked for any view.
void LayoutView::AnnounceMoved()
{
    if (Front() == this)
        AnnounceOnSession(IActiveContext::kContextViewMoved, IActiveContext::kContextViewProtocol);
    AnnounceShownPage();
}

void LayoutView::OnDocumentChanged()
{
    // Half of the key under which UI_DrawContent keeps the gathered items. Without this step the
    // next paint would draw the list from before the change.
    ++changes_;
    // A spread that has gone, with its last page or by an undo, gives way to the one that stands where it stood.
    if (const auto dataBase = dataBase_.lock(); dataBase && !IsSpreadOfDocument(spread_)) {
        const InterfacePtr<IDocumentSpreads> spreads(UIDRef(dataBase.get(), dataBase->GetRootUID()));
        if (spreads && spreads->GetSpreadCount() > 0) {
            // The clamp keeps the old place within what is left. If the last of four spreads,
            // index 3, goes, 2 is taken; if index 1 goes, 1 stays and now names the spread that
            // followed it.
            ShowSpread(UIDRef(dataBase.get(),
                              spreads->GetNthSpreadUID(std::clamp(spreadIndex_, 0, spreads->GetSpreadCount() - 1))),
                       true);
            // ShowSpread has already set the pasteboard, asked for the repaint and announced the
            // move.
            return;
        }
    }
    // The change may have been to the spread's pages.
    if (const InterfacePtr<ISpreadContents> contents(spread_); contents)
        viewport_.SetPasteboard(contents->GetPasteboardBounds());
    Invalidate();
    // What it shows may have moved on the screen, and the pages may have changed under it.
    AnnounceMoved();
}

void LayoutView::Attach()
{
    if (IDocument* document = GetDocument(); document && observer_)
        observer_->Watch(document);
}

void LayoutView::Detach()
{
    StopSelection();
    if (IDocument* document = GetDocument(); document && observer_)
        observer_->StopWatching(document);
}

void LayoutView::SetHandScrolling(bool scrolling)
{
    if (handScrolling_ == scrolling)
        return;
    // Both edges ask for a repaint: the start to let pictures and text be drawn as grey boxes, the
    // end to bring them back in full.
    handScrolling_ = scrolling;
    Invalidate();
}

// Paints into an image of its own and copies that to the surface at the end. The order of the
// steps is the stacking: the spread, the selection's handles, the drag's outline, the reference
// point, the sprite, the readout, and last the scroll bars, which go straight to the context.
void LayoutView::UI_DrawContent(lumoui::Scrivet& context)
{
    // Only what is to be painted again, at the pixels' own size, so that lines and text are sharp at any scale and a
    // drag step that asks for a small part of the view costs only that part.
    const float scale = context.GetScale();
    // Rounded outwards to whole pixels, so that the image covers the clip without half pixels at
    // its edges. At a scale of 1.5, a clip from 10 to 21 units is 15 to 31.5 pixels, becomes 15 to
    // 32, and is 10 to 21.33 in units again.
    const lumoui::RectF area =
        context.GetClipBounds().Intersected(GetLocalBounds()).Scaled(scale).RoundedOut().Scaled(1 / scale);
    // The products are whole numbers but for the error of the division above. Rounding to the
    // nearest gets them back, where a plain cast could turn 14.9999 into 14.
    const int left = static_cast<int>(std::lround(area.x * scale));
    const int top = static_cast<int>(std::lround(area.y * scale));
    const int width = static_cast<int>(std::lround(area.width * scale));
    const int height = static_cast<int>(std::lround(area.height * scale));
    if (width <= 0 || height <= 0)
        return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);

    // Applied from left to right: pasteboard to view, view to pixels, then the shift that puts the
    // painted area's corner at the image's origin. At scale 2 with left 40 and top 10, the view's
    // point (30, 20) becomes (60, 40) and then (20, 30).
    const ZqMatrix toPixels = viewport_.PasteboardToView() * ZqMatrix::Scaling(scale, scale)
                              * ZqMatrix::Translation({static_cast<ZqReal>(-left), static_cast<ZqReal>(-top)});
    LayoutPainter painter(cairo, lumoui::theme::CurrentTheme(), toPixels);
    const auto dataBase = dataBase_.lock();
    if (dataBase && !dataBase->GetSysFile().IsEmpty())
        painter.SetPictureFolder(dataBase->GetSysFile().GetPath().parent_path());
    if (const auto greeking = FromWorkspace<IGreekingPreference>(); handScrolling_ && greeking) {
        const int32_t mode = greeking->Get();
        painter.SetGreeking(mode == IGreekingPreference::kGreekImages
                                || mode == IGreekingPreference::kGreekImagesAndText,
                            mode == IGreekingPreference::kGreekImagesAndText);
    }
    const ZqRect painted = viewport_.ViewToPasteboard().Transform(ZqRect{area.x, area.y, area.Right(), area.Bottom()});
    // spread_ still names its database after that has gone, so it counts only while the weak
    // pointer locks. Otherwise an empty spread is painted.
    const UIDRef spread = dataBase ? spread_ : UIDRef();
    // The items are gathered again only when the spread or the change count differs from the last
    // paint. Another spread drops all decoded pictures; a change on the same one drops only those
    // whose bytes differ, so that an edit elsewhere costs no decoding.
    if (itemsOf_ != std::pair(spread, changes_)) {
        items_ = LayoutPainter::GatherItems(spread);
        if (itemsOf_ && itemsOf_->first != spread)
            generatedPictures_.Clear();
        else
            generatedPictures_.Prune();
        itemsOf_ = {spread, changes_};
    }
    painter.SetGeneratedPictures(&generatedPictures_);
    painter.SetPreview(preview_);
    painter.PaintSpread(spread, Intersection(painted, viewport_.VisibleArea()), items_);
    const UIDList selected = dataBase ? GetSelectedItems() : UIDList();
    for (int32_t i = 0; i < selected.Length(); ++i) {
        if (const InterfacePtr<IPageItemGeometry> geometry(selected.GetRef(i)); geometry)
            painter.PaintSelection(geometry->GetBoundingBox(), kHandleSize * scale);
    }
    if (outline_)
        painter.PaintDragOutline(*outline_);
    if (const InterfacePtr<IRefPointData> point(GetBoss()); point && point->IsShown() && point->IsEnabled()) {
        if (const Utils<IRefPointShape> marker; marker) {
            // Scale 1, because toPixels has already brought the point to the image's pixels.
            lumoui::scrivet::Scrivet port(cairo, 1);
            marker->Draw(port, toPixels.Transform(point->GetPoint()),
                         lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kAccent));
        }
    }
    // The sprite and the readout draw in the view's own units.
    cairo_translate(cairo, -left, -top);
    if (sprite_) {
        lumoui::scrivet::Scrivet port(cairo, scale);
        sprite_->DrawShapes(port);
    }
    // Forgotten at each paint and set again only when the readout was drawn with some width.
    // InvalidateReadout uses it to know what to wipe.
    readoutBox_.reset();
    if (const Utils<IUIFeedbackUtils> readout; feedback_ && readout) {
        lumoui::scrivet::Scrivet port(cairo, scale);
        ZqRect box;
        if (readout->DrawCursorFeedback(&port, &box, feedback_->fields.get(), feedbackFont_, feedback_->pointer,
                                        feedback_->kind)
                == kSuccess
            && box.Width() > 0)
            readoutBox_ = box;
    }

    cairo_surface_flush(surface);
    // Cairo asks for the flush before its pixels are read directly. Its stride is in bytes and the
    // view's in pixels of four bytes each, so a stride of 404 becomes 101.
    const lumoui::scrivet::PixelView pixels{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                                            width, height, cairo_image_surface_get_stride(surface) / 4};
    context.GetSurface()->DrawPixels(pixels, area, 1, std::nullopt);
    // `pixels` points into the image's own memory, so the image is destroyed only after DrawPixels
    // has returned.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    for (const bool vertical : {true, false})
        lumoui::controls::DrawScrollBar(context, BarTrack(vertical), BarGeometry(vertical));
}

namespace {

float BarThickness()
{
    return lumoui::theme::CurrentTheme().GetMetrics().Spacing(1.5f);
}

} // namespace

// Gives the visible length, the whole length and the offset, all in view units. The scroll is
// counted from the pasteboard's edge, which need not be at zero: with the top at -100, a scroll of
// 50 and a zoom of 2, the offset is (50 + 100) * 2 = 300.
lumoui::controls::ScrollBarGeometry LayoutView::BarGeometry(bool vertical) const
{
    if (!GetDocument())
        return {};
    const ZqRect& pasteboard = viewport_.GetPasteboard();
    const ZqReal zoom = viewport_.GetZoom();
    const ZqPoint scroll = viewport_.GetScroll();
    const ZqPoint size = viewport_.GetViewSize();
    return vertical ? lumoui::controls::ScrollBarGeometry{static_cast<float>(size.y),
                                                          static_cast<float>(pasteboard.Height() * zoom),
                                                          static_cast<float>((scroll.y - pasteboard.top) * zoom)}
                    : lumoui::controls::ScrollBarGeometry{static_cast<float>(size.x),
                                                          static_cast<float>(pasteboard.Width() * zoom),
                                                          static_cast<float>((scroll.x - pasteboard.left) * zoom)};
}

lumoui::RectF LayoutView::BarTrack(bool vertical) const
{
    const lumoui::RectF bounds = GetLocalBounds();
    const float thickness = BarThickness();
    // Each bar leaves the corner where they meet to the other, when the other shows.
    if (vertical) {
        // Asks for the other bar's geometry, not its track: two tracks that asked for each other
        // would never come to an end.
        const float below = BarGeometry(false).IsNeeded() ? thickness + 2 : 0;
        return lumoui::controls::RightScrollTrack({bounds.x, bounds.y, bounds.width, bounds.height - below}, thickness);
    }
    const float beside = BarGeometry(true).IsNeeded() ? thickness + 2 : 0;
    return lumoui::controls::BottomScrollTrack(bounds, thickness, beside);
}

std::optional<lumoui::RectF> LayoutView::ScrollThumb(bool vertical) const
{
    const lumoui::controls::ScrollBarGeometry geometry = BarGeometry(vertical);
    if (!geometry.IsNeeded())
        return std::nullopt;
    const lumoui::RectF track = BarTrack(vertical);
    const float thickness = vertical ? track.width : track.height;
    // As the bar draws it: never shorter than three times its thickness.
    const auto [start, length] = geometry.Thumb(vertical ? track.height : track.width, 3 * thickness);
    return vertical ? lumoui::RectF{track.x, track.y + start, track.width, length}
                    : lumoui::RectF{track.x + start, track.y, length, track.height};
}

bool LayoutView::OnScrollBar(lumoui::PointF local) const
{
    for (const bool vertical : {true, false}) {
        const lumoui::RectF track = BarTrack(vertical);
        const lumoui::RectF reach = vertical ? track.Inset({-2, 0, -2, 0}) : track.Inset({0, -2, 0, -2});
        if (BarGeometry(vertical).IsNeeded() && reach.Contains(local))
            return true;
    }
    return false;
}

// The bar gives an absolute offset, whereas ScrollBy takes a distance, hence the subtraction. With
// the offset at 300 and a maximum of 400, a wish for 450 is held to 400 and scrolls by 100.
void LayoutView::ScrollToBarOffset(bool vertical, float offset)
{
    const lumoui::controls::ScrollBarGeometry geometry = BarGeometry(vertical);
    const ZqReal by = std::clamp(offset, 0.f, geometry.MaximumOffset()) - geometry.offset;
    ScrollBy(vertical ? ZqPoint{0, by} : ZqPoint{by, 0});
}

bool LayoutView::UI_DoMouseWheel(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event)
{
    // Control is tested first, so it zooms even with Shift held. For scrolling the sign is turned:
    // one notch up, a wheelY of 1, scrolls by -48, towards the top.
    if (event.modifiers & lumoui::ui::kControl)
        ZoomAt(event.position, std::pow(kWheelZoom, event.wheelY));
    else if (event.modifiers & lumoui::ui::kShift)
        ScrollBy({-event.wheelY * kWheelStep, 0});
    else
        ScrollBy({-event.wheelX * kWheelStep, -event.wheelY * kWheelStep});
    return true;
}

ZqPoint LayoutView::ToPasteboard(lumoui::PointF local) const
{
    return viewport_.ViewToPasteboard().Transform(ZqPoint{local.x, local.y});
}

// Gives the topmost item at a point in pasteboard points. Children are kept back to front, so
// layers and items are both walked from the last to the first. The test is on the bounding box,
// and only direct children of a layer are looked at. A missing spread or layer starts its loop at
// -1, which skips it.
UIDRef LayoutView::ItemAt(ZqPoint point) const
{
    const InterfacePtr<IPageItemHierarchy> layers(spread_);
    for (int32_t l = layers ? layers->GetChildCount() - 1 : -1; l >= 0; --l) {
        const InterfacePtr<IPageItemHierarchy> layer(UIDRef(spread_.GetDataBase(), layers->GetChildUID(l)));
        for (int32_t i = layer ? layer->GetChildCount() - 1 : -1; i >= 0; --i) {
            const UIDRef item(spread_.GetDataBase(), layer->GetChildUID(i));
            const InterfacePtr<IPageItemGeometry> geometry(item);
            if (geometry && geometry->GetBoundingBox().PointIn(point))
                return item;
        }
    }
    return {};
}

void LayoutView::OpenContextMenu(const UIDRef& item, lumoui::PointF local)
{
    // A right click on a selected frame keeps the selection, so that the menu acts on all of it.
    if (const auto selection = Selection(); selection && !(item && selection->IsSelected(item.GetUID())))
        Click(item, false);
    ApplicationMenus* application = ApplicationMenus::Current();
    lumoui::ui::UI_RootNode* root = GetRootNode();
    if (!application || !root)
        return;
    // Asked of the selection manager only after the click above, so that the menu answers to what
    // is selected now.
    const InterfacePtr<IContextMenuSuite> menu(SelectionManager().get());
    if (!menu || menu->HasContextMenu() != 1)
        return;
    const std::string name = menu->GetContextMenuName().GetUTF8String();
    if (name.empty() || !application->menus.HasMenu(name))
        return;
    // The old menu's exit resets contextMenu_, so it has to be closed before the new one is stored
    // there; later, its callback would clear the new one.
    if (contextMenu_)
        contextMenu_->Close();
    contextMenu_ = PopupMenuNode::OpenAtPointer(*root, application->menus, name, ConvertToRoot(local),
                                                [this](PopupMenuNode::Exit) { contextMenu_.reset(); });
}

InterfacePtr<ITracker> LayoutView::QueryTracker() const
{
    const auto registry = FromSingleton<ITrackerFactory>(kTrackerRegistryBoss);
    if (!registry)
        return nullptr;
    // Until the tool box has a current tool, the selection tool's trackers serve.
    ClassID tool = kDefaultLayoutTool;
    if (const Utils<IToolBoxUtils> tools; tools) {
        if (const auto current = tools->QueryCurrentTool(IToolBoxUtils::kLayoutToolType))
            tool = GetClass(current.get());
    }
    // Trackers are found by the class of the view and that of the tool together. Null when the
    // pair has none, and the press is then left unhandled.
    return registry->QueryTracker(kLayoutViewBoss, tool);
}

TrackingPoint LayoutView::TrackingPointOf(const lumoui::ui::MouseEvent& event) const
{
    TrackingPoint at{.where = {event.position.x, event.position.y}, .modifiers = event.modifiers};
    // Read from the system at the moment of the call, in screen pixels, whereas `where` comes from
    // the event in the view's units.
    GetCursorPos(&at.global);
    return at;
}

bool LayoutView::UI_DoMouseDown(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event)
{
    // Kept at each press, move and release, so that Escape can set the cursor right without
    // waiting for the mouse to move.
    mouse_ = event.position;
    // Edit's commands, the Window menu and the panels follow the view that the user works in.
    if (Front() != this)
        activate_ ? activate_() : BringToFront();
    if (event.button == lumoui::ui::MouseButton::kRight && GetDocument()) {
        OpenContextMenu(ItemAt(ToPasteboard(event.position)), event.position);
        return true;
    }
    if (event.button != lumoui::ui::MouseButton::kLeft || !GetDocument())
        return false;
    if (tracker_)
        EndTracking();
    // A press on a bar scrolls; it is no press on the spread.
    for (const bool vertical : {true, false}) {
        if (const auto offset = thumbDrag_.Press(BarGeometry(vertical), BarTrack(vertical), event.position)) {
            // While this holds a value, moves go to that bar and not to a tracker, until the left
            // button comes up or the capture is lost.
            thumbVertical_ = vertical;
            ScrollToBarOffset(vertical, *offset);
            return true;
        }
    }
    // A loaded place gun puts what it holds down where the view is clicked, whatever the tool.
    if (IDataBase* dataBase = spread_.GetDataBase(); dataBase && PlaceGun::IsLoaded(*dataBase)) {
        const UIDList placed = PlaceGun::PlaceAt(spread_, ToPasteboard(event.position));
        if (const auto selection = Selection(); selection && !placed.IsEmpty())
            selection->Select(placed, ILayoutSelection::Mode::kReplace);
        UpdateCursor(event.position);
        return true;
    }
    auto tracker = QueryTracker();
    // The tracker is kept only once it has accepted the press. One that refuses is dropped here,
    // before the key filter and the idle flag are set, so there is nothing to undo.
    if (!tracker || !tracker->BeginTracking(GetBoss(), TrackingPointOf(event)))
        return false;
    tracker_ = std::move(tracker);
    // With the filter in place, keys reach UI_DoPreKeyboardEvent first, where Escape can end the
    // drag. EndTracking takes out the filter and clears the idle flag set below, so each way out
    // of a drag must go through it.
    if (auto* manager = lumoui::ui::UI_NodeManager::Get(false))
        manager->AddKeyboardEventFilterNode(this, true);
    if (const auto idle = FromSession<IIdleTaskManager>())
        idle->SetFlag(IIdleTaskManager::kMouseTracking, true);
    UpdateCursor(event.position);
    return true;
}

bool LayoutView::UI_DoMouseMove(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event)
{
    mouse_ = event.position;
    if (thumbVertical_) {
        const bool vertical = *thumbVertical_;
        if (const auto offset = thumbDrag_.Move(BarGeometry(vertical), BarTrack(vertical),
                                                vertical ? event.position.y : event.position.x))
            ScrollToBarOffset(vertical, *offset);
        return true;
    }
    UpdateCursor(event.position);
    if (!tracker_)
        return false;
    tracker_->ContinueTracking(TrackingPointOf(event));
    return true;
}

bool LayoutView::UI_DoMouseUp(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event)
{
    mouse_ = event.position;
    if (thumbVertical_ && event.button == lumoui::ui::MouseButton::kLeft) {
        thumbVertical_.reset();
        thumbDrag_.Release();
        UpdateCursor(event.position);
        return true;
    }
    if (!tracker_)
        return false;
    // The tracker may be asked for again while it finishes, as when its command redraws the view.
    const auto tracker = std::exchange(tracker_, nullptr);
    tracker->EndTracking(TrackingPointOf(event));
    // tracker_ is already empty, so this only clears the filter, the flag and what the drag
    // showed. With the tracker still there, it would abort what has just been finished.
    EndTracking();
    UpdateCursor(event.position);
    return true;
}

void LayoutView::UI_DoMouseCaptureLost()
{
    if (std::exchange(thumbVertical_, std::nullopt))
        thumbDrag_.Release();
    // Another window took the mouse before the button came up, as an alert or a drag does: the drag edits nothing.
    if (tracker_)
        EndTracking();
}

bool LayoutView::UI_DoPreKeyboardEvent(lumoui::ui::UI_Node&, const lumoui::ui::KeyboardEvent& event)
{
    if (!tracker_ || !event.IsKeyDown(lumoui::ui::keys::kEscape))
        return false;
    // Nothing moves, nothing is made: the release that follows finds no drag to finish.
    EndTracking();
    ShowToWatchers(event, *this);
    // The cursor is the tool's again, or that of what lies under the mouse, before the mouse next moves.
    UpdateCursor(mouse_);
    return true;
}

// The common clean-up for drags that were finished, cancelled or cut off. It aborts only a tracker
// that is still held, and may also be called when nothing is under way.
void LayoutView::EndTracking()
{
    if (auto* manager = lumoui::ui::UI_NodeManager::Get(false))
        manager->RemoveKeyboardEventFilterNode(this, true);
    // Taken out of the member before the abort, so that a call back into the view finds no tracker
    // to end a second time.
    if (tracker_)
        std::exchange(tracker_, nullptr)->AbortTracking();
    if (const auto idle = FromSession<IIdleTaskManager>())
        idle->SetFlag(IIdleTaskManager::kMouseTracking, false);
    // Taken after the abort, as the tracker may clear its own feedback there, which is announced
    // by itself, but before the rest is dropped, so that the end is told just once.
    const bool wasShown = ShowsDrag();
    InvalidateOutline(outline_);
    outline_.reset();
    if (sprite_)
        std::exchange(sprite_, nullptr)->DestroySprite();
    // Before feedback_ is reset, because the readout's present place is worked out from it.
    InvalidateReadout();
    feedback_.reset();
    AnnounceDragShown(wasShown);
}

// Two interface pointers to one object may differ in address, so both sides are brought to their
// controlling unknown and those are compared. Null when no live view has that boss.
LayoutView* LayoutView::FromBoss(const IZqUnknown* boss)
{
    const InterfacePtr<IControllingUnknown> wanted(const_cast<IZqUnknown*>(boss));
    if (!wanted)
        return nullptr;
    for (LayoutView* view : LiveViews())
        if (InterfacePtr<IControllingUnknown>(view->GetBoss()).get() == wanted.get())
            return view;
    return nullptr;
}

ZqPoint LayoutView::ToView(ZqPoint pasteboard) const
{
    return viewport_.PasteboardToView().Transform(pasteboard);
}

bool LayoutView::ShowsDrag() const
{
    return outline_ || sprite_ || feedback_;
}

// Tells only of the edges: the first of outline, sprite and readout to appear, and the last to go.
// An outline added beside a sprite is not announced. Callers must take `wasShown` before they
// change any of the three.
void LayoutView::AnnounceDragShown(bool wasShown) const
{
    if (wasShown != ShowsDrag())
        AnnounceOnSession(wasShown ? IActiveContext::kContextViewDragEnded : IActiveContext::kContextViewDragShown,
                          IActiveContext::kContextViewProtocol);
}

void LayoutView::SetTrackingOutline(std::optional<ZqRect> outline)
{
    if (outline == outline_)
        return;
    const bool wasShown = ShowsDrag();
    // The old box is marked to wipe it and the new one to draw it, so that a drag step repaints
    // two small areas and not the whole view.
    InvalidateOutline(outline_);
    outline_ = outline;
    InvalidateOutline(outline_);
    AnnounceDragShown(wasShown);
}

void LayoutView::InvalidateOutline(const std::optional<ZqRect>& outline)
{
    if (!outline)
        return;
    const ZqRect box = viewport_.PasteboardToView().Transform(*outline);
    Invalidate(ToRectF(box).Inset(-kDragLineReach));
}

void LayoutView::SetTrackingFeedback(ZqPoint pointer, FeedbackKind kind, InterfacePtr<IControlView> fields)
{
    const bool wasShown = ShowsDrag();
    // Called on both sides of the change: here for the readout as it was, and below for the place
    // it moves to.
    InvalidateReadout();
    feedback_ = Feedback{pointer, kind, std::move(fields)};
    InvalidateReadout();
    AnnounceDragShown(wasShown);
}

void LayoutView::InvalidateReadout()
{
    // Where it was drawn last, and where it goes now: found by drawing it where nothing shows.
    if (readoutBox_)
        Invalidate(ToRectF(*readoutBox_).Inset(-kDragLineReach));
    const Utils<IUIFeedbackUtils> readout;
    if (!feedback_ || !readout)
        return;
    // At the scale of the view's pixels, so that its text measures as it will be drawn.
    const lumoui::ui::UI_RootNode* root = GetRootNode();
    // One pixel is enough to draw on, as only the box that the call reports is wanted. The scale
    // falls back to 1 while the view has no root.
    std::uint32_t pixel = 0;
    lumoui::scrivet::Scrivet scratch(lumoui::scrivet::PixelView{&pixel, 1, 1, 1},
                                     root && root->GetScale() > 0 ? root->GetScale() : 1.f);
    ZqRect box;
    if (readout->DrawCursorFeedback(&scratch, &box, feedback_->fields.get(), feedbackFont_, feedback_->pointer,
                                    feedback_->kind)
            == kSuccess
        && box.Width() > 0)
        Invalidate(ToRectF(box).Inset(-kDragLineReach));
}

// From here on the view ends the sprite's life: DestroySprite is called when another replaces it,
// or null is set, or the drag ends. Setting the same sprite again must return early, or it would
// be destroyed while still in use.
void LayoutView::SetTrackingSprite(InterfacePtr<ISprite> sprite)
{
    if (sprite == sprite_)
        return;
    const bool wasShown = ShowsDrag();
    if (sprite_)
        sprite_->DestroySprite();
    sprite_ = std::move(sprite);
    AnnounceDragShown(wasShown);
}

// Gives the sprite the whole new transform, not a distance, so it must be called after the
// viewport has changed.
void LayoutView::MoveSpriteWithView()
{
    if (sprite_)
        sprite_->Scroll(viewport_.PasteboardToView());
}

void LayoutView::InvalidateReferencePoint(ZqPoint point)
{
    const ZqPoint at = ToView(point);
    const auto reach = static_cast<float>(kReferencePointReach);
    // A square around the marker: a point at (100, 80) in the view marks 84 to 116 across and 64
    // to 96 down.
    Invalidate(lumoui::RectF::FromEdges(static_cast<float>(at.x) - reach, static_cast<float>(at.y) - reach,
                                        static_cast<float>(at.x) + reach, static_cast<float>(at.y) + reach));
}

void LayoutView::ClearTrackingFeedback()
{
    const bool wasShown = ShowsDrag();
    InvalidateReadout();
    feedback_.reset();
    AnnounceDragShown(wasShown);
}

// Zooms about the pointer, so that what lies under it is to stay there, where ZoomBy holds the
// middle of the view.
void LayoutView::ZoomAt(lumoui::PointF local, ZqReal factor)
{
    keepFitted_ = false;
    const ZqReal before = viewport_.GetZoom();
    viewport_.ZoomAbout({local.x, local.y}, factor);
    Invalidate();
    MoveSpriteWithView();
    AnnounceZoomChangedFrom(before);
    AnnounceMoved();
}

void LayoutView::HandedOnDragEnded(bool cancelledByEscape)
{
    if (cancelledByEscape)
        ShowToWatchers({.type = lumoui::ui::KeyboardEvent::Type::kKeyDown, .key = lumoui::ui::keys::kEscape}, *this);
    // The drag's cursor is down: the view under the mouse, if any, says what it is there.
    POINT screen{};
    GetCursorPos(&screen);
    // The window under the mouse may show another view than this one, so the cursor is set by that
    // window's view. Over anything that is not a document window the manager is given no provider.
    const DocumentWindow* window = DocumentWindow::FromSysWindow(WindowFromPoint(screen));
    const lumoui::ui::UI_RootNode* root = window ? window->View().GetRootNode() : nullptr;
    if (!root) {
        if (const auto cursors = FromApplication<ICursorMgr>())
            cursors->SetCursor(nullptr, nullptr, {}, 0);
        return;
    }
    ScreenToClient(window->GetSysWindow(), &screen);
    const float scale = root->GetScale() > 0 ? root->GetScale() : 1.f;
    // Client coordinates are in pixels and the root's in units: at a scale of 1.5, the pixel (300,
    // 150) is the point (200, 100).
    const lumoui::PointF inRoot{static_cast<float>(screen.x) / scale, static_cast<float>(screen.y) / scale};
    window->View().UpdateCursor(window->View().ConvertFromRoot(inRoot));
}

// While a tracker runs its cursor stays, even with the mouse outside the view, since the drag is
// not over.
void LayoutView::UI_DoMouseLeave()
{
    UI_Node::UI_DoMouseLeave();
    // Nothing else sets the cursor yet: the arrow goes back up as the mouse leaves for the panels.
    if (const auto cursors = FromApplication<ICursorMgr>(); cursors && !tracker_)
        cursors->SetCursor(nullptr, nullptr, {}, 0);
}

std::optional<ZqRect::PointIndex> LayoutView::HandleOf(const UIDRef& item, lumoui::PointF local) const
{
    const InterfacePtr<IPageItemGeometry> geometry(item);
    if (!geometry)
        return std::nullopt;
    const ZqRect box = geometry->GetBoundingBox();
    // 7 / 2 + 3 = 6.5 units to each side of the handle's centre. It is compared in view units, so
    // the reach on the screen is the same at any zoom.
    const ZqReal reach = kHandleSize / 2 + kHandleMargin;
    std::optional<ZqRect::PointIndex> nearest;
    ZqReal nearestDistance = 0;
    // Handles of a small frame overlap: the one nearest the point wins, so that each corner can still be taken.
    for (int index = ZqRect::kLeftTop; index <= ZqRect::kRightBottom; ++index) {
        const auto handle = static_cast<ZqRect::PointIndex>(index);
        if (handle == ZqRect::kCenter)
            continue;
        const ZqPoint at = viewport_.PasteboardToView().Transform(box.GetPoint(handle));
        const ZqReal dx = std::abs(at.x - local.x);
        const ZqReal dy = std::abs(at.y - local.y);
        if (dx > reach || dy > reach)
            continue;
        // The larger of the two distances fits a square handle. On the top edge of a frame 10
        // units wide, a press 2 units from the left is 2 from the corner and 3 from the middle
        // handle, so the corner wins. At equal distance the lower index is kept.
        if (const ZqReal distance = std::max(dx, dy); !nearest || distance < nearestDistance) {
            nearest = handle;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::optional<LayoutView::HandleHit> LayoutView::HandleAt(lumoui::PointF local) const
{
    if (!GetDocument())
        return std::nullopt;
    const UIDList selected = GetSelectedItems();
    // The items' handles are drawn in the order of the selection, the last on top.
    for (int32_t i = selected.Length() - 1; i >= 0; --i) {
        if (const auto handle = HandleOf(selected.GetRef(i), local))
            return HandleHit{selected.GetRef(i), *handle};
    }
    return std::nullopt;
}

// Takes `box` in pasteboard points and lists the items back to front, the opposite order to
// ItemAt. An item counts as soon as its bounding box overlaps; it need not lie wholly inside.
UIDList LayoutView::ItemsTouching(const ZqRect& box) const
{
    UIDList items(spread_.GetDataBase());
    const InterfacePtr<IPageItemHierarchy> layers(spread_);
    for (int32_t l = 0; layers && l < layers->GetChildCount(); ++l) {
        const InterfacePtr<IPageItemHierarchy> layer(UIDRef(spread_.GetDataBase(), layers->GetChildUID(l)));
        for (int32_t i = 0; layer && i < layer->GetChildCount(); ++i) {
            const UIDRef item(spread_.GetDataBase(), layer->GetChildUID(i));
            if (const InterfacePtr<IPageItemGeometry> geometry(item);
                geometry && geometry->GetBoundingBox().Overlaps(box))
                items.Append(item.GetUID());
        }
    }
    return items;
}

std::int32_t LayoutView::CursorOfHandle(ZqRect::PointIndex handle)
{
    switch (handle) {
    case ZqRect::kLeftTop:
    case ZqRect::kRightBottom:
        return CursorSpec::kSizeNWSE;
    case ZqRect::kRightTop:
    case ZqRect::kLeftBottom:
        return CursorSpec::kSizeNESW;
    case ZqRect::kMiddleTop:
    case ZqRect::kMiddleBottom:
        return CursorSpec::kSizeNS;
    case ZqRect::kLeftMiddle:
    case ZqRect::kRightMiddle:
        return CursorSpec::kSizeWE;
    case ZqRect::kCenter:
        break;
    }
    return CursorSpec::kStandardPointer;
}

// The order of the tests is the order of precedence: a running drag, the scroll bars, the
// reference point, a handle, and last the frame itself. A bar thus hides a handle beneath it.
std::int32_t LayoutView::CursorIdAt(lumoui::PointF local) const
{
    if (tracker_)
        return tracker_->GetTrackingCursor();
    if (!GetDocument() || OnScrollBar(local))
        return CursorSpec::kStandardPointer;
    // The reference point's marker, drawn over the handles, is dragged as anything else that moves.
    if (const Utils<IRefPointUIUtils> marker; marker && marker->IsReferencePointVisible(GetBoss())
                                              && marker->HitTestReferencePoint(GetBoss(), ToPasteboard(local)))
        return LayoutCursorProvider::kMoveCursor;
    if (const auto hit = HandleAt(local))
        return CursorOfHandle(hit->handle);
    const UIDList selected = GetSelectedItems();
    // Only the topmost item counts: where an unselected frame covers a selected one, the plain
    // pointer shows.
    const UIDRef item = ItemAt(ToPasteboard(local));
    if (item && selected.Contains(item.GetUID()))
        return LayoutCursorProvider::kMoveCursor;
    return CursorSpec::kStandardPointer;
}

void LayoutView::UpdateCursor(lumoui::PointF local) const
{
    const auto cursors = FromApplication<ICursorMgr>();
    if (!cursors)
        return;
    // In the view's own units and not screen pixels, rounded because POINT holds whole numbers:
    // 12.6 becomes 13.
    const POINT where{static_cast<LONG>(std::lround(local.x)), static_cast<LONG>(std::lround(local.y))};
    cursors->SetCursor(cursorProvider_.get(), nullptr, where, 0);
}
