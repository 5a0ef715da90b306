/*
 * Keeps the touch status bar in step with the front layout view and turns its presses into host
 * commands. AutoAttach subscribes to the bar's widgets, the document, the view, the application
 * and the session; Update and LazyUpdate then receive their changes, and AutoDetach undoes the
 * subscriptions. The drop-down's strings and its UID list are parallel by index, and the button
 * states and navigation rely on that. fDocument and fLayoutView hold what is observed at the
 * moment, so the old one has to be detached before a new one is attached.
 */
#include "plugin/touch/TouchStatusBarObserver.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/document/IPreviewMode.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/document/LayoutActionIds.h"
#include "hostlib/document/PageCommands.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/LazyNotificationData.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/widgets/graphics/IViewCoordinates.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/touch/TouchHostActions.h"

#include <array>

REGISTER_IMPLEMENTATION(TouchStatusBarObserver, kTouchStatusBarObserverImpl);
const BossClass kTouchStatusBarPanelBossClass{
    kTouchStatusBarPanelBoss, kPanelWidgetBoss, {kTouchStatusBarObserverImpl}};

namespace {

/// Any depth of the panel's widgets.
constexpr int kAnyDepth = 9999;
/// The drop-down's last entry, after the pages and a separator.
ZqString DeleteEntryText()
{
    // The translated text is also the entry's identity: EnableDeleteEntry searches for it and
    // HandlePageChosen compares the chosen string with it. Text made in another way would no
    // longer match.
    return ZqString("Delete Current Page").Translated();
}

/// The buttons whose presses the observer hears.
constexpr std::array kButtons{TouchStatusBarObserver::kPreviousButton,   TouchStatusBarObserver::kNextButton,
                              TouchStatusBarObserver::kNewPageButton,    TouchStatusBarObserver::kFitWindowButton,
                              TouchStatusBarObserver::kActualSizeButton, TouchStatusBarObserver::kPreviewButton};

Utils<FrontDocumentUtils> LayoutUtils()
{
    return Utils<FrontDocumentUtils>();
}

/// The front view when it is a layout view.
IZqUnknown* FrontLayoutView()
{
    const auto utils = LayoutUtils();
    auto* view = utils ? const_cast<IZqUnknown*>(utils->GetFrontView()) : nullptr;
    // The temporary pointer only tests for the layout interface. The caller gets a plain pointer
    // without a reference of its own, so whoever keeps the view must retain it, as AttachToLayout
    // does.
    return InterfacePtr<ILayoutViewData>(view) ? view : nullptr;
}

InterfacePtr<IDocument> DocumentOf(const IZqUnknown* view)
{
    const InterfacePtr<ILayoutViewData> data(view);
    IDataBase* dataBase = data ? data->GetDataBase() : nullptr;
    // The document is the root object of the view's database. A view without layout data or
    // without a database gives an empty pointer, which callers have to test.
    return dataBase ? InterfacePtr<IDocument>(UIDRef(dataBase, dataBase->GetRootUID())) : InterfacePtr<IDocument>{};
}

UIDRef RefOf(const IDocument& document)
{
    return GetUIDRef(&document);
}

/// A command that works on the view of the document, as the bar's commands all do.
InterfacePtr<ICommand> ViewCommand(ClassID command, const IDocument& document, const IZqUnknown* view)
{
    auto created = CmdUtils::CreateCommand(command);
    if (const InterfacePtr<IViewCmdData> data(created.get()); data)
        data->Set(RefOf(document), view);
    return created;
}

/// The page's own object, which the show-page command takes as its item.
UID ShownItemOf(const UIDRef& page)
{
    const InterfacePtr<IPageItemHierarchy> placement(page);
    // An object without a place in the page hierarchy gives kInvalidUID instead of its own UID.
    return placement ? page.GetUID() : kInvalidUID;
}

// Runs after the show-spread command when the user picks a master spread or navigates by spread.
// HandleShownPageChanged shows spreads without it. If the utility or the command cannot be had,
// nothing happens.
void ProcessViewCommand(const IZqUnknown* view)
{
    if (const auto utils = LayoutUtils())
        if (const auto command = utils->MakeViewCommand(view, 0, 1))
            (void)CmdUtils::ProcessCommand(command);
}

bool IsMasterPage(const UIDRef& page)
{
    const Utils<IDocumentPageUtils> pages;
    // A reference without a database counts as no master page, so the host is asked only about
    // real pages.
    return pages && page.GetDataBase() && pages->IsMasterPage(page);
}

} // namespace

