/*
 * Finds, orders, cycles, closes and refreshes document windows. Searches walk one document's
 * windows or those of all open documents, keep what a filter accepts and then sort by up to three
 * preferences, while cycling reads the application's own window list. Both cycling and closing
 * start from the active window, which is taken from the front view and, failing that, from the
 * palette library. Marker and title updates run over a copied list of windows, and a flag shared
 * by the whole process keeps marker syncing from entering itself again.
 */
#include "plugin/feedback/document/DocumentUIUtils.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/document/ITouchModePresentation.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/ISignalSender.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IWindowList.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace {

/// A signal about a document's window, which carries the window and its document.
constexpr ClassID kPresentationSignalBoss{118876};

// Compares the children one by one, since the position is found only by asking the parent for
// each. A child that cannot be fetched is passed over; when none matches, the result is empty
// rather than an index that could be mistaken for a real one.
std::optional<std::uint32_t> IndexAmong(TarnControlRef parent, std::uint32_t count, TarnControlRef child)
{
    for (std::uint32_t index = 0; index < count; ++index) {
        TarnControlRef nth = nullptr;
        if (TarnWidgetGetChild(parent, index, &nth) == kTarnNoError && nth == child)
            return index;
    }
    return std::nullopt;
}

bool IsLatentlyVisible(TarnControlRef widget)
{
    // Starts as false, so a query that leaves it unset makes the widget count as hidden.
    bool visible = false;
    TARN_CHECKRESULT(::TarnWidgetGetLatentVisibility(widget, &visible));
    return visible;
}

/// Set while one document's windows are brought in step, so that a refresh that asks for it again does nothing.
bool syncingModifiedState = false;

// Ties the flag to a scope, so it is cleared on every way out, early returns and exceptions
// included. The destructor writes false rather than the earlier value, so a guard must be made
// only while the flag is clear; SyncModifiedState checks that first. Copying is barred because the
// copy's end would clear the flag too early.
class SyncGuard {
public:
    SyncGuard() { syncingModifiedState = true; }
    ~SyncGuard() { syncingModifiedState = false; }
    SyncGuard(const SyncGuard&) = delete;
    SyncGuard& operator=(const SyncGuard&) = delete;
};

// Takes a snapshot of the document's windows in list order, leaving out null entries; a document
// without a list gives an empty one. Callers can go on looping while the list itself changes, but
// the entries are plain pointers and do not keep a window alive.
std::vector<IDocumentPresentation*> PresentationsOf(IDocument& document)
{
    std::vector<IDocumentPresentation*> presentations;
    if (const InterfacePtr<IPresentationList> list{&document})
        for (int32_t index = 0; index < list->Length(); ++index)
            if (IDocumentPresentation* presentation = list->At(index))
                presentations.push_back(presentation);
    return presentations;
}

/// The most preferences a search weighs.
constexpr std::size_t kMostCriteria = 3;

/// Orders the windows by the preferences, each within the groups of those before it: a stable partition by the first,
/// then of each part by the second, and of each of those by the third.
template <class Accepts>
void OrderByCriteria(std::span<IDocumentPresentation*> windows, std::size_t criteria, std::size_t level,
                     const Accepts& accepts)
{
    // Ends the recursion once the preferences are used up, or when a group is too small for its
    // order to matter.
    if (level == criteria || windows.size() < 2)
        return;
    // The partition is stable, so windows that a preference does not tell apart keep the order of
    // the walk. With A B C D, a first preference for B and D gives B D A C; a second one for A and
    // D then turns the first group into D B and leaves A C, so the result is D B A C.
    const auto split = std::stable_partition(windows.begin(), windows.end(),
                                             [&](IDocumentPresentation* window) { return accepts(level, window); });
    const auto middle = static_cast<std::size_t>(split - windows.begin());
    OrderByCriteria(windows.first(middle), criteria, level + 1, accepts);
    // The rejected windows are sorted by the remaining preferences too, as one of them may still
    // be the best there is.
    OrderByCriteria(windows.subspan(middle), criteria, level + 1, accepts);
}

