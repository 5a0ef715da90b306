#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

/// One concrete selection's part of a snapshot of the selection; only the concrete selection that made it reads it.
class SelectionSnapshotData {
public:
    virtual ~SelectionSnapshotData() = default;
    /// The class of the concrete selection that made the part.
    [[nodiscard]] virtual ClassID GetOwningCSBClass() const = 0;
};

/// The snapshot of a whole abstract selection: one part for each concrete selection, in the order they were taken.
class SelectionSnapshotSet final : public SelectionSnapshotData {
public:
    /// A set belongs to no one concrete selection: asking is a mistake, and answers no class.
    [[nodiscard]] ClassID GetOwningCSBClass() const override;

    void Add(std::shared_ptr<SelectionSnapshotData> part) { parts_.push_back(std::move(part)); }
    [[nodiscard]] const std::vector<std::shared_ptr<SelectionSnapshotData>>& GetParts() const { return parts_; }

private:
    std::vector<std::shared_ptr<SelectionSnapshotData>> parts_;
};

/// A selection suite: takes what is selected aside and later gives it back to the selection that it came from.
/// The meaning of the values given back with a part belongs to the concrete selection.
class ISelectionSnapshotSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{410};
    /// What a concrete selection may compare a snapshot with.
    using SnapshotKey = std::array<std::byte, 16>;

    /// The boss at which what follows aims.
    virtual void SetTargetingBoss(IZqUnknown* boss) = 0;
    /// A new snapshot of what is selected now; the caller owns it.
    [[nodiscard]] virtual std::unique_ptr<SelectionSnapshotData> TakeSnapshot() = 0;
    /// Selects again what the snapshot holds.
    virtual void RestoreSnapshot(const SelectionSnapshotData& snapshot, int64_t context, int16_t how,
                                 int16_t options) = 0;
    /// Nonzero when the snapshot can still be given back.
    [[nodiscard]] virtual int16_t CanRestoreSnapshot(const SelectionSnapshotData& snapshot) = 0;
    /// As `CanRestoreSnapshot`, compared with `key`.
    [[nodiscard]] virtual int16_t CanRestoreSnapshotWith(const SelectionSnapshotData& snapshot, SnapshotKey key) = 0;
};
