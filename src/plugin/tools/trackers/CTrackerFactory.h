#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/trackers/ITrackerFactory.h"

#include <vector>

class IZqStream;

/// The session's tracker registry: a table of (tracked class, tool class) to tracker class, sorted by its key, in
/// which the entry installed last stands first among equal keys.
class CTrackerFactory final : public CZqUnknown<ITrackerFactory> {
public:
    explicit CTrackerFactory(IZqUnknown* boss);

    struct Entry {
        ClassID tracked{};
        ClassID tool{};
        ClassID tracker{};
    };

    void RegisterTrackers() override;
    void InstallTracker(ClassID tracked, ClassID tool, ClassID tracker) override;
    void RemoveTracker(ClassID tracked, ClassID tool) override;
    [[nodiscard]] bool IsTrackerRegistered(ClassID tracked, ClassID tool) const override;
    [[nodiscard]] InterfacePtr<ITracker> QueryTracker(ClassID tracked, ClassID tool) const override;

    [[nodiscard]] const std::vector<Entry>& GetEntries() const { return entries_; }

    /// The count, then each entry's three classes in table order. Reading inserts each entry as installing does.
    void ReadWrite(IZqStream& stream);

private:
    /// The entry for the pair, or for the nearest ancestor of the tracked class that has one for the tool.
    [[nodiscard]] const Entry* Find(ClassID tracked, ClassID tool) const;
    void Insert(const Entry& entry);

    std::vector<Entry> entries_;
};