// Sorts the vector in place. More than three preferences are reported with the caller's own
// message, and the limit passed on then makes the search use the first three and ignore the rest.
template <class Criterion, class Accepts>
void OrderByCriteria(std::vector<IDocumentPresentation*>& windows, const std::vector<Criterion>& criteria,
                     const char* tooPicky, const Accepts& accepts)
{
    if (criteria.size() > kMostCriteria)
        ASSERT_FAIL(tooPicky);
    OrderByCriteria(std::span(windows), std::min(criteria.size(), kMostCriteria), 0, accepts);
}

/// Walks the windows of the document, or of every open document when null, in the order they opened. False when
/// there is nothing to walk.
template <class Visit>
bool WalkPresentations(IDocument* document, const Visit& visit)
{
    // The result tells whether there were windows to visit, not whether the visitor wanted them. A
    // document whose windows are all turned down by a filter still gives true.
    if (document) {
        const auto windows = PresentationsOf(*document);
        std::ranges::for_each(windows, visit);
        return !windows.empty();
    }
    const auto documents = FromApplication<IOpenDocumentList>();
    if (!documents) {
        ASSERT_FAIL("couldn't get doc list!");
        return false;
    }
    bool any = false;
    for (int32_t index = 0; index < documents->GetDocCount(); ++index) {
        IDocument* nth = documents->GetNthDoc(index);
        if (!nth) {
            ASSERT_FAIL("couldn't get nth document!");
            continue;
        }
        const auto windows = PresentationsOf(*nth);
        std::ranges::for_each(windows, visit);
        // Once one document had windows the answer stays true, even if later documents have none.
        any = any || !windows.empty();
    }
    return any;
}

/// The window whose view is in front, as the view's enclosing presentation.
IDocumentPresentation* PresentationOfFrontView()
{
    const auto context = FromSession<IActiveContext>();
    IZqUnknown* view = context ? context->GetContextView() : nullptr;
    const InterfacePtr<IWidgetParent> parent{view};
    if (!parent)
        return nullptr;
    const auto presentation = parent->QueryParent<IDocumentPresentation>();
    return presentation.get();
}

/// The change ids after which a document window's bounds are brought up to date.
constexpr std::array<ClassID, 8> kWindowBoundsChanges{ClassID{0},     ClassID{257},   ClassID{91179}, ClassID{91256},
                                                      ClassID{91257}, ClassID{91258}, ClassID{91262}, ClassID{91267}};

} // namespace

// The front view decides first; the palette library is asked only when no window encloses that
// view.
IDocumentPresentation* DocumentUIUtils::GetActiveDocumentPresentation()
{
    if (IDocumentPresentation* front = PresentationOfFrontView())
        return front;
    return GetOSActivatedDocumentPresentation();
}

IDocumentPresentation* DocumentUIUtils::GetOSActivatedDocumentPresentation()
{
    TarnActivationContext context = nullptr;
    TarnLeafControlRef document = nullptr;
    // The tests run from left to right, so the document is asked for only with a context that was
    // obtained and is not null. Having no active document is an ordinary case and gives null
    // without a report.
    if (TARNGetTargetActivationContext(&context) != kTarnNoError || !context
        || TarnActivationContextGetActiveDocument(context, &document) != kTarnNoError || !document)
        return nullptr;
    IDocumentPresentation* presentation = PaletteRefUtils::GetDocumentPresentationFromTarnDocument(document);
    // Here the library does have an active document, so failing to find its window is reported,
    // unlike the cases above.
    if (!presentation)
        ASSERT_FAIL("DocumentUIUtils::GetOSActivatedDocumentPresentation: Active TARNDocument couldn't be mapped to an "
                    "IDocumentPresentation");
    return presentation;
}