bool IsTouchStatusBarGated()
{
    // Only the second-lowest byte of the feature set decides. For example, 0x0412 masks to 0x0400
    // and gates the bar, while 0x0112 masks to 0x0100 and does not.
    const auto product = WLocaleSetting::GetLocale().featureSet & 0xFF00;
    return product == 0xFF00 || product == 0x0400;
}

TouchStatusBarObserver::~TouchStatusBarObserver() = default;

InterfacePtr<IControlView> TouchStatusBarObserver::Widget(WidgetID widget) const
{
    // The observer asks the panel interface of its own object, and the search reaches nested
    // widgets too. Without a panel the result is empty, so users of a widget test it first.
    const InterfacePtr<IPanelControlData> panel(this);
    return panel ? panel->FindWidget(widget, kAnyDepth) : InterfacePtr<IControlView>{};
}

void TouchStatusBarObserver::AutoAttach()
{
    // AutoDetach makes the same test, so the base class's attach and detach are either both run or
    // both skipped.
    if (IsTouchStatusBarGated())
        return;
    CObserver::AutoAttach();
    // Widgets are looked up only while their pointers are empty, so attaching again keeps those
    // already held. This has to come before AttachToDocument, which fills the drop-down through
    // fPageList.
    if (!fPageList)
        fPageList = Widget(kPageList);
    if (!fNextButton)
        fNextButton = Widget(kNextButton);
    if (!fPreviousButton)
        fPreviousButton = Widget(kPreviousButton);
    if (!fNewPageButton)
        fNewPageButton = Widget(kNewPageButton);
    AttachToStatusBarWidgets();

    // Shown again, the bar keeps what it follows.
    if (IZqUnknown* view = FrontLayoutView()) {
        // Comparing first avoids a second subscription to the same document. An unchanged document
        // also keeps its list, because RebuildPageList runs only from AttachToDocument here.
        if (const auto document = DocumentOf(view); document.get() != fDocument.get())
            AttachToDocument(document.get());
        if (view != fLayoutView.get())
            AttachToLayout(view);
    }
    // The application subscription is tracked by a flag, which AutoDetach tests and resets. The
    // session subscription below is instead checked with IsAttached.
    if (const auto application = FromApplication<ISubject>(); application && !fAttachedToApplication) {
        application->AttachObserver(this, kWindowListProtocol);
        fAttachedToApplication = true;
    }
    if (const auto session = FromSession<ISubject>(); session && !session->IsAttached(this, IActiveContext::kIID))
        session->AttachObserver(this, IActiveContext::kIID);

    const auto utils = LayoutUtils();
    const InterfacePtr<IControlView> bar(this);
    // The bar is usable only when a layout window exists and the front view is a layout view; with
    // either missing it is shown disabled.
    if (bar)
        bar->Enable(utils && utils->GetLayoutWindowCount() >= 1 && FrontLayoutView(), true);
}

void TouchStatusBarObserver::AutoDetach()
{
    if (IsTouchStatusBarGated())
        return;
    // The document goes first, because DetachFromCurrentDocument clears the drop-down through
    // fPageList, which is released further down.
    if (fDocument)
        DetachFromCurrentDocument();
    if (fLayoutView)
        DetachFromCurrentLayout();
    if (const auto application = FromApplication<ISubject>(); application && fAttachedToApplication) {
        application->DetachObserver(this, kWindowListProtocol);
        fAttachedToApplication = false;
    }
    if (const auto session = FromSession<ISubject>(); session && session->IsAttached(this, IActiveContext::kIID))
        session->DetachObserver(this, IActiveContext::kIID);
    DetachFromStatusBarWidgets();
    // The value -1 stands until RebuildPageList or HandleNavigation reads the direction from a
    // document again.
    fDirection = -1;
    fPageList = {};
    fPreviousButton = {};
    fNextButton = {};
    CObserver::AutoDetach();
}

void TouchStatusBarObserver::AttachToStatusBarWidgets()
{
    // Update expects the drop-down's selection message under the IDropDownStrings protocol, so
    // that is the one to attach to. Checking IsAttached first keeps a repeated AutoAttach from
    // subscribing twice.
    if (const InterfacePtr<ISubject> subject(Widget(kPageList).get());
        subject && !subject->IsAttached(this, IDropDownStrings::kIID))
        subject->AttachObserver(this, IDropDownStrings::kIID);
    for (const WidgetID button : kButtons) {
        const InterfacePtr<ISubject> subject(Widget(button).get());
        if (subject && !subject->IsAttached(this, ITriStateControlData::kIID))
            subject->AttachObserver(this, ITriStateControlData::kIID);
    }
}

