/*
 * Routes noted changes to the innermost transaction and passes them outward when it ends.
 * Transactions form a stack linked through `outer_`, whose top is one file-wide pointer. A
 * database joins a transaction when `ChangesOf` is first asked for it there, and one that has gone
 * by the end is skipped.
 */
#include "hostlib/database/Transaction.h"

#include "hostlib/database/DataBase.h"

namespace {

Transaction* innermost = nullptr;

} // namespace

Transaction::Transaction()
    : outer_(std::exchange(innermost, this))
{
}

Transaction::Suspension::Suspension()
    : suspended_(std::exchange(innermost, nullptr))
{
}

Transaction::Suspension::~Suspension()
{
    innermost = suspended_;
}

void Transaction::Commit(const std::optional<ZqString>& stepName)
{
    // `End` also empties the participant list, so the destructor's `Abort` after a commit finds
    // nothing to take back.
    for (Participant& participant : End()) {
        const auto dataBase = participant.dataBase.lock();
        if (!dataBase)
            continue;
        // Changes that the enclosing transaction already holds for this database are older, so
        // these go behind them.
        if (!outer_)
            dataBase->GetHistory().Commit(std::move(*participant.changes), stepName);
        else if (ChangeSet* earlier = outer_->Find(*dataBase))
            earlier->Append(std::move(*participant.changes));
        else
            outer_->participants_.push_back(std::move(participant));
    }
}

void Transaction::Abort()
{
    // `End` has already put the enclosing transaction on top, which the `ChangesOf` call below
    // relies on.
    for (Participant& participant : End()) {
        const auto dataBase = participant.dataBase.lock();
        if (!dataBase)
            continue;
        dataBase->GetHistory().Abort(std::move(*participant.changes));

        // An enclosing transaction inherits the database, so that the collections begun in it do end.
        if (!ChangesOf(*dataBase))
            dataBase->GetHistory().DiscardInvals();
    }
}

ChangeSet* Transaction::ChangesOf(DataBase& dataBase)
{
    if (!innermost)
        return nullptr;
    if (ChangeSet* changes = innermost->Find(dataBase))
        return changes;

    auto& joined = innermost->participants_.emplace_back();
    joined.dataBase = std::static_pointer_cast<DataBase>(dataBase.shared_from_this());
    joined.changes = std::make_unique<ChangeSet>();
    joined.changes->otherRevision = dataBase.GetRevision();
    return joined.changes.get();
}

std::vector<Transaction::Participant> Transaction::End()
{
    // Pops only once: at a second call, as from the destructor, a newer transaction may be on top.
    if (!std::exchange(ended_, true))
        innermost = outer_;
    return std::exchange(participants_, {});
}

ChangeSet* Transaction::Find(const DataBase& dataBase) const
{
    for (const Participant& participant : participants_) {
        if (participant.dataBase.lock().get() == &dataBase)
            return participant.changes.get();
    }
    return nullptr;
}
