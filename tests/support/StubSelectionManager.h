/*
 * Stands in for a selection manager with nothing selected: the existence query gives false, and
 * the store, the selection boss reference and the CSB queries give empty results. Selection
 * commands and change messages are dropped, so calling SelectAll doesn't make SelectionExists
 * true. Suite lookup is the one call that does real work, since it goes to the object's own
 * interfaces.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/ISelectionManager.h"

/// A selection manager that selects nothing and offers no suite: a test overrides only what its selection answers.
/// A suite is found on the manager's own boss.
class StubSelectionManager : public CZqUnknown<ISelectionManager> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsSuiteEnabled(ZqIID) const override { return false; }
    // Independent of IsSuiteEnabled, which stays false even for a suite found here; the flag is
    // ignored. A caller that asks both needs both answers set up.
    IZqUnknown* QuerySuite(ZqIID suite, bool) const override { return QueryInterface(suite); }
    void Initialize(IDataBase*, const UIDRef&) override { }
    void Shutdown() override { }
    IDataBase* GetPersistentStore() const override { return nullptr; }
    UIDRef GetSelectionBossRef() const override { return {}; }
    bool SelectionExists(ClassID, ExistsKind) const override { return false; }
    void BroadcastSelectionMessage(const SuiteBroadcastDataList*) override { }
    void SelectAll(const IZqUnknown*, const std::vector<ClassID>*) override { }
    void DeselectAll(const std::vector<ClassID>*) override { }
    void DeselectAllExcept(const std::vector<ClassID>*) override { }
    // AddCSBNeedingToNotify records nothing, so there is no list to go through and the
    // interruption is not looked at.
    bool NotifyPendingCSBs(const IdleInterruption*) override { return true; }
    void SelectionChanged(const SelectionMessage*, const SuiteBroadcastDataList*) override { }
    void AddCSBNeedingToNotify(ClassID) override { }
    InterfacePtr<ICSBSelection> QueryCSB(ClassID) const override { return {}; }
    InterfacePtr<IDefaultCSB> QueryDefaultCSB() const override { return {}; }
    SuiteImplementationList GetSuiteImplementations(SuiteMode, ZqIID) const override { return {}; }
};