// Answers by the cheapest of three routes: the active window when that is the first preference,
// the first acceptable window when there are no preferences, and otherwise a full search with
// sorting. A null filter accepts every window.
IDocumentPresentation* DocumentUIUtils::FindPresentationForDocument(IDocument* document, PresCriterion filter,
                                                                    const PresCriteria& criteria)
{
    if (!document) {
        ASSERT_FAIL("DocumentUIUtils::FindPresentationForDocument: db parameter is nil");
        return nullptr;
    }
    // Most searches want the active window, which is known without a walk.
    if (!criteria.empty() && criteria.front() == &FindPresCriteria::is_active) {
        IDocumentPresentation* active = GetActiveDocumentPresentation();
        const InterfacePtr<IPresentationList> list{document};
        // The active window may show another document, so it must belong to this one, be in its
        // list and pass the filter before it is taken. The remaining preferences are not consulted
        // then. If any test fails, the search goes on below.
        if (active && active->GetDocument() == document && list && list->Find(active) && (!filter || filter(active)))
            return active;
    }
    // Without preferences the first window in the document's order is the answer, found without a list of them all:
    // the touch workspace asks for it on every idle run.
    if (criteria.empty()) {
        const InterfacePtr<IPresentationList> list{document};
        for (int32_t index = 0; list && index < list->Length(); ++index)
            if (IDocumentPresentation* window = list->At(index); window && (!filter || filter(window)))
                return window;
        return nullptr;
    }
    // Sorting puts the best match first, so the front element is the answer. A preference only
    // orders: a window that meets none of them is still returned if it passes the filter.
    std::vector<IDocumentPresentation*> found;
    FindPresentationsForDocument(document, found, filter, criteria);
    return found.empty() ? nullptr : found.front();
}

// Adds to the vector without clearing it, and both the sorting and the returned count cover
// whatever it held before. Callers should therefore pass an empty one.
int32_t DocumentUIUtils::FindPresentationsForDocument(IDocument* document, std::vector<IDocumentPresentation*>& found,
                                                      PresCriterion filter, const PresCriteria& criteria)
{
    const bool any = WalkPresentations(document, [&](IDocumentPresentation* window) {
        if (!filter || filter(window))
            found.push_back(window);
    });
    if (!any)
        return 0;
    // Sorting comes after the walk, so preferences rank windows across all documents and not just
    // within each.
    if (!found.empty() && !criteria.empty())
        OrderByCriteria(found, criteria,
                        "DocumentUIUtils::FindPresentationsForDocument: You are too picky! (Too many preference "
                        "criteria - 3 maximum.)",
                        [&](std::size_t level, IDocumentPresentation* window) { return criteria[level](window); });
    return static_cast<int32_t>(found.size());
}

IDocumentPresentation* DocumentUIUtils::GetFrontPresentationOfDocument(IDocument* document)
{
    if (IDocumentPresentation* active = GetActiveDocumentPresentation();
        active && document && active->GetDocument() == document)
        return active;
    // Null is dealt with here because FindPresentationForDocument reports it as an error, while
    // this method accepts it quietly.
    if (!document)
        return nullptr;
    // Reached when the active window shows another document or there is none. A window in front of
    // its tab group is then preferred, and failing that the first in the document's order is
    // returned.
    return FindPresentationForDocument(document, nullptr,
                                       {&FindPresCriteria::is_active, &FindPresCriteria::is_frontmost_in_tabgroup});
}

// Works as FindPresentationsForDocument does, except that the filter and the preferences receive
// the reference window as well and judge each window against it.
int32_t DocumentUIUtils::FindRelatedPresentations(IDocument* document, IDocumentPresentation* reference,
                                                  std::vector<IDocumentPresentation*>& found,
                                                  RelatedPresCriterion filter, const RelatedPresCriteria& criteria,
                                                  bool includeReference)
{
    const bool any = WalkPresentations(document, [&](IDocumentPresentation* window) {
        // The reference is recognised by its pointer and left out before the filter runs, so a
        // filter that would accept it cannot bring it back.
        if (window == reference && !includeReference)
            return;
        if (!filter || filter(reference, window))
            found.push_back(window);
    });
    if (!any)
        return 0;
    if (!found.empty() && !criteria.empty())
        OrderByCriteria(
            found, criteria,
            "DocumentUIUtils::FindRelatedPresentations: You are too picky! (Too many preference criteria - 3 maximum.)",
            [&](std::size_t level, IDocumentPresentation* window) { return criteria[level](reference, window); });
    return static_cast<int32_t>(found.size());
}

std::vector<IDocumentPresentation*> DocumentUIUtils::CyclingOrder()
{
    // The application's own list, so that the windows take their turns in the order they opened, whichever document
    // each shows.
    std::vector<IDocumentPresentation*> windows;
    const auto list = FromApplication<IWindowList>();
    if (!list)
        return windows;
    for (std::int32_t index = 0; index < list->WindowCount(); ++index)
        if (IDocumentPresentation* window = list->GetNthWindow(index))
            windows.push_back(window);
    return windows;
}

