/*
 * Holds the concrete selections of one abstract selection and decides which suites its boss hands
 * out. `SelectionChanged` drives it: undo collection starts, `RunEnablePass` rebuilds `csbStates_`
 * and `enabledSuites_` if another set of selections is enabled, and the extensions hear of it at
 * once. Observers of the subject hear of a changed selection later, through the queue
 * `csbsNeedingToNotify_` that `NotifyPendingCSBs` works off. The default selection stands in while
 * no concrete one is enabled. `Initialize` comes before all this, and `Shutdown` takes down what
 * it set up.
 */
#include "plugin/selection/manager/SelectionManager.h"

#include "hostlib/base/Reversed.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "plugin/selection/api/IPrimaryCSB.h"
#include "plugin/selection/api/ISelectionExtRegistry.h"
#include "plugin/selection/api/SelectionChangedISuiteMessage.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SelectionScriptEvent.h"
#include "plugin/selection/manager/SelectionChangedInvalHandler.h"
#include "plugin/selection/manager/SelectionManagerIDs.h"

#include <algorithm>

REGISTER_IMPLEMENTATION(SelectionManager, kSelectionManagerImpl);

namespace {

constexpr uint32_t kNotifyDelay = 250; // Milliseconds: lets a burst of changes end before anyone hears of them.

template <class Value>
void AppendOnce(std::vector<Value>& values, Value value)
{
    if (std::ranges::find(values, value) == values.end())
        values.push_back(value);
}

bool Contains(const std::vector<ClassID>* list, ClassID value)
{
    // A null list contains nothing, so callers for whom a null filter means every class test for
    // null first.
    return list && std::ranges::find(*list, value) != list->end();
}

/// A class's interface ids, from the last to the first.
std::vector<ZqIID> InterfacesOf(ClassID bossClass)
{
    std::vector<ZqIID> iids;
    if (const ObjectModel* model = GetObjectModelInstance()) {
        for (const InterfaceEntry& entry : Reversed(model->GetInterfaces(bossClass)))
            iids.push_back(entry.iid);
    }
    return iids;
}

} // namespace

// Opens the gate for a scope and remembers the earlier value, so scopes nest: a forced
// `QuerySuite` inside `StartExtensions` puts back true, not false, and the outer scope stays open.
SelectionManager::AllSuitesEnabled::AllSuitesEnabled(const SelectionManager& manager)
    : manager_(manager)
    , before_(std::exchange(manager.allSuitesEnabled_, true))
{
}

SelectionManager::AllSuitesEnabled::~AllSuitesEnabled()
{
    manager_.allSuitesEnabled_ = before_;
}

SelectionManager::SelectionManager(IZqUnknown* boss)
    : CZqUnknown(boss)
{
    csbs_.reserve(5);
    enabledSuites_.reserve(20);
    alwaysEnabledSuites_.reserve(10);
    csbStates_.reserve(5);
    csbsNeedingToNotify_.reserve(5);
}

SelectionManager::~SelectionManager()
{
    // Never shut down: the database must not be left calling a handler that is gone.
    if (invalHandler_ && DBUtils::IsOpen(store_))
        DBUtils::DetachInvalHandler(store_, invalHandler_.get());
}

// The gate's rule: a suite passes while the gate is held open, if it is always enabled, or if an
// enabled selection's class carries it.
bool SelectionManager::IsSuiteEnabled(ZqIID suite) const
{
    return allSuitesEnabled_ || std::ranges::find(alwaysEnabledSuites_, suite) != alwaysEnabledSuites_.end()
           || std::ranges::find(enabledSuites_, suite) != enabledSuites_.end();
}

IZqUnknown* SelectionManager::QuerySuite(ZqIID suite, bool force) const
{
    if (!force)
        return QueryInterface(suite);
    // The query is evaluated before `all` is destroyed, so the gate is open for just this one
    // call.
    const AllSuitesEnabled all(*this);
    return QueryInterface(suite);
}

ClassID SelectionManager::OwnClass() const
{
    return GetClass(this);
}

// The order matters: the enable pass reads the states that the concrete and default selections
// enter, and the gate falls back on the suite lists only after both lists are filled. Observer and
// undo handler come last, so they hear nothing of a half-built manager.
void SelectionManager::Initialize(IDataBase* store, const UIDRef& owner)
{
    ASSERT_MSG(owner_ == UIDRef::gNull && csbStates_.empty(), "Selection Manager has already been initialized.");
    store_ = store;
    owner_ = owner;
    MakeCSBs();
    StartDefaultCSB();
    StartExtensions();
    CollectAlwaysEnabledSuites();
    RunEnablePass();
    allSuitesEnabled_ = false;
    if (const InterfacePtr<IObserver> observer{this, kCSBObserverIID})
        observer->AutoAttach();
    AttachUndoRecorder();
}