// Mirrors AttachToStatusBarWidgets and must name the same protocols. It finds the widgets through
// the panel again, so it does not depend on the cached pointers.
void TouchStatusBarObserver::DetachFromStatusBarWidgets()
{
    if (const InterfacePtr<ISubject> subject(Widget(kPageList).get());
        subject && subject->IsAttached(this, IDropDownStrings::kIID))
        subject->DetachObserver(this, IDropDownStrings::kIID);
    for (const WidgetID button : kButtons) {
        const InterfacePtr<ISubject> subject(Widget(button).get());
        if (subject && subject->IsAttached(this, ITriStateControlData::kIID))
            subject->DetachObserver(this, ITriStateControlData::kIID);
    }
}

void TouchStatusBarObserver::AttachToDocument(IDocument* document)
{
    if (!document) {
        ASSERT_FAIL("Invalid document in TouchStatusBarObserver::AttachToDocument");
        return;
    }
    // Callers are expected to have detached the former document. If one is still held, it is let
    // go here so that its subscriptions do not outlive the change of fDocument.
    if (fDocument) {
        ASSERT_FAIL("Current document should ne nil in TouchStatusBarObserver::AttachToDocument");
        DetachFromCurrentDocument();
    }
    // Changes to master spreads and to spreads are handled in LazyUpdate, which accepts just these
    // two protocols.
    AttachTo(document, IMasterSpreadList::kIID, Attachment::kLazy);
    AttachTo(document, IDocumentSpreads::kIID, Attachment::kLazy);
    // This has to be set before the rebuild, since RebuildPageList fills the drop-down from
    // fDocument. The retained reference also keeps the document alive for the later detach.
    fDocument = InterfacePtr<IDocument>::Retain(document);
    RebuildPageList();
}

void TouchStatusBarObserver::DetachFromCurrentDocument()
{
    if (!fDocument) {
        ASSERT_FAIL("Invalid current document in TouchStatusBarObserver::DetachFromCurrentDocument");
        return;
    }
    DetachFrom(fDocument.get(), IMasterSpreadList::kIID, Attachment::kLazy);
    DetachFrom(fDocument.get(), IDocumentSpreads::kIID, Attachment::kLazy);
    // Released only after both detach calls, which still need the document. The drop-down is then
    // emptied, and stays so until another document is attached.
    fDocument = {};
    if (const InterfacePtr<IDropDownStrings> strings(fPageList.get()); strings)
        strings->Clear();
}

void TouchStatusBarObserver::AttachToLayout(IZqUnknown* view)
{
    if (!view) {
        ASSERT_FAIL("Invalid layout in TouchStatusBarObserver::AttachToLayout");
        return;
    }
    if (fLayoutView) {
        ASSERT_FAIL("Current layout should ne nil in TouchStatusBarObserver::AttachToLayout");
        DetachFromCurrentLayout();
    }
    // The view reports a change of the shown page or spread under the IViewScale protocol, which
    // Update passes on to HandleShownPageChanged.
    AttachTo(view, IViewScale::kIID);
    fLayoutView = InterfacePtr<IZqUnknown>::Retain(view);
}

void TouchStatusBarObserver::DetachFromCurrentLayout()
{
    if (!fLayoutView) {
        ASSERT_FAIL("Invalid current layout in TouchStatusBarObserver::DetachFromCurrentLayout");
        return;
    }
    DetachFrom(fLayoutView.get(), IViewScale::kIID);
    fLayoutView = {};
}

// Entry i of the drop-down belongs to UID i of this list. Entries that stand for no page, such as
// the separator and the delete command, hold kInvalidUID.
UIDList TouchStatusBarObserver::PageListUIDs() const
{
    const InterfacePtr<IObjectListValue> uids(fPageList.get());
    return uids ? uids->Get() : UIDList();
}

void TouchStatusBarObserver::EnableDeleteEntry(bool enable) const
{
    const InterfacePtr<IDropDownStrings> strings(fPageList.get());
    if (!strings)
        return;
    // A negative index means that the drop-down has no delete entry, as after it was cleared; then
    // there is nothing to switch.
    if (const int32_t entry = strings->FindString(DeleteEntryText()); entry >= 0)
        strings->EnableString(entry, enable);
}