// Gives null also when the active window is missing from the application's list, since it then has
// no place to count from.
IDocumentPresentation* DocumentUIUtils::NeighbourOfActive(int step)
{
    IDocumentPresentation* active = GetActiveDocumentPresentation();
    const auto windows = CyclingOrder();
    if (!active || windows.size() < 2)
        return nullptr;
    const auto at = std::ranges::find(windows, active);
    if (at == windows.end())
        return nullptr;
    const auto count = static_cast<std::ptrdiff_t>(windows.size());
    // The remainder of a negative number is negative or zero in C++, so the count is added before
    // the last remainder is taken. With three windows, the first active and a step of -1, this is
    // (0 - 1 + 3) % 3 = 2, the last window.
    const std::ptrdiff_t index = ((at - windows.begin()) + step % count + count) % count;
    return windows[static_cast<std::size_t>(index)];
}

void DocumentUIUtils::ActivateNextDocumentPresentation()
{
    if (IDocumentPresentation* next = NeighbourOfActive(1))
        next->Activate();
}

void DocumentUIUtils::ActivatePreviousDocumentPresentation()
{
    if (IDocumentPresentation* previous = NeighbourOfActive(-1))
        previous->Activate();
}

// Looks for a layout window after the active one, wrapping around. With fewer than two windows the
// answer is null, even if the only one is a layout.
IDocumentPresentation* DocumentUIUtils::GetNextLayoutPresentation()
{
    const auto windows = CyclingOrder();
    if (windows.size() < 2)
        return nullptr;
    const auto at = std::ranges::find(windows, GetActiveDocumentPresentation());
    // Without an active window the search starts at the first.
    const std::size_t start = at == windows.end() ? windows.size() - 1 : static_cast<std::size_t>(at - windows.begin());
    // Counting up to and including the size brings the active window in last, so it is returned
    // when it is the only layout. With four windows and the third active, the indexes looked at
    // are 3, 0, 1 and 2; with none active they are 0, 1, 2 and 3.
    for (std::size_t looked = 1; looked <= windows.size(); ++looked) {
        IDocumentPresentation* window = windows[(start + looked) % windows.size()];
        if (FindPresCriteria::is_layout(window))
            return window;
    }
    return nullptr;
}

// A null window or one that is a layout already comes back as it is. For any other, the windows of
// the same document are searched and the first layout among them is returned, or null if there is
// none.
IDocumentPresentation* DocumentUIUtils::GetLayoutPresentationOf(IDocumentPresentation* presentation)
{
    if (!presentation || FindPresCriteria::is_layout(presentation))
        return presentation;
    std::vector<IDocumentPresentation*> related;
    // The null document makes the walk cover all open documents, and the filter then narrows it to
    // those that share the reference's document.
    FindRelatedPresentations(nullptr, presentation, related, &FindRelatedPresCriteria::is_samedocument,
                             FindRelatedPresCriteria::empty, true);
    const auto layout = std::ranges::find_if(related, &FindPresCriteria::is_layout);
    return layout == related.end() ? nullptr : *layout;
}

bool DocumentUIUtils::CloseDocumentPresentation(IDocumentPresentation* presentation)
{
    if (!presentation) {
        ASSERT_FAIL("DocumentUIUtils::CloseDocumentPresentation: nil presentation");
        return false;
    }
    return presentation->RequestClose() != 0;
}

bool DocumentUIUtils::CloseActiveDocumentPresentation()
{
    IDocumentPresentation* active = GetActiveDocumentPresentation();
    return active && CloseDocumentPresentation(active);
}

// Closes the active window's whole document, not just that window, and passes both arguments on
// unchanged. Zero comes back when there is no active document or no handler, so nothing was asked
// or closed.
std::int16_t DocumentUIUtils::CloseFrontDocument(std::int16_t askMode, std::int32_t closeKind)
{
    IDocumentPresentation* active = GetActiveDocumentPresentation();
    IDocument* document = active ? active->GetDocument() : nullptr;
    const Utils<IDocumentHandlerUtils> handler;
    if (!document || !handler)
        return 0;
    return handler->CloseDocumentAsking(*document, askMode, closeKind);
}