void SelectionManager::MakeCSBs()
{
    for (const auto& provider : QueryServices<ICSBProvider>(kCSBProviderService)) {
        if (auto csb = provider->CreateCSB(store_, owner_, OwnClass())) {
            // The class must be read before the next line moves the pointer away.
            csbStates_.emplace_back(GetClass(csb), false);
            csbs_.push_back(std::move(csb));
        }
    }
}

void SelectionManager::StartDefaultCSB()
{
    // `defaultCSB_` is still empty here, so this goes to the graphic defaults for the store rather
    // than to the member.
    defaultCSB_ = QueryDefaultCSB();
    csbStates_.emplace_back(GetClass(defaultCSB_), false);
    if (defaultCSB_)
        defaultCSB_->Startup();
}

void SelectionManager::StartExtensions()
{
    const InterfacePtr<ISelectionExtRegistry> registry(this);
    if (!registry)
        return;
    registry->Initialize(kAbstractSelectionExtensionClass);
    // `SelectionExt::Startup` reaches its suite by a plain query, which the gate would refuse for
    // a suite that is not enabled.
    const AllSuitesEnabled all(*this);
    registry->Startup();
}

void SelectionManager::CollectAlwaysEnabledSuites()
{
    alwaysEnabledSuites_.clear();
    for (const ZqIID iid : InterfacesOf(kAlwaysEnabledSuitesClass))
        AppendOnce(alwaysEnabledSuites_, iid);
}

void SelectionManager::AttachUndoRecorder()
{
    if (!store_)
        return;
    if (invalHandler_) {
        ASSERT_FAIL("!fSelectionChangedInvalHandler");
        DetachUndoRecorder();
    }
    // Without undo support no handler exists, and `SelectionChanged` then collects nothing.
    if (store_->GetUndoSupport() == IDataBase::kNoUndoSupport)
        return;
    invalHandler_ = std::make_unique<SelectionChangedInvalHandler>(*this);
    DBUtils::AttachInvalHandler(store_, invalHandler_.get());
}

void SelectionManager::DetachUndoRecorder()
{
    if (!invalHandler_)
        return;
    // A document may close before its views let go of their selections.
    if (DBUtils::IsOpen(store_)) {
        ASSERT_MSG(store_->GetUndoSupport() != IDataBase::kNoUndoSupport,
                   "fSelectionsPersistentStore->GetUndoSupport() != IDataBase::kNoUndoSupport");
        DBUtils::DetachInvalHandler(store_, invalHandler_.get());
        // The registered second-phase entries refer to this manager, so none may be left to run
        // after it is gone.
        store_->GetSecondPhaseUndoRegistry().RemoveAllOf(this);
    }
    invalHandler_.reset();
}

// Stops what can call in from outside first (undo handler, observer, idle task), then the
// extensions while the selections they may reach still run, then the concrete selections in
// reverse order of creation, and the default selection last.
void SelectionManager::Shutdown()
{
    DetachUndoRecorder();
    if (const InterfacePtr<IObserver> observer{this, kCSBObserverIID})
        observer->AutoDetach();
    if (const InterfacePtr<IIdleTask> idleTask{this, kSelectionIdleTaskIID})
        idleTask->UninstallTask();
    {
        // Opened for the same reason as at startup: the extensions query their suites plainly. The
        // block shuts the gate again before the selections go.
        const AllSuitesEnabled all(*this);
        if (const InterfacePtr<ISelectionExtRegistry> registry{this})
            registry->Shutdown();
    }
    for (const auto& csb : Reversed(csbs_))
        csb->Shutdown();
    if (defaultCSB_) {
        defaultCSB_->Shutdown();
        // From here on `QueryDefaultCSB` looks the default up again instead of answering with this
        // one.
        defaultCSB_.reset();
    }
    enabledSuites_.clear();
}

