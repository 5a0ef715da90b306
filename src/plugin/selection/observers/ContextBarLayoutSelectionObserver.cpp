/*
 * Keeps the context bar in step with the selection in front. The session service creates the
 * observer once and attaches or detaches it as the bar is switched on and off. The observer
 * follows one selection manager at a time and changes over when the view, the tool or the view
 * mode changes. Each relevant change takes the same path: Gather collects plain facts from the
 * manager, ClassifyContext turns them into a code, and TellContextBar passes code and items to the
 * bar.
 */
#include "plugin/selection/observers/ContextBarLayoutSelectionObserver.h"

#include "hostlib/document/ViewModeChanges.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/tools/IToolManager.h"
#include "hostlib/tools/ToolIds.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/selection/broadcast/api/BroadcastIDs.h"
#include "plugin/selection/observers/ContextCodes.h"
#include "plugin/selection/observers/ObserverIDs.h"

#include <utility>

REGISTER_IMPLEMENTATION(ContextBarLayoutSelectionObserver, kContextBarLayoutSelectionObserverImpl);
const BossClass kContextBarLayoutSelectionObserverBoss{IdFromName<ClassID>("ContextBarLayoutSelectionObserverBoss"),
                                                       {kContextBarLayoutSelectionObserverImpl}};

namespace {

using ExistsKind = ISelectionManager::ExistsKind;

/// The selections of the other kinds that the bar knows.
constexpr ClassID kNoteTextCSB{119557};
constexpr ClassID kTableCellsCSB{66906};
// A class number that is used as an interface number: Gather converts it to ask the manager
// whether the suite is enabled.
constexpr ClassID kTableCellsSuiteClass{46617};
constexpr ClassID kPlacedContentCSB{118955};

/// The page items that the layout selection holds.
UIDList SelectedItems(const ISelectionManager& manager)
{
    // Stays empty when there is no layout selection or it offers no item data, so a caller can't
    // tell these from a selection without items.
    UIDList items;
    const auto csb = manager.QueryCSB(kLayoutCSBBoss);
    if (const InterfacePtr<ISelectionDataSuitePrivate> data{csb.get()})
        data->GetItems(items);
    return items;
}

/// A text selection of `csb`: its range of its story, as its selection suite tells it. The text suites that say more
/// (formatting, found changes) are not there, so those questions stay unanswered.
std::optional<ContextTextFacts> TextOf(const ISelectionManager& manager, ClassID csb, ExistsKind kind)
{
    // The result has four levels: no value when nothing is selected, bare facts when the selection
    // lacks the suite, hasTextInterface when the suite has no story to give, and hasModel with the
    // range when it has. A range from 5 to 12 arrives as start 5 and end 12.
    if (!manager.SelectionExists(csb, kind))
        return std::nullopt;
    ContextTextFacts facts;
    const auto selection = manager.QueryCSB(csb);
    const InterfacePtr<ITextSelectionSuite> suite(selection.get(), ITextSelectionSuite::kAlternateIID);
    if (!suite)
        return facts;
    facts.hasTextInterface = true;
    UIDRef story;
    TextRange range;
    // A call that succeeds with an empty story reference is treated like one that fails, so start
    // and end are filled only where a story stands behind them.
    if (!suite->GetTextTarget(story, range) || !story)
        return facts;
    facts.hasModel = true;
    facts.start = range.start;
    facts.end = range.end;
    return facts;
}

ContextSelectionFacts Gather(const ISelectionManager* manager, bool hasView)
{
    ContextSelectionFacts facts;
    facts.hasSelectionManager = manager != nullptr;
    facts.hasView = hasView;
    // An empty selection counts as one only in a document that is open in front.
    const auto context = FromSession<IActiveContext>();
    // Asked before the return below, so it is known even without a manager.
    facts.hasSecondObject = context && context->GetContextView();
    if (!manager)
        return facts;
    // Story text wins over page items that are selected at the same time.
    facts.storyText = TextOf(*manager, kTextCSBBoss, ExistsKind::kAny);
    // Unlike story text, which is accepted beside other selections, note text counts only when it
    // is the sole selection. The same holds for the page items, table cells and placed content
    // below.
    facts.noteText = TextOf(*manager, kNoteTextCSB, ExistsKind::kExclusively);
    if (manager->SelectionExists(kLayoutCSBBoss, ExistsKind::kExclusively)) {
        facts.items = SelectedItems(*manager);
        // One entry per item in the order of the list, so that itemFacts and items can be read
        // side by side.
        for (const UID uid : facts.items)
            facts.itemFacts.push_back(ItemFactsFromDocument({facts.items.GetDataBase(), uid}));
    }
    // Both conditions are needed: the cells must be the only selection and their suite must be
    // enabled. The range itself is left at its defaults; its presence is the fact that is passed
    // on.
    if (manager->SelectionExists(kTableCellsCSB, ExistsKind::kExclusively)
        && manager->IsSuiteEnabled(static_cast<ZqIID>(ToNumber(kTableCellsSuiteClass))))
        facts.tableRange = ContextSelectionFacts::TableRange{};
    facts.otherSelection = manager->SelectionExists(kPlacedContentCSB, ExistsKind::kExclusively);
    return facts;
}

/// The selection manager of the view in front; empty when none is.
InterfacePtr<ISelectionManager> FrontSelection()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
}

