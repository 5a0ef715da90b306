#pragma once

#include "hostlib/database/DBUtils.h"
#include "hostlib/database/StoredObject.h"

#include <set>
#include <variant>

/// Numbers the states of a database, so that it can tell when it is back at the saved one.
using Revision = uint64_t;

/// The other state of one implementation.
struct StateChange {
    UID uid;
    ZqIID iid;
    std::string state;
};

/// Holds a boss while it is out of its database: before its creation, or after its deletion.
struct ExistenceChange {
    UID uid;
    std::optional<StoredObject> absent;
};

/// What happened to one database. Each change holds the state that is not the present one, so that exchanging the two
/// undoes it, and exchanging them again redoes it.
struct ChangeSet {
    using Change = std::variant<StateChange, ExistenceChange>;

    Revision otherRevision = 0;
    /// Whether any of it makes a document count as modified.
    bool modifies = false;
    std::vector<Change> changes;
    /// The implementations whose first state is among the changes.
    std::set<std::pair<UID, ZqIID>> captured;
    std::map<std::pair<UID, ZqIID>, DBUtils::Announcer> announcements;

    void Append(ChangeSet later);
};
