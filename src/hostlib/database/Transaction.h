#pragma once

#include "hostlib/database/ChangeSet.h"

class DataBase;

/// Records what changes in every database from its creation until it is committed or aborted. Transactions nest, and
/// end in the reverse order of their creation. The command processor is their only user.
class Transaction {
public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    /// Aborts, unless it has ended.
    ~Transaction() { Abort(); }

    /// Hands the changes to the enclosing transaction or, from the outermost, to each database's history.
    void Commit(const std::optional<ZqString>& stepName);
    void Abort();

    /// Where a change to the database is to be noted now; null outside any transaction.
    [[nodiscard]] static ChangeSet* ChangesOf(DataBase& dataBase);

    /// While one lives, changes are recorded nowhere, and so no abort or undo takes them back.
    class Suspension {
    public:
        Suspension();
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;
        ~Suspension();

    private:
        Transaction* suspended_;
    };

private:
    struct Participant {
        std::weak_ptr<DataBase> dataBase;
        std::unique_ptr<ChangeSet> changes;
    };

    std::vector<Participant> End();
    ChangeSet* Find(const DataBase& dataBase) const;

    Transaction* outer_;
    bool ended_ = false;
    std::vector<Participant> participants_;
};
