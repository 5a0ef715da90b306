#pragma once

#include "hostlib/database/DataBaseFile.h"
#include "hostlib/database/History.h"

#include <unordered_map>

/// The one kind of database: wholly in memory, and written whole.
class DataBase final : public IDataBase, private BossStore {
public:
    explicit DataBase(DBUtils::Options options);
    ~DataBase() override;

    /// Null unless the database is open.
    [[nodiscard]] static DataBase* Find(const IDataBase* dataBase);

    [[nodiscard]] ErrorCode Open(const TyFile& file);
    [[nodiscard]] History& GetHistory() { return history_; }
    [[nodiscard]] Revision GetRevision() const { return revision_; }
    /// Exchanges the present state for the one that the changes hold.
    void Exchange(ChangeSet& changes, Direction direction);

    UID NewUID(ClassID bossClass) override;
    void DeleteUID(UID uid) override;
    [[nodiscard]] bool IsValidUID(UID uid) const override { return index_.contains(uid); }
    [[nodiscard]] ClassID GetClass(UID uid) const override;
    [[nodiscard]] InterfacePtr<IControllingUnknown> Instantiate(UID uid) override;
    [[nodiscard]] int32_t GetObjectCount() const override { return static_cast<int32_t>(contents_.objects.size()); }
    [[nodiscard]] UID GetRootUID() const override { return contents_.root; }
    void SetRootUID(UID root) override { contents_.root = root; }

    [[nodiscard]] const TyFile& GetSysFile() const override { return file_; }
    void SetSysFile(const TyFile& file) override { file_ = file; }
    [[nodiscard]] ErrorCode Save() override { return SaveAs(file_); }
    [[nodiscard]] ErrorCode SaveAs(const TyFile& file) override;
    [[nodiscard]] ErrorCode SaveACopy(const TyFile& file) override;
    [[nodiscard]] bool IsModified() const override { return savedRevision_ != revision_; }
    void SetModified(bool modified) override;

    /// Its file is written through streams, whose numbers are little-endian on every machine.
    [[nodiscard]] ByteOrder GetByteOrder() const override { return kLittleEndian; }
    [[nodiscard]] UndoSupport GetUndoSupport() const override { return options_.undoSupport; }
    [[nodiscard]] ISecondPhaseUndoRegistry& GetSecondPhaseUndoRegistry() override { return history_; }

private:
    [[nodiscard]] IDataBase* GetDataBase() override { return this; }
    void OnInstantiated(IControllingUnknown& boss, ZqIID iid) override;
    void OnPreDirty(IControllingUnknown& boss, ZqIID iid, bool allowModification) override;

    [[nodiscard]] StoredObject* FindObject(UID uid) const;
    StoredObject& AddObject(UID uid, StoredObject object);
    [[nodiscard]] StoredObject RemoveObject(UID uid);
    void IndexObjects();
    /// Notes that something is about to change, and answers where to record it, if anywhere.
    ChangeSet* BeginChange(bool modifies);
    bool Restore(IControllingUnknown& boss, ZqIID iid, std::string state);
    void Exchange(StateChange& change);
    void Exchange(ExistenceChange& change);

    DBUtils::Options options_;
    TyFile file_;
    DataBaseContents contents_;
    /// Every object of `contents_` by its UID: the file keeps them in order, but a look-up, made for every boss that
    /// anyone asks for, should not cost more as the document grows.
    std::unordered_map<UID, StoredObject*> index_;
    History history_{*this};
    Revision revision_ = 0;
    Revision lastRevision_ = 0;
    /// None when no undo or redo leads to the saved state.
    std::optional<Revision> savedRevision_ = 0;
    /// The implementation that is reading its state, for which its own setters are no change.
    std::pair<const IControllingUnknown*, ZqIID> restoring_{};
};