// Fills the drop-down anew, adds the delete command, then selects the page shown and sets the
// buttons. It runs after a change of document, of context or of the spread lists, and works from
// the current state, so it can be called at any time.
void TouchStatusBarObserver::RebuildPageList()
{
    const InterfacePtr<IPageListFiller> filler(fPageList.get());
    const InterfacePtr<IDropDownStrings> strings(fPageList.get());
    const InterfacePtr<IObjectListValue> uids(fPageList.get());
    if (!filler || !strings || !uids)
        return;
    // Without a document the filler gets an empty reference.
    filler->Fill(fDocument ? RefOf(*fDocument) : UIDRef());
    // This is a copy: the UIDs appended below reach the drop-down only through the Set call that
    // follows them.
    UIDList pages = uids->Get();
    for (int32_t i = 0; i < strings->Length(); ++i) {
        // Entries with a UID get their label wrapped, so "12" becomes "Page 12" in the user's
        // language. Entries without one cannot be shown and are disabled.
        if (i < pages.Length() && pages.At(i) != kInvalidUID) {
            ZqString entry("Page ^1");
            entry.Translate();
            StringUtils::ReplaceStringParameters(&entry, strings->GetString(i));
            strings->ReplaceString(i, entry, false);
        } else {
            strings->EnableString(i, false);
        }
    }
    strings->AddString(ZqString::Literal("-"), -1, false);
    // Each added string needs a UID to keep the two lists parallel. With three filled entries, the
    // separator is entry 3 and the delete command entry 4, and both lists end with five items.
    pages.Append(kInvalidUID);
    strings->AddString(DeleteEntryText(), -1, false);
    pages.Append(kInvalidUID);
    uids->Set(pages);

    IZqUnknown* view = FrontLayoutView();
    const auto document = DocumentOf(view);
    if (!view || !document)
        return;
    const InterfacePtr<IPageList> documentPages(document.get());
    const int32_t last = strings->Length() - 1;
    // The only page of a document cannot be deleted, so the last entry, which is the delete
    // command, is disabled.
    if (documentPages && documentPages->GetPageCount() == 1)
        strings->EnableString(last, false);

    const auto utils = LayoutUtils();
    const UIDRef page = utils ? utils->GetCurrentVisiblePage(view) : UIDRef();
    // On a master spread, or with no visible page, this stays -1: nothing is selected, and
    // HandlePrevNextButtonState then disables both navigation buttons.
    int32_t selected = -1;
    if (page.GetDataBase()) {
        const InterfacePtr<IMasterSpreadList> masters(document.get());
        if (utils->GetCurrentMasterSpread(view, masters.get()) != kInvalidUID) {
            // Neither deleting nor adding a page is offered while a master spread is in view.
            strings->EnableString(last, false);
            if (fNewPageButton)
                fNewPageButton->Disable();
        } else {
            selected = pages.Location(page.GetUID());
            if (fNewPageButton)
                fNewPageButton->Enable(true, true);
        }
    }
    if (const InterfacePtr<IDropDownSelection> selection(fPageList.get()); selection)
        selection->Select(selected, true, false);
    // The direction is refreshed before the button states are worked out, because they depend on
    // it.
    if (const Utils<IDocumentPageUtils> pageUtils; pageUtils)
        fDirection = pageUtils->GetPageDirection(RefOf(*document));
    HandlePrevNextButtonState();
}

// Looks past entries with kInvalidUID. With the UIDs page, page, invalid, invalid and index 1, the
// forward search finds nothing, so the separator and delete command never count as a next page.
bool TouchStatusBarObserver::HasPageInDirection(const UIDList& pages, int32_t index, bool backward)
{
    if (backward) {
        for (int32_t i = index - 1; i >= 0; --i)
            if (pages.At(i) != kInvalidUID)
                return true;
        return false;
    }
    for (int32_t i = index + 1; i < pages.Length(); ++i)
        if (pages.At(i) != kInvalidUID)
            return true;
    return false;
}

void TouchStatusBarObserver::HandlePrevNextButtonState()
{
    const InterfacePtr<IDropDownSelection> selection(fPageList.get());
    const InterfacePtr<IObjectListValue> uids(fPageList.get());
    if (!uids || !selection) {
        ASSERT_FAIL("Not able to get Page list from drop down in TouchStatusBarObserver::HandlePrevNextButtonState");
        return;
    }
    const UIDList pages = uids->Get();
    const int32_t index = selection->GetSelected();
    bool back = false;
    bool forward = false;
    // With no selection both directions stay false and both buttons are disabled. Any other index
    // outside the list asserts and leaves the buttons as they were.
    if (index != -1) {
        if (index < 0 || index >= pages.Length()) {
            ASSERT_FAIL("Not able to get pageUIDList in TouchStatusBarObserver::HandlePrevNextButtonState");
            return;
        }
        back = index > 0 && HasPageInDirection(pages, index, true);
        forward = index != pages.Length() - 1 && HasPageInDirection(pages, index, false);
    }
    // List order is turned into button order here. On the first of several pages only forward is
    // true; in a reversed document that enables the previous button and disables the next one.
    const bool previous = IsDirectionReversed() ? forward : back;
    const bool next = IsDirectionReversed() ? back : forward;
    if (fPreviousButton)
        fPreviousButton->Enable(previous, true);
    if (fNextButton)
        fNextButton->Enable(next, true);
}

