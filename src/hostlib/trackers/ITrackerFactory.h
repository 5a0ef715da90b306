#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/trackers/ITracker.h"

/// On the session: which tracker follows the mouse when a tool acts on an object of a class. A class without an
/// entry of its own for a tool takes that of its nearest ancestor. The table is kept with the session.
class ITrackerFactory : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ITrackerFactory");

    /// Fills the table from the providers of tracker registration, unless it holds entries already.
    virtual void RegisterTrackers() = 0;
    /// The last installed of several entries for the same pair is the one found.
    virtual void InstallTracker(ClassID tracked, ClassID tool, ClassID tracker) = 0;
    /// Removes the last installed entry for the pair, making an earlier one visible again.
    virtual void RemoveTracker(ClassID tracked, ClassID tool) = 0;
    [[nodiscard]] virtual bool IsTrackerRegistered(ClassID tracked, ClassID tool) const = 0;
    /// A new tracker; empty when none is registered for the class or its ancestors.
    [[nodiscard]] virtual InterfacePtr<ITracker> QueryTracker(ClassID tracked, ClassID tool) const = 0;
};