/// The session's service that runs the observer while the context bar is switched on.
class ContextBarSelectionService final : public CZqUnknown<ISelectionSessionService> {
public:
    using CZqUnknown::CZqUnknown;

    // Leaves the observer attached exactly once however often it is called, and each call has the
    // bar updated, because AutoAttach ends with an update.
    void Start() override
    {
        // Created on the first start and kept over Stop, so a later start uses the same object. If
        // creation fails, nothing is marked as running and the next start tries again.
        if (!observer_)
            observer_ = CreateObject<ContextBarLayoutSelectionObserver>(
                IdFromName<ClassID>("ContextBarLayoutSelectionObserverBoss"), IObserver::kIID);
        if (!observer_)
            return;
        // Started again, as when the bar is switched back on, it attaches afresh and tells the bar what is selected.
        if (running_)
            observer_->AutoDetach();
        observer_->AutoAttach();
        running_ = true;
    }

    void Stop() override
    {
        // Detaches only what a start has attached; stopping twice, or before the first start, does
        // nothing.
        if (observer_ && running_)
            observer_->AutoDetach();
        running_ = false;
    }

private:
    InterfacePtr<ContextBarLayoutSelectionObserver> observer_;
    bool running_ = false;
};

constexpr ImplementationOf<ISelectionSessionService> kContextBarSelectionServiceImpl{"ContextBarSelectionService"};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarSelectionService, kContextBarSelectionServiceImpl);
const AddIn kContextBarSelectionServiceOnSession{kSessionBoss,
                                                 {kContextBarSelectionServiceImpl.As(kContextBarSelectionObserverIID)}};

void ContextBarLayoutSelectionObserver::AutoAttach()
{
    // These three sources don't depend on the view in front, so they stay attached while the
    // followed manager changes.
    AttachTo(GetExecutionContextSession(), IActiveContext::kIID);
    if (const auto tools = FromApplication<IToolManager>())
        AttachTo(tools.get(), tool_ids::kToolChangeProtocol);
    if (const auto application = FromApplication<IZqUnknown>())
        AttachTo(application.get(), kViewModeProtocol);
    Follow(FrontSelection());
    // Run even when no view is in front: the manager is then null and hasView false, and the bar
    // is told that as well instead of keeping its last state.
    HandleSelectionChanged(followed_.get(), followed_ != nullptr);
}

void ContextBarLayoutSelectionObserver::AutoDetach()
{
    DetachFrom(GetExecutionContextSession(), IActiveContext::kIID);
    if (const auto tools = FromApplication<IToolManager>())
        DetachFrom(tools.get(), tool_ids::kToolChangeProtocol);
    if (const auto application = FromApplication<IZqUnknown>())
        DetachFrom(application.get(), kViewModeProtocol);
    // Following an empty pointer detaches from the current manager and lets go of it.
    Follow({});
}