UID TouchStatusBarObserver::SelectedPageUID() const
{
    const InterfacePtr<IDropDownSelection> selection(fPageList.get());
    const UIDList pages = PageListUIDs();
    const int32_t index = selection ? selection->GetSelected() : -1;
    // No selection, an index outside the list, the separator and the delete command all give
    // kInvalidUID, so callers need only one test.
    return index >= 0 && index < pages.Length() ? pages.At(index) : kInvalidUID;
}

// Sorts changes by protocol first, then by message and widget, and hands each to one handler. A
// sender that is not a widget gets the ID 0.
void TouchStatusBarObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    if (IsTouchStatusBarGated())
        return;
    const InterfacePtr<IControlView> sender(subject);
    const WidgetID widget = sender ? sender->GetWidgetID() : WidgetID{0};
    if (protocol == IDropDownStrings::kIID && change == kDropDownSelectionChangedMessage && widget == kPageList) {
        HandlePageChosen();
        return;
    }
    // The preview button is the only one whose release matters, as it switches a mode on and off.
    // The other buttons act on the true state alone.
    if (protocol == ITriStateControlData::kIID && change == kFalseStateMessage && widget == kPreviewButton) {
        SetPreviewMode(false);
        LogTouchButtonEvent("PreviewOff");
        return;
    }
    if (protocol == ITriStateControlData::kIID && change == kTrueStateMessage) {
        if (widget == kNewPageButton) {
            if (const auto utils = LayoutUtils()) {
                IZqUnknown* view = FrontLayoutView();
                (void)utils->AddPageAfter(utils->GetCurrentVisiblePage(view));
            }
            LogTouchButtonEvent("NewPage");
        } else if (widget == kFitWindowButton) {
            touch_host::PerformAction(kFitWindowAction);
            LogTouchButtonEvent("FitWindow");
        } else if (widget == kActualSizeButton) {
            touch_host::PerformAction(kActualSizeAction);
            LogTouchButtonEvent("ActualSize");
        } else if (widget == kPreviewButton) {
            SetPreviewMode(true);
            LogTouchButtonEvent("PreviewOn");
        } else if (widget == kPreviousButton || widget == kNextButton) {
            HandleNavigation(widget);
        }
        return;
    }
    if (protocol == IViewScale::kIID
        && (change == IViewScale::kShownPageChangedMessage || change == IViewScale::kShownSpreadChangedMessage)) {
        HandleShownPageChanged();
        return;
    }
    if (protocol == kWindowListProtocol) {
        // Only the changes that a document window tells, which name its presentation.
        if (!InterfacePtr<IDocumentPresentation>(static_cast<IZqUnknown*>(changedBy)))
            return;
        const InterfacePtr<IControlView> bar(this);
        const auto utils = LayoutUtils();
        // An opened presentation enables the bar at once. A closed one disables it only when no
        // layout window is left, so closing one of two windows leaves the bar usable.
        if (bar && change == kPresentationOpenedChange)
            bar->Enable(true, true);
        else if (bar && change == kPresentationClosedChange && !(utils && utils->GetLayoutWindowCount() > 0))
            bar->Disable();
        return;
    }
    if (protocol == IActiveContext::kIID && change == IActiveContext::kContextViewChanged)
        HandleContextChanged();
}