SuiteImplementationList SelectionManager::GetSuiteImplementations(SuiteMode mode, ZqIID iid) const
{
    SuiteImplementationList found;
    bool someTookPart = false;
    // Walked from last to first, so selections made as A, B, C are listed C, B, A; callers that go
    // through the result with `Reversed` visit them in the order they were made.
    for (const auto& csb : Reversed(csbs_)) {
        const bool takesPart = mode == SuiteMode::kAllCSBs || mode == SuiteMode::kAllCSBsAndDefault
                               || (mode == SuiteMode::kEnabledCSBs && csb->IsEnabled())
                               || (mode == SuiteMode::kDisabledCSBs && !csb->IsEnabled());
        if (!takesPart)
            continue;
        // Set before the interface is looked up: with `kEnabledCSBs`, an enabled selection that
        // lacks `iid` still keeps the default selection out, and the list may come back empty.
        someTookPart = true;
        if (InterfacePtr<IZqUnknown> answer{csb.get(), iid})
            found.push_back(std::move(answer));
    }

    const bool addDefault = mode == SuiteMode::kDefaultCSBOnly || mode == SuiteMode::kAllCSBsAndDefault
                            || (mode == SuiteMode::kEnabledCSBs && !someTookPart)
                            || (mode == SuiteMode::kDisabledCSBs && someTookPart);
    if (!addDefault)
        return found;
    ASSERT_MSG(defaultCSB_, "fDefaultCSB is nil! Has SelectionManager already shutdown?");
    if (InterfacePtr<IZqUnknown> answer{defaultCSB_.get(), iid})
        found.push_back(std::move(answer));
    return found;
}

bool SelectionManager::IsStateSet(ClassID csb) const
{
    const auto state = std::ranges::find(csbStates_, csb, &std::pair<ClassID, bool>::first);
    // A class without an entry counts as not enabled.
    return state != csbStates_.end() && state->second;
}

void SelectionManager::SetStateOf(ClassID csb, bool enabled)
{
    for (auto& state : csbStates_) {
        if (state.first == csb)
            state.second = enabled;
    }
}

// Compares the last pass's states with `enabled` by count and then by class. If A and B were set
// and only A is enabled now, the counts 2 and 1 differ; if A was set and now B is, the counts
// agree but B is not set.
bool SelectionManager::EnabledSetIsUnchanged(const SuiteImplementationList& enabled) const
{
    const auto setCount = std::ranges::count(csbStates_, true, &std::pair<ClassID, bool>::second);
    if (setCount != static_cast<std::ptrdiff_t>(enabled.size()))
        return false;
    return std::ranges::all_of(enabled, [this](const auto& boss) { return IsStateSet(GetClass(boss)); });
}

// Rebuilds the states and the enabled suites, and tells whether the set of enabled classes
// changed. A change inside a selection that stays enabled returns false and leaves both lists
// alone. On the first pass every state is false, so the count of 0 differs from that of any list
// with an entry, and the lists are filled.
bool SelectionManager::RunEnablePass()
{
    const SuiteImplementationList enabled = GetSuiteImplementations(SuiteMode::kEnabledCSBs, IZqUnknown::kIID);
    ASSERT_MSG(!enabled.empty(), "There are no enabled CSBs. Shouldn't at least defaults be active.");
    if (EnabledSetIsUnchanged(enabled))
        return false;

    // Cleared only after the comparison above, which needs the old states.
    enabledSuites_.clear();
    for (auto& state : csbStates_)
        state.second = false;
    for (const auto& boss : Reversed(enabled)) {
        SetStateOf(GetClass(boss), true);
        for (const ZqIID iid : InterfacesOf(GetClass(boss)))
            AppendOnce(enabledSuites_, iid);
    }
    return true;
}

void SelectionManager::SelectionChanged(const SelectionMessage*, const SuiteBroadcastDataList* suiteData)
{
    // Comes before the early return further down, so a change within the same set of selections is
    // recorded for undo as well.
    if (invalHandler_)
        invalHandler_->StartCollecting();
    const bool changed = RunEnablePass();

    const InterfacePtr<ISelectionExtRegistry> registry(this);
    if (registry && changed) {
        // The message lives on the stack, so it is valid only during the broadcast.
        SelectionChangedISuiteMessage message(csbStates_, enabledSuites_);
        registry->Broadcast(suiteData, kSelectionExtensionProtocol, &message);
    }
    // Sent on every change, after the message above if there was one; a receiver on this protocol
    // has to cope with a null message.
    if (registry)
        registry->Broadcast(suiteData, kSelectionExtensionProtocol, nullptr);

    // The concrete selections that hold nothing now have nothing left to tell.
    for (const auto& boss : GetSuiteImplementations(SuiteMode::kDisabledCSBs, IZqUnknown::kIID)) {
        if (InterfacePtr<ICSBSelection>(boss.get()) || InterfacePtr<IDefaultCSB>(boss.get()))
            RemovePending(GetClass(boss));
    }

    if (!changed)
        return;
    // The manager queues itself only when the default selection is the enabled one; otherwise an
    // entry left from earlier is dropped.
    if (GetSuiteImplementations(SuiteMode::kEnabledCSBs, IDefaultCSB::kIID).empty()) {
        RemovePending(OwnClass());
        return;
    }
    InstallIdleTask();
    AppendOnce(csbsNeedingToNotify_, OwnClass());
}

