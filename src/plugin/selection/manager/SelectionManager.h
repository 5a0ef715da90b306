#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/ISelectionManager.h"

#include <memory>
#include <utility>
#include <vector>

class SelectionChangedInvalHandler;

/// The selection manager of an abstract selection. It keeps the concrete selections that the providers made for
/// it and the default one, and from those that hold a selection the suites that the abstract selection answers: its
/// boss's gate asks `IsSuiteEnabled` before it hands out any interface. Until `Initialize` has run, and inside a
/// forced `QuerySuite`, every interface passes.
class SelectionManager final : public CZqUnknown<ISelectionManager> {
public:
    explicit SelectionManager(IZqUnknown* boss);
    ~SelectionManager() override;

    [[nodiscard]] bool IsSuiteEnabled(ZqIID suite) const override;
    [[nodiscard]] IZqUnknown* QuerySuite(ZqIID suite, bool force) const override;

    void Initialize(IDataBase* store, const UIDRef& owner) override;
    void Shutdown() override;
    [[nodiscard]] IDataBase* GetPersistentStore() const override { return store_; }
    [[nodiscard]] UIDRef GetSelectionBossRef() const override { return owner_; }
    [[nodiscard]] const IZqUnknown* GetOwnerView() const override { return ownerView_; }
    void SetOwnerView(const IZqUnknown* view) override { ownerView_ = view; }

    [[nodiscard]] bool SelectionExists(ClassID csb, ExistsKind kind) const override;
    void BroadcastSelectionMessage(const SuiteBroadcastDataList* suiteData) override;

    void SelectAll(const IZqUnknown* target, const std::vector<ClassID>* filter) override;
    void DeselectAll(const std::vector<ClassID>* filter) override;
    void DeselectAllExcept(const std::vector<ClassID>* keep) override;

    bool NotifyPendingCSBs(const IdleInterruption* shouldStop) override;
    void SelectionChanged(const SelectionMessage* message, const SuiteBroadcastDataList* suiteData) override;
    void AddCSBNeedingToNotify(ClassID csb) override;

    [[nodiscard]] InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const override;
    [[nodiscard]] InterfacePtr<IDefaultCSB> QueryDefaultCSB() const override;
    [[nodiscard]] SuiteImplementationList GetSuiteImplementations(SuiteMode mode, ZqIID iid) const override;

private:
    /// Lets every interface pass the gate while it lives.
    class AllSuitesEnabled {
    public:
        explicit AllSuitesEnabled(const SelectionManager& manager);
        ~AllSuitesEnabled();
        AllSuitesEnabled(const AllSuitesEnabled&) = delete;
        AllSuitesEnabled& operator=(const AllSuitesEnabled&) = delete;

    private:
        const SelectionManager& manager_;
        bool before_;
    };

    void MakeCSBs();
    void StartDefaultCSB();
    void StartExtensions();
    void CollectAlwaysEnabledSuites();
    void AttachUndoRecorder();
    void DetachUndoRecorder();
    /// Recomputes which concrete selections hold a selection and so which suites are enabled. True when that changed.
    bool RunEnablePass();
    [[nodiscard]] bool EnabledSetIsUnchanged(const SuiteImplementationList& enabled) const;
    void SetStateOf(ClassID csb, bool enabled);
    [[nodiscard]] bool IsStateSet(ClassID csb) const;
    /// True when the class is done and can leave the pending list.
    bool NotifyOne(ClassID csb, const IdleInterruption* shouldStop);
    void InstallIdleTask() const;
    void RemovePending(ClassID csb);
    /// Whether a concrete selection other than `except` holds a selection.
    [[nodiscard]] bool AnyOtherEnabled(const ICSBSelection* except) const;
    void DeselectChecked(ICSBSelection& csb) const;
    void BroadcastOnSubject(const SelectionMessage& message) const;
    [[nodiscard]] ClassID OwnClass() const;

    InterfacePtr<IDefaultCSB> defaultCSB_;
    IDataBase* store_ = nullptr;
    UIDRef owner_;
    const IZqUnknown* ownerView_ = nullptr;
    std::vector<InterfacePtr<ICSBSelection>> csbs_;
    std::vector<ZqIID> enabledSuites_;
    std::vector<ZqIID> alwaysEnabledSuites_;
    mutable bool allSuitesEnabled_ = true;
    /// One for each of `csbs_` in the same order, then the default one's: its class and whether it was enabled.
    std::vector<std::pair<ClassID, bool>> csbStates_;
    std::vector<ClassID> csbsNeedingToNotify_;
    std::unique_ptr<SelectionChangedInvalHandler> invalHandler_;
};