void TouchStatusBarObserver::HandlePageChosen()
{
    const InterfacePtr<IDropDownSelection> selection(fPageList.get());
    const InterfacePtr<IDropDownStrings> strings(fPageList.get());
    if (!selection || !strings)
        return;
    // The delete command has to be told by its text: its UID is kInvalidUID, just like that of the
    // separator. It is handled before any page is looked up.
    if (strings->GetString(selection->GetSelected()) == DeleteEntryText()) {
        DeleteCurrentVisiblePage();
        LogTouchButtonEvent("DeleteCurrentPage");
        return;
    }
    LogTouchButtonEvent("SelectPage");
    IZqUnknown* view = FrontLayoutView();
    const auto document = DocumentOf(view);
    if (!view || !document) {
        ASSERT_FAIL("Not able to get document in TouchStatusBarObserver::Update");
        return;
    }
    const UID chosen = SelectedPageUID();
    if (chosen == kInvalidUID)
        return;
    IDataBase* dataBase = ::GetDataBase(document.get());
    // The list can hold master spreads as well as pages. A master spread is shown with the spread
    // command and its own UID; anything else goes to the page command.
    if (InterfacePtr<IMasterSpreadMark>(UIDRef(dataBase, chosen))) {
        const auto command = ViewCommand(kShowSpreadCmdBoss, *document, view);
        if (command) {
            command->SetItemList(UIDList(dataBase, {chosen}));
            (void)CmdUtils::ProcessCommand(command);
        }
        ProcessViewCommand(view);
    } else if (const auto command = ViewCommand(kShowPageCmdBoss, *document, view)) {
        const UIDRef page(dataBase, chosen);
        // The command takes the page twice: as its reference value and, through ShownItemOf, as
        // its item.
        SetData<IObjectReferenceValue>(command.get(), page);
        command->SetItemList(UIDList(dataBase, {ShownItemOf(page)}));
        SetData<IBooleanValue>(command.get(), false);
        (void)CmdUtils::ProcessCommand(command);
    }
    touch_host::PerformAction(kPageChosenAction);
    HandlePrevNextButtonState();
    if (fNewPageButton && !fNewPageButton->IsEnabled()) {
        fNewPageButton->Enable(true, true);
        const InterfacePtr<IPageList> pages(document.get());
        // The last string is compared before it is enabled, so that only the delete command is
        // switched on, and only with more than one page, as in RebuildPageList.
        if (strings->GetString(strings->Length() - 1) == DeleteEntryText() && pages && pages->GetPageCount() > 1)
            strings->EnableString(strings->Length() - 1, true);
    }
}

// Follows the view when it moves to another page: first the new-page button and delete entry, then
// the selection and navigation buttons, and last the spread that the view holds as its own.
void TouchStatusBarObserver::HandleShownPageChanged()
{
    IZqUnknown* view = FrontLayoutView();
    if (!view)
        return;
    const auto utils = LayoutUtils();
    const UIDRef page = utils ? utils->GetCurrentVisiblePage(view) : UIDRef();
    const UID shown = SelectedPageUID();
    const auto document = DocumentOf(view);
    if (!document) {
        ASSERT_FAIL("Not able to get document in TouchStatusBarObserver::Update");
        return;
    }
    // The entry is disabled first and enabled again only for an ordinary page in a document of two
    // or more pages, so the other cases need no code.
    EnableDeleteEntry(false);
    if (page.GetDataBase() && IsMasterPage(page)) {
        if (fNewPageButton)
            fNewPageButton->Disable();
    } else {
        if (fNewPageButton)
            fNewPageButton->Enable(true, true);
        if (const InterfacePtr<IPageList> pages(document.get()); pages && pages->GetPageCount() > 1)
            EnableDeleteEntry(true);
    }
    // When the drop-down already names the shown page, as after a choice made in it, the selection
    // and the spread need no work.
    if (page.GetUID() == shown)
        return;
    if (const InterfacePtr<IDropDownSelection> selection(fPageList.get()); selection) {
        // Without a visible page the first entry is selected; otherwise the page's place in the
        // list is.
        const int32_t at = page.GetDataBase() ? PageListUIDs().Location(page.GetUID()) : 0;
        selection->Select(at, true, false);
    }
    HandlePrevNextButtonState();
    if (!page.GetDataBase() || IsMasterPage(page))
        return;
    // The view shows the page's spread as its own.
    const InterfacePtr<IPageItemHierarchy> placement(page);
    const auto command = ViewCommand(kShowSpreadCmdBoss, *document, view);
    if (!placement || !command)
        return;
    // A page's parent in the hierarchy is its spread. The same UID is compared below with the
    // spread that the view already holds.
    command->SetItemList(UIDList(page.GetDataBase(), {placement->GetParentUID()}));
    if (const InterfacePtr<IShowSpreadOptions> options(command.get()); options)
        options->Set(0, false);
    // Already shown, the spread stays where it is.
    const InterfacePtr<ILayoutViewData> data(view);
    if (data && data->GetSpreadRef().GetUID() == placement->GetParentUID())
        return;
    (void)CmdUtils::ProcessCommand(command);
}

void TouchStatusBarObserver::HandleContextChanged()
{
    const auto context = FromSession<IActiveContext>();
    IZqUnknown* front = context ? context->GetContextView() : nullptr;
    // Only a real change of view moves the subscription. A front view that is no layout view
    // leaves fLayoutView empty after the detach.
    if (front != fLayoutView.get()) {
        if (fLayoutView)
            DetachFromCurrentLayout();
        if (InterfacePtr<ILayoutViewData>(front))
            AttachToLayout(front);
    }
    // The host tells a change of the front view and of the front document as one: the document is that of the view.
    const auto document = InterfacePtr<ILayoutViewData>(front) ? DocumentOf(front) : InterfacePtr<IDocument>{};
    if (document.get() != fDocument.get()) {
        if (fDocument)
            DetachFromCurrentDocument();
        if (document)
            AttachToDocument(document.get());
    } else if (document) {
        // The document is the same, but another view of it may show a different page, so the list,
        // selection and buttons are worked out again.
        RebuildPageList();
    }
}