// A class already waiting is not queued twice and keeps its place.
void SelectionManager::AddCSBNeedingToNotify(ClassID csb)
{
    InstallIdleTask();
    AppendOnce(csbsNeedingToNotify_, csb);
}

void SelectionManager::InstallIdleTask() const
{
    if (const InterfacePtr<IIdleTask> idleTask{this, kSelectionIdleTaskIID})
        idleTask->InstallTask(kNotifyDelay);
}

void SelectionManager::RemovePending(ClassID csb)
{
    std::erase(csbsNeedingToNotify_, csb);
}

// Gives each waiting class one turn and returns true once none is left. With A, B, C waiting and B
// unfinished, A is removed, B stays and `position` moves to 1, C is removed from there, and the
// result is false with B still queued.
bool SelectionManager::NotifyPendingCSBs(const IdleInterruption* shouldStop)
{
    size_t position = 0;
    while (position < csbsNeedingToNotify_.size()) {
        // Copied, and the loop goes by index, because the notification may itself change the
        // queue.
        const ClassID csb = csbsNeedingToNotify_[position];
        if (NotifyOne(csb, shouldStop))
            RemovePending(csb);
        else
            ++position;
        // Asked only after a turn, so each call handles at least one entry even under constant
        // interruption. A null pointer or an empty callback means no interruption.
        if (shouldStop && *shouldStop && (*shouldStop)())
            break;
    }
    return csbsNeedingToNotify_.empty();
}

// Returns true when the class has nothing more to tell and may leave the queue. The class may be a
// concrete selection, the default selection or the abstract selection itself, tried in that order.
bool SelectionManager::NotifyOne(ClassID csb, const IdleInterruption* shouldStop)
{
    if (const auto concrete = QueryCSB(csb))
        return concrete->NotifyPending(shouldStop);
    if (defaultCSB_ && csb == GetClass(defaultCSB_))
        return defaultCSB_->BroadcastPendingAttributes();
    if (csb == OwnClass()) {
        // Checked again on delivery, since something may have been selected during the delay; the
        // entry is then dropped without a broadcast.
        if (!GetSuiteImplementations(SuiteMode::kEnabledCSBs, IDefaultCSB::kIID).empty())
            BroadcastOnSubject(SelectionMessage(SelectionMessage::Type::kSelectionChanged));
        return true;
    }
    ASSERT_FAIL("A class in the fCSBsNeedingToNotify list isn't a CSB, ASB or the DefaultCSB.");
    // True takes the unknown class out of the queue, where it would otherwise be tried again on
    // every run.
    return true;
}

void SelectionManager::BroadcastOnSubject(const SelectionMessage& message) const
{
    // Callers pass a temporary message, so observers must not keep the pointer beyond the call.
    if (const InterfacePtr<ISubject> subject{this})
        subject->Change(OwnClass(), kSelectionMessageProtocol, const_cast<SelectionMessage*>(&message));
}

void SelectionManager::BroadcastSelectionMessage(const SuiteBroadcastDataList* suiteData)
{
    // Goes out at once, past the queue and its delay.
    BroadcastOnSubject(SelectionMessage(SelectionMessage::Type::kSelectionAttributesChanged, suiteData));
}

