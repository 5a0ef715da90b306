#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/ICSBSelection.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "hostlib/selection/SelectionMessage.h"

#include <vector>

class IDataBase;
class IDefaultCSB;

/// On an abstract selection: owns its concrete selections and the default one that stands for an empty selection,
/// knows which of them hold a selection and so which suites the abstract selection answers, and selects or deselects
/// over all of them.
class ISelectionManager : public IZqUnknown {
public:
    static constexpr ZqIID kIID{386};

    /// Which concrete selections' implementations `GetSuiteImplementations` lists.
    enum class SuiteMode {
        /// Those that hold a selection, or the default one when none does.
        kEnabledCSBs = 0,
        /// Those that hold none, and then the default one.
        kDisabledCSBs = 1,
        kDefaultCSBOnly = 2,
        kAllCSBs = 3,
        kAllCSBsAndDefault = 4,
    };

    /// How `SelectionExists` asks.
    enum class ExistsKind {
        /// This one holds a selection, and no other does.
        kExclusively = 0,
        /// This one holds a selection, and another does too.
        kTogetherWithOthers = 1,
        /// This one, or with an invalid class any, holds a selection.
        kAny = 2,
    };

    [[nodiscard]] virtual bool IsSuiteEnabled(ZqIID suite) const = 0;
    /// With `force`, also a suite that is not enabled now. A new reference, or null.
    [[nodiscard]] virtual IZqUnknown* QuerySuite(ZqIID suite, bool force) const = 0;

    /// `store` holds the selection's state; the selection's undo joins its history. `owner` is the view or workspace.
    virtual void Initialize(IDataBase* store, const UIDRef& owner) = 0;
    virtual void Shutdown() = 0;
    [[nodiscard]] virtual IDataBase* GetPersistentStore() const = 0;
    [[nodiscard]] virtual UIDRef GetSelectionBossRef() const = 0;
    /// The boss of the view whose selection this is, told by the view; null for the workspace's. It is not
    /// referenced: the selection only compares it with the front view and hands it on.
    [[nodiscard]] virtual const IZqUnknown* GetOwnerView() const { return nullptr; }
    virtual void SetOwnerView(const IZqUnknown* /*view*/) { }

    [[nodiscard]] virtual bool SelectionExists(ClassID csb, ExistsKind kind) const = 0;
    /// Tells the abstract selection's observers that the attributes of what is selected changed.
    virtual void BroadcastSelectionMessage(const SuiteBroadcastDataList* suiteData) = 0;

    /// With a filter, only the concrete selections of the classes it lists take part.
    virtual void SelectAll(const IZqUnknown* target, const std::vector<ClassID>* filter = nullptr) = 0;
    virtual void DeselectAll(const std::vector<ClassID>* filter = nullptr) = 0;
    virtual void DeselectAllExcept(const std::vector<ClassID>* keep) = 0;

    /// Runs the notifications that wait for idle time. True when none waits any more.
    virtual bool NotifyPendingCSBs(const IdleInterruption* shouldStop) = 0;
    /// A concrete selection's selection changed.
    virtual void SelectionChanged(const SelectionMessage* message, const SuiteBroadcastDataList* suiteData) = 0;
    /// A concrete selection, the default one or the abstract selection itself wants to notify at idle time.
    virtual void AddCSBNeedingToNotify(ClassID csb) = 0;

    /// The one of that class made last; empty when there is none.
    [[nodiscard]] virtual InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const = 0;
    [[nodiscard]] virtual InterfacePtr<IDefaultCSB> QueryDefaultCSB() const = 0;
    /// The concrete selections' implementations of `iid`, from the one made last to the one made first, and the
    /// default one's last.
    [[nodiscard]] virtual SuiteImplementationList GetSuiteImplementations(SuiteMode mode, ZqIID iid) const = 0;
};