// Moves one step in the direction of the pressed button, by spread on master spreads or when the
// whole spread fits the window, otherwise by page. At either end of the document it returns
// without running a command or logging.
void TouchStatusBarObserver::HandleNavigation(WidgetID button)
{
    IZqUnknown* view = FrontLayoutView();
    const auto document = DocumentOf(view);
    const auto utils = LayoutUtils();
    if (!view || !document || !utils)
        return;
    IDataBase* dataBase = ::GetDataBase(document.get());
    if (const Utils<IDocumentPageUtils> pageUtils; pageUtils)
        fDirection = pageUtils->GetPageDirection(RefOf(*document));
    const InterfacePtr<IMasterSpreadList> masters(document.get());
    const UID master = utils->GetCurrentMasterSpread(view, masters.get());
    const bool onMaster = master != kInvalidUID;
    // True when exactly one of the two holds. The previous button goes backward in a normal
    // document but forward in a reversed one, and the next button the other way round.
    const bool backward = (button == kPreviousButton) != IsDirectionReversed();

    // The host's layout views have one view mode, that of pages; a spread that does not fit moves by page.
    bool bySpread = onMaster;
    if (!bySpread) {
        const InterfacePtr<IViewCoordinates> coordinates(view);
        const InterfacePtr<IViewScale> scale(view);
        const InterfacePtr<ILayoutViewData> data(view);
        const InterfacePtr<ISpreadContents> spread(data ? data->GetSpreadRef() : UIDRef());
        if (coordinates && scale && spread) {
            const ZqReal zoom = scale->GetScale();
            // Both widths are compared at the current zoom. A visible area 500 wide at zoom 2
            // gives 1000: pages 400 wide together take 800 and move by spread, while 600 take 1200
            // and move by page.
            const ZqReal windowWidth = coordinates->GetVisibleArea().Width() * zoom;
            ZqRect pages;
            // The first bounds are taken as they are, so the empty starting rectangle does not
            // enter the union.
            for (const ZqRect& bounds : spread->GetPageBounds())
                pages = pages.IsEmpty() ? bounds : Union(pages, bounds);
            // The small tolerance lets a spread that fits exactly still count as fitting when
            // rounding makes the window width slightly smaller.
            bySpread = windowWidth + 1e-8 >= zoom * pages.Width();
        }
    }

    UID target = kInvalidUID;
    if (!bySpread) {
        const auto command = ViewCommand(kShowPageCmdBoss, *document, view);
        const InterfacePtr<IPageList> pages(document.get());
        const UIDRef current = utils->GetCurrentVisiblePage(view);
        if (!command || !pages || !current.GetDataBase())
            return;
        // On the first page, index 0, a backward step gives -1, and the range test below ends the
        // move.
        const int32_t index = pages->GetPageIndex(current.GetUID()) + (backward ? -1 : 1);
        if (index < 0 || index >= pages->GetPageCount())
            return;
        const UIDRef page(dataBase, pages->GetNthPageUID(index));
        SetData<IObjectReferenceValue>(command.get(), page);
        command->SetItemList(UIDList(dataBase, {ShownItemOf(page)}));
        SetData<IBooleanValue>(command.get(), false);
        (void)CmdUtils::ProcessCommand(command);
        target = page.GetUID();
    } else {
        const auto command = ViewCommand(kShowSpreadCmdBoss, *document, view);
        const InterfacePtr<IDocumentSpreads> spreads(document.get());
        if (!command || !spreads || !masters)
            return;
        int32_t index = -1;
        int32_t count = 0;
        // Master spreads and ordinary spreads are counted in separate lists, so a step never leads
        // from one kind to the other.
        if (onMaster) {
            index = masters->GetMasterSpreadIndex(master);
            count = masters->GetMasterSpreadCount();
            if (index < 0) {
                ASSERT_FAIL("Not able to get current master spread UID in TouchStatusBarObserver::Update");
                return;
            }
        } else {
            const UID spread = utils->GetCurrentSpread(view);
            if (spread == kInvalidUID) {
                ASSERT_FAIL("Not able to get current spread UID in TouchStatusBarObserver::Update");
                return;
            }
            index = spreads->GetSpreadIndex(spread);
            count = spreads->GetSpreadCount();
        }
        index += backward ? -1 : 1;
        if (index < 0 || index >= count)
            return;
        target = onMaster ? masters->GetNthMasterSpreadUID(index) : spreads->GetNthSpreadUID(index);
        command->SetItemList(UIDList(dataBase, {target}));
        (void)CmdUtils::ProcessCommand(command);
        ProcessViewCommand(view);
    }
    // The label names the button, not the movement: the previous button logs "PreviousPage" even
    // in a reversed document or when moving by spread.
    LogTouchButtonEvent(button == kPreviousButton ? "PreviousPage" : "NextPage");
    // A target without an entry in the drop-down leaves the selection alone here;
    // HandleShownPageChanged selects the page when the view reports it.
    if (const int32_t at = PageListUIDs().Location(target); at >= 0) {
        if (const InterfacePtr<IDropDownSelection> selection(fPageList.get()); selection)
            selection->Select(at, true, false);
        HandlePrevNextButtonState();
    }
}