void SelectionManager::SelectAll(const IZqUnknown* target, const std::vector<ClassID>* filter)
{
    {
        // The block ends the recording context before any selection is asked to select.
        SelectionAutomationContext recording(SelectionAutomationContext::kSelectionCategory);
        AddSelectionScriptEvent(recording, kSelectAllEnumerator, ZqString::Literal("Select All"));
        recording.RecordUserEvent();
    }
    const SuiteImplementationList enabled = GetSuiteImplementations(SuiteMode::kEnabledCSBs, ICSBSelection::kIID);
    if (enabled.empty()) {
        // The filter plays no part in this fallback.
        const InterfacePtr<IPrimaryCSB> primary(this);
        if (primary && primary->GetPrimaryCSBClass() != kInvalidClass) {
            if (const auto csb = QueryCSB(primary->GetPrimaryCSBClass()))
                csb->SelectAll(target);
        }
        return;
    }
    for (const auto& entry : Reversed(enabled)) {
        if (filter && !Contains(filter, GetClass(entry)))
            continue;
        // The cast holds because the entries were queried as `ICSBSelection`.
        static_cast<ICSBSelection*>(entry.get())->SelectAll(target);
    }
}

void SelectionManager::DeselectChecked(ICSBSelection& csb) const
{
    csb.DeselectAll();
    ASSERT_MSG(!csb.IsEnabled(), "SelectionManager::DeselectAll-DeselectAll on CSB failed");
}

void SelectionManager::DeselectAll(const std::vector<ClassID>* filter)
{
    // The list is a copy that holds its own references, so deselecting one entry cannot upset the
    // loop.
    const SuiteImplementationList enabled = GetSuiteImplementations(SuiteMode::kEnabledCSBs, ICSBSelection::kIID);
    for (const auto& entry : Reversed(enabled)) {
        if (filter && !Contains(filter, GetClass(entry)))
            continue;
        DeselectChecked(*static_cast<ICSBSelection*>(entry.get()));
    }
    // With a filter, selections outside it may rightly remain.
    if (!filter)
        ASSERT_MSG(!SelectionExists(kInvalidClass, ExistsKind::kAny), "SelectionManager::DeselectAll failed");
}

// `Contains` finds nothing in a null or empty list, so either one leads to every enabled selection
// being deselected.
void SelectionManager::DeselectAllExcept(const std::vector<ClassID>* keep)
{
    ASSERT_MSG(keep, "The csbKeep list is nil. You should use DeselectAll(nil).");
    ASSERT_MSG(!keep || !keep->empty(), "The csbKeep list is empty. You should use DeselectAll(nil).");
    const SuiteImplementationList enabled = GetSuiteImplementations(SuiteMode::kEnabledCSBs, ICSBSelection::kIID);
    for (const auto& entry : Reversed(enabled)) {
        if (!Contains(keep, GetClass(entry)))
            DeselectChecked(*static_cast<ICSBSelection*>(entry.get()));
    }
}

// With null for `except`, this tells whether any concrete selection is enabled; the default
// selection is not counted.
bool SelectionManager::AnyOtherEnabled(const ICSBSelection* except) const
{
    return std::any_of(csbs_.rbegin(), csbs_.rend(),
                       [except](const auto& csb) { return csb.get() != except && csb->IsEnabled(); });
}

bool SelectionManager::SelectionExists(ClassID csb, ExistsKind kind) const
{
    switch (kind) {
    case ExistsKind::kAny:
        if (csb == kInvalidClass)
            return AnyOtherEnabled(nullptr);
        if (const auto found = QueryCSB(csb))
            return found->IsEnabled();
        return false;
    case ExistsKind::kExclusively:
    case ExistsKind::kTogetherWithOthers: {
        const auto found = QueryCSB(csb);
        if (!found || !found->IsEnabled())
            return false;
        // With A and B enabled, asking for A finds another one, which gives false for
        // `kExclusively` and true for `kTogetherWithOthers`; with A alone the answers swap.
        return AnyOtherEnabled(found.get()) == (kind == ExistsKind::kTogetherWithOthers);
    }
    }
    ASSERT_FAIL("Unknonw Exists type passed to SelectionManager::SelectionExists().");
    return false;
}

// Searches the concrete selections only; `NotifyOne` relies on null for the default and abstract
// classes.
InterfacePtr<ICSBSelection> SelectionManager::QueryCSB(ClassID csb) const
{
    for (const auto& candidate : Reversed(csbs_)) {
        if (GetClass(candidate) == csb)
            return candidate;
    }
    return nullptr;
}

// Answers with the manager's own default selection while it runs, and before startup or after
// shutdown with the one the graphic defaults give for the store, or null without them.
InterfacePtr<IDefaultCSB> SelectionManager::QueryDefaultCSB() const
{
    if (defaultCSB_)
        return defaultCSB_;
    const Utils<IGraphicDefaultsUtils> defaults;
    return defaults ? InterfacePtr<IDefaultCSB>(defaults->QueryDefaultCSBBoss(store_).get()) : nullptr;
}