void DocumentUIUtils::AdjustDocumentWindowBounds(IZqUnknown*, ClassID change)
{
    if (std::ranges::find(kWindowBoundsChanges, change) == kWindowBoundsChanges.end())
        ASSERT_FAIL("DocumentUIUtils::AdjustDocumentWindowBounds passed an unrecognized ChangeID");
}

// Brings the modified markers of one document's windows in line with the document, or does so for
// each open document when given null. The null form calls the method again per document and leaves
// the flag to those calls.
void DocumentUIUtils::SyncModifiedState(IDocument* document)
{
    if (document) {
        // The flag is not kept per document, so a request for another document that arrives during
        // a synchronisation is dropped as well.
        if (syncingModifiedState)
            return;
        const SyncGuard guard;
        // Read once, so all windows receive the same value even if setting a marker has effects
        // elsewhere.
        const bool modified = document->IsModified();
        bool changed = false;
        for (IDocumentPresentation* presentation : PresentationsOf(*document)) {
            // Windows that already show the right marker are left alone. If a modified document
            // has three windows and one is marked, two are changed and the titles are refreshed
            // once.
            if (presentation->IsMarkedModified() == modified)
                continue;
            presentation->SetModifiedMarker(modified);
            changed = true;
        }
        // Runs while the guard is still in place, so a title refresh that asks for a
        // synchronisation returns at the flag. Without a change the titles are left as they are.
        if (changed)
            RefreshDocumentPresentations(document);
        return;
    }
    const auto documents = FromApplication<IOpenDocumentList>();
    if (!documents) {
        ASSERT_FAIL("couldn't get doc list!");
        return;
    }
    // A synchronisation may close a document, so the count is asked again each time.
    for (int32_t index = 0; index < documents->GetDocCount(); ++index) {
        IDocument* nth = documents->GetNthDoc(index);
        // Passed on, a missing document would stand for every document again, without end.
        if (!nth) {
            ASSERT_FAIL("couldn't get nth document!");
            continue;
        }
        SyncModifiedState(nth);
    }
}

// Has each window of the document show its title anew. DocumentPresentationList calls this when a
// window opens or closes, after its base class has handled the change.
void DocumentUIUtils::RefreshDocumentPresentations(IDocument* document)
{
    if (!document)
        return;
    for (IDocumentPresentation* presentation : PresentationsOf(*document))
        presentation->RefreshTitle();
}

void DocumentUIUtils::ApplyToDocumentPresentations(IDocument* document)
{
    if (!document)
        return;
    // A copy: a window given back may tell its document's list about it.
    for (IDocumentPresentation* presentation : PresentationsOf(*document)) {
        // Not every window need offer the touch interface, so both its presence and its use in
        // touch mode are checked before the window goes back to the palette container.
        const InterfacePtr<ITouchModePresentation> touch{presentation};
        if (touch && touch->IsUsedInTouchMode())
            touch->AddToPaletteContainer();
    }
}

// Builds a sender, loads it with the window and the document, and sends the signal. Without a
// sender the result is a failure; otherwise it is what the signal returned.
ErrorCode DocumentUIUtils::SignalPresentationResponders(IDocument* document, IDocumentPresentation* presentation,
                                                        ServiceID signal)
{
    const auto sender = CreateObject<ISignalSender>(kPresentationSignalBoss);
    if (!sender)
        return kFailure;
    // Both values are set before the signal goes out, so that responders can read them from the
    // sender while it runs.
    if (const InterfacePtr<IPointerValue> carried{sender.get()})
        carried->Set(presentation);
    if (const InterfacePtr<IObjectReferenceValue> carried{sender.get()})
        carried->Set(GetUIDRef(document));
    // A null window is allowed, for a signal about the document alone. A window given must show
    // the document passed with it, or responders would receive a pair that does not match.
    if (presentation && presentation->GetDocument() != document)
        ASSERT_FAIL("presentation == nil || presentation->GetDocument() == document");
    return sender->Signal(signal);
}

