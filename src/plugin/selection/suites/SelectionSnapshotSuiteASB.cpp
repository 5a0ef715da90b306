#include "hostlib/base/Reversed.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISelectionSnapshotSuite.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/selection/api/IPrivateSelectionAccess.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

/// Snapshots of the whole selection: one part from each concrete selection, and each part given back to the
/// concrete selection that made it, from the last part to the first.
class SelectionSnapshotSuiteASB final : public CZqUnknown<ISelectionSnapshotSuite> {
public:
    using CZqUnknown::CZqUnknown;

    void SetTargetingBoss(IZqUnknown* boss) override
    {
        ASSERT_MSG(boss, "targetingBoss");
        for (const auto& entry : List())
            Snapshot(entry)->SetTargetingBoss(boss);
    }

    std::unique_ptr<SelectionSnapshotData> TakeSnapshot() override
    {
        auto set = std::make_unique<SelectionSnapshotSet>();
        for (const auto& entry : List())
            set->Add(Snapshot(entry)->TakeSnapshot());
        return set;
    }

    void RestoreSnapshot(const SelectionSnapshotData& snapshot, int64_t context, int16_t how, int16_t options) override
    {
        for (const auto& part : Reversed(PartsOf(snapshot))) {
            if (const auto owner = OwnerOf(part.get()))
                owner->RestoreSnapshot(*part, context, how, options);
        }
    }

    int16_t CanRestoreSnapshot(const SelectionSnapshotData& snapshot) override
    {
        return AskOwners(snapshot, [](ISelectionSnapshotSuite& owner, const SelectionSnapshotData& part) {
            return owner.CanRestoreSnapshot(part);
        });
    }

    int16_t CanRestoreSnapshotWith(const SelectionSnapshotData& snapshot, SnapshotKey key) override
    {
        return AskOwners(snapshot, [key](ISelectionSnapshotSuite& owner, const SelectionSnapshotData& part) {
            return owner.CanRestoreSnapshotWith(part, key);
        });
    }

private:
    using Parts = std::vector<std::shared_ptr<SelectionSnapshotData>>;

    [[nodiscard]] SuiteImplementationList List() const
    {
        return SuiteImplementationsOf(this, ISelectionSnapshotSuite::kIID);
    }
    static ISelectionSnapshotSuite* Snapshot(const InterfacePtr<IZqUnknown>& entry)
    {
        return SuiteOf<ISelectionSnapshotSuite>(entry.get());
    }

    /// Only a set has parts; anything else was not taken here.
    static const Parts& PartsOf(const SelectionSnapshotData& snapshot)
    {
        static const Parts kNone;
        const auto* set = dynamic_cast<const SelectionSnapshotSet*>(&snapshot);
        ASSERT_MSG(set, "A snapshot given to SelectionSnapshotSuiteASB is not a SelectionSnapshotSet");
        return set ? set->GetParts() : kNone;
    }

    /// The snapshot suite of the concrete selection that made the part; empty once it is gone.
    [[nodiscard]] InterfacePtr<ISelectionSnapshotSuite> OwnerOf(const SelectionSnapshotData* part) const
    {
        const InterfacePtr<IPrivateSelectionAccess> access(this);
        if (!part || !access)
            return nullptr;
        const auto csb = access->QueryCSB(part->GetOwningCSBClass());
        return csb ? InterfacePtr<ISelectionSnapshotSuite>(csb.get()) : nullptr;
    }

    /// 0 as soon as one owner answers 0, from the last part to the first; else the last answer. A part whose
    /// concrete selection is gone cannot be given back.
    template <class Question>
    int16_t AskOwners(const SelectionSnapshotData& snapshot, const Question& question) const
    {
        int16_t answer = 1;
        for (const auto& part : Reversed(PartsOf(snapshot))) {
            const auto owner = OwnerOf(part.get());
            answer = owner ? question(*owner, *part) : int16_t{0};
            if (answer == 0)
                return 0;
        }
        return answer;
    }
};

REGISTER_IMPLEMENTATION(SelectionSnapshotSuiteASB, kSelectionSnapshotSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kSelectionSnapshotSuiteASBImpl}};

} // namespace