void ContextBarLayoutSelectionObserver::Follow(InterfacePtr<ISelectionManager> manager)
{
    // Without this return, a tool change within the same view would detach and attach again for
    // nothing.
    if (manager.get() == followed_.get())
        return;
    // The old manager must be detached while followed_ still holds it; after the assignment below,
    // nothing here would refer to it.
    if (followed_)
        DetachFrom(followed_.get(), kSelectionMessageProtocol);
    followed_ = std::move(manager);
    if (followed_)
        AttachTo(followed_.get(), kSelectionMessageProtocol);
}

void ContextBarLayoutSelectionObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    // Another view came to the front, the tool changed or the view went full screen or came back: the bar's kind may
    // change with it.
    if ((protocol == IActiveContext::kIID && change == IActiveContext::kContextViewChanged)
        || (protocol == tool_ids::kToolChangeProtocol && change == tool_ids::kSetToolCmdBoss)
        || (protocol == kViewModeProtocol && change == kViewModeChangedMessage)) {
        // The front selection is looked up for all three events, though only the first is about
        // another view. If it is the same one, Follow does nothing and only the update runs.
        Follow(FrontSelection());
        HandleSelectionChanged(followed_.get(), followed_ != nullptr);
        return;
    }
    // Only the layout view's selection messages concern the bar.
    if (protocol != kSelectionMessageProtocol || !changedBy || change != kLayoutSelectionBoss)
        return;
    // The manager is taken from the subject that sent the message, not from followed_, so the
    // facts describe the sender.
    const InterfacePtr<ISelectionManager> manager(subject);
    const auto* message = static_cast<const SelectionMessage*>(changedBy);
    // Attribute changes leave the selected objects as they are, so they take a path of their own
    // that may skip the update. The other message types update at once.
    if (message->GetMessageType() == SelectionMessage::Type::kSelectionAttributesChanged)
        HandleSelectionAttributeChanged(manager);
    else
        HandleSelectionChanged(manager, true);
}

void ContextBarLayoutSelectionObserver::HandleSelectionAttributeChanged(const ISelectionManager* manager)
{
    // Without this session value an attribute change is dropped here, and the bar keeps its state
    // until the next full change.
    if (TessarySessionDataManager::GetInstance().GetValue(kSelectionIdleBroadcastKey))
        HandleSelectionChanged(manager, true);
}

void ContextBarLayoutSelectionObserver::HandleSelectionChanged(const ISelectionManager* manager, bool hasView)
{
    // exchange sets the flag and returns its old value. If telling the bar leads to another
    // selection message, the inner call finds true and returns, so the update can't call itself
    // without end.
    if (std::exchange(busy_, true))
        return;
    // Emptied before the facts are gathered, so no items of the previous selection are left here
    // while the manager is being asked.
    items_.Clear();
    const ContextSelectionFacts facts = Gather(manager, hasView);
    // Code and items come from the same facts and are stored together before the bar is told; the
    // two always describe one selection.
    code_ = ClassifyContext(facts);
    items_ = facts.items;
    ++updates_;
    TellContextBar();
    busy_ = false;
}

void ContextBarLayoutSelectionObserver::TellContextBar() const
{
    // The context goes to the session before the panel is asked to update, so that it is in place
    // by then. It is set even when there is no panel manager.
    if (const auto context = FromSession<IContextBarActiveContext>())
        context->SetContext(code_, 0, items_);
    const Utils<IContextBarHUDPanelMgr> manager;
    if (!manager)
        return;
    // The widget state is put back to its default first, then the kind is refreshed for the new
    // items, and the bar itself is updated last.
    manager->SetWidgetState(kDefaultWidgetState);
    manager->RefreshContextKind(items_);
    manager->UpdateContextBar();
}