void DocumentUIUtils::CascadeDocumentWindows()
{
    TARN_CHECKRESULT(::TarnDocumentWindowArrange(::TarnDocumentWindowArrangement_Cascade));
}

void DocumentUIUtils::TileDocumentWindows()
{
    // Starts as false, so if the query leaves it unset, the layout is suspended and resumed here.
    bool suspended = false;
    TARN_CHECKRESULT(::TarnWorkspaceIsLayoutSuspended(&suspended));
    // Suspends only if nobody else has, so that the tiling is laid out in one go. The same value
    // is tested again afterwards, which leaves a caller's own suspension in force.
    if (!suspended)
        TARN_CHECKRESULT(::TarnWorkspaceSuspendResumeLayout(true, false));
    TARN_CHECKRESULT(::TarnDocumentWindowArrange(::TarnDocumentWindowArrangement_Tile));
    if (!suspended)
        TARN_CHECKRESULT(::TarnWorkspaceSuspendResumeLayout(false, true));
}

// Keeps a count rather than a flag, so that suspensions can nest: after two calls with true, one
// with false still leaves one in force.
void DocumentUIUtils::SuspendActivePresentationConsistencyCheck(bool suspend)
{
    if (suspend) {
        ++suspensions_;
        return;
    }
    // The count is unsigned, so taking one from zero would wrap to 65535. A surplus resume is
    // reported and ignored instead.
    if (suspensions_ == 0) {
        ASSERT_FAIL("DocumentUIUtils::SuspendActivePresentationConsistencyCheck: state count already zero.");
        return;
    }
    --suspensions_;
}

// Returns the next child of the same parent after the given one. Hidden children are passed over
// unless asked for, and the search goes on from the first child only when wrapping is allowed. The
// given control itself is never the answer.
TarnControlRef DocumentUIUtils::GetNextDocumentPresentationSibling(TarnControlRef document, bool wrap,
                                                                   bool includeHidden)
{
    if (!document) {
        ASSERT_FAIL("DocumentUIUtils::GetNextDocumentPresentationSibling: presentation is nil");
        return nullptr;
    }
    TarnControlRef parent = nullptr;
    if (TarnWidgetGetParent(document, &parent) != kTarnNoError || !parent)
        return nullptr;
    std::uint32_t count = 0;
    TARN_CHECKRESULT(::TarnWidgetGetChildCount(parent, &count));
    // An only child has no sibling; a count left at zero ends here too.
    if (count < 2)
        return nullptr;
    const auto own = IndexAmong(parent, count, document);
    if (!own)
        return nullptr;

    // Every other child is looked at once at most; one that is closed is passed over, and when all of them are, the
    // answer is none rather than the last closed one looked at.
    std::uint32_t index = *own + 1;
    // Makes one pass fewer than there are children, which leaves out the starting control. With
    // four children, starting from the last and wrapping, the index becomes 0 and then goes to 1
    // and 2; without wrapping the search ends at once.
    for (std::uint32_t looked = 0; looked + 1 < count; ++looked, ++index) {
        if (index == count) {
            if (!wrap)
                return nullptr;
            index = 0;
        }
        TarnControlRef child = nullptr;
        TARN_CHECKRESULT(::TarnWidgetGetChild(parent, index, &child));
        // The visibility is asked for only when hidden children are unwanted. A child that could
        // not be fetched stays null and is skipped.
        if (child && (includeHidden || IsLatentlyVisible(child)))
            return child;
    }
    return nullptr;
}

// Extends the general signal object with the two values that SignalPresentationResponders fills.
// Without them its interface checks would find nothing, and the signal would go out without its
// window and document.
const BossClass kPresentationSignal{
    kPresentationSignalBoss, kSignalBoss, {kPointerValueImpl, kObjectReferenceValueImpl}};

constexpr ImplementationOf<IDocumentUIUtils> kDocumentUIUtilsImpl{91254};
REGISTER_IMPLEMENTATION(DocumentUIUtils, kDocumentUIUtilsImpl);
// Puts the class on the shared utilities object, where Utils<IDocumentUIUtils> finds it, as the
// cycling menu and the presentation list do.
const AddIn kUtilsDocumentUI{kUtilsBoss, {kDocumentUIUtilsImpl}};