void TouchStatusBarObserver::LazyUpdate(ISubject*, ZqIID protocol, const LazyNotificationData* data)
{
    if (IsTouchStatusBarGated())
        return;
    if (protocol != IDocumentSpreads::kIID && protocol != IMasterSpreadList::kIID)
        return;
    // Without details there is no telling what changed, so the list is rebuilt. The same holds for
    // data of another type below.
    if (!data) {
        RebuildPageList();
        return;
    }
    const auto* changes = dynamic_cast<const ListLazyNotificationData<UID>*>(data);
    if (!changes) {
        RebuildPageList();
        return;
    }
    std::vector<UID> added;
    std::vector<UID> deleted;
    changes->BreakoutChanges(&added, &deleted, nullptr);
    // Only added or deleted UIDs call for a rebuild; a notification with neither leaves the
    // drop-down and its selection untouched.
    if (!added.empty() || !deleted.empty())
        RebuildPageList();
}

void TouchStatusBarObserver::SetPreviewMode(bool on)
{
    const auto context = FromSession<IActiveContext>();
    IZqUnknown* view = context ? context->GetContextView() : nullptr;
    // The view comes from the active context here, not from FrontLayoutView, and has to be a
    // layout view. Otherwise no command is made.
    const auto document = InterfacePtr<ILayoutViewData>(view) ? DocumentOf(view) : InterfacePtr<IDocument>{};
    if (!document)
        return;
    const auto command = ViewCommand(kSetPreviewModeCmdBoss, *document, view);
    if (const InterfacePtr<IPreviewMode> preview(command.get()); preview) {
        preview->SetPreview(on);
        (void)CmdUtils::ProcessCommand(command);
    }
}

void TouchStatusBarObserver::DeleteCurrentVisiblePage()
{
    IZqUnknown* view = FrontLayoutView();
    const auto document = DocumentOf(view);
    const auto utils = LayoutUtils();
    // The page is taken from the view, because the drop-down's selection is the delete command
    // itself when this is called from HandlePageChosen.
    const UIDRef page = utils && document ? utils->GetCurrentVisiblePage(view) : UIDRef();
    if (!page.GetDataBase()) {
        ASSERT_FAIL("Not able to get current visible page UID in TouchStatusBarObserver::DeleteCurrentVisiblePage");
        return;
    }
    const Utils<IDocumentPageUtils> pageUtils;
    const UID spread = pageUtils ? pageUtils->GetSpreadOfPage(page) : kInvalidUID;
    // While the place gun is loaded from the page's spread, the deletion is refused with a warning
    // and the method ends before any command is made.
    if (const InterfacePtr<IPlaceGunState> gun(document.get()); gun && gun->IsLoadedFrom(spread)) {
        (void)CAlert::ModalAlert({.kind = CAlert::Kind::kWarning,
                                  .message = ZqString("DeletingPlaceGunUsedSpread"),
                                  .buttons = {ZqString("OK")},
                                  .defaultButton = 1});
        // Nothing was deleted: the list goes back to the page shown, not to the command chosen.
        if (const InterfacePtr<IDropDownSelection> selection(fPageList.get()); selection)
            selection->Select(PageListUIDs().Location(page.GetUID()), true, false);
        HandlePrevNextButtonState();
        return;
    }
    auto command = CmdUtils::CreateCommand(kDeletePagesCmdBoss);
    if (!command)
        return;
    command->SetItemList(UIDList(page));
    (void)CmdUtils::ProcessCommand(command);
}

void TouchStatusBarObserver::LogTouchButtonEvent(const char* name) const
{
    touch_host::LogUsage("TWS", "Button", name);
}
