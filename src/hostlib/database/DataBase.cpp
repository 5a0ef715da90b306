/*
 * Keeps bosses in memory and records changes to them so that they can be exchanged back.
 * `OnPreDirty` captures an implementation's state before it changes and puts it in the change set
 * that `BeginChange` finds; `Exchange` later swaps held and present states in either direction.
 * `contents_.objects` owns the objects and `index_` points into it, so the two must change
 * together.
 */
#include "hostlib/database/DataBase.h"

#include "hostlib/database/Transaction.h"
#include "hostlib/object_model/CreateObject.h"
#include "platform/lumo/core/Assertions.h"

namespace {

// Holds each database from constructor to destructor. `Find` only compares addresses, so it can be
// asked about one that is gone.
std::vector<DataBase*> openDataBases;

} // namespace

DataBase::DataBase(DBUtils::Options options)
    : options_(std::move(options))
{
    openDataBases.push_back(this);
}

DataBase::~DataBase()
{
    // Every boss leaves before any is destroyed, so that no destructor reaches into a half-closed database.
    std::erase(openDataBases, this);
    for (auto& [uid, object] : contents_.objects) {
        if (object.boss)
            object.boss->SetStore(nullptr, kInvalidUID);
    }
    // Steps may own deleted bosses, which were detached when they left `contents_`.
    history_.Clear();
    index_.clear();
    contents_.objects.clear();
}

DataBase* DataBase::Find(const IDataBase* dataBase)
{
    const auto found = std::find(openDataBases.begin(), openDataBases.end(), dataBase);
    return found != openDataBases.end() ? *found : nullptr;
}

ErrorCode DataBase::Open(const TyFile& file)
{
    file_ = file;
    const ErrorCode result = ReadDataBaseFile(file, options_.magic, contents_);
    // Reading fills `contents_` without `AddObject`, so the index has to be built afresh.
    IndexObjects();
    return result;
}

UID DataBase::NewUID(ClassID bossClass)
{
    if (ToNumber(contents_.lastUID) == UINT32_MAX)
        return kInvalidUID;

    const UID uid = contents_.lastUID = NthId(contents_.lastUID, 1);
    // The entry starts without an `absent` object, since the boss is about to exist: undo moves it
    // in, redo takes it out. `lastUID` is not wound back, so the UID is not given out again.
    if (ChangeSet* changes = BeginChange(true))
        changes->changes.emplace_back(ExistenceChange{uid});
    AddObject(uid, StoredObject{.bossClass = bossClass});
    return uid;
}

void DataBase::DeleteUID(UID uid)
{
    if (!IsValidUID(uid))
        return;

    ChangeSet* changes = BeginChange(true);
    ExistenceChange deletion{uid};
    // Moves the present object into `deletion`. With no change set to take it over, it is dropped
    // on return.
    Exchange(deletion);
    if (changes)
        changes->changes.emplace_back(std::move(deletion));
}

ClassID DataBase::GetClass(UID uid) const
{
    const StoredObject* object = FindObject(uid);
    return object ? object->bossClass : kInvalidClass;
}

InterfacePtr<IControllingUnknown> DataBase::Instantiate(UID uid)
{
    StoredObject* object = FindObject(uid);
    if (!object)
        return nullptr;
    // If no boss can be made, the field stays empty and the next call tries again.
    if (!object->boss && (object->boss = CreateBoss(object->bossClass)))
        object->boss->SetStore(this, uid);
    return object->boss;
}

ErrorCode DataBase::SaveAs(const TyFile& file)
{
    if (const ErrorCode error = SaveACopy(file); error != kSuccess)
        return error;
    file_ = file;
    SetModified(false);
    return kSuccess;
}

ErrorCode DataBase::SaveACopy(const TyFile& file)
{
    return WriteDataBaseFile(file, options_.magic, contents_);
}

void DataBase::SetModified(bool modified)
{
    savedRevision_ = modified ? std::nullopt : std::optional(revision_);
}

void DataBase::OnInstantiated(IControllingUnknown& boss, ZqIID iid)
{
    const StoredObject* object = FindObject(boss.GetUID());
    if (!object || !object->states.contains(iid))
        return;

    // Captured first, because a failed read may leave the implementation half filled.
    std::string defaults = CaptureState(boss, iid);
    if (Restore(boss, iid, object->states.at(iid)))
        return;
    ASSERT_FAIL("The stored state of interface " + std::to_string(ToNumber(iid)) + " is unreadable");
    Restore(boss, iid, std::move(defaults));
}

void DataBase::OnPreDirty(IControllingUnknown& boss, ZqIID iid, bool allowModification)
{
    const UID uid = boss.GetUID();
    StoredObject* object = FindObject(uid);
    // Counting a restore as a change would raise the revision, so that merely reading a state made
    // the database modified.
    if (!object || restoring_ == decltype(restoring_){&boss, iid})
        return;

    object->MarkDirty(iid);
    ChangeSet* changes = BeginChange(allowModification);
    // Only the first call in a change set captures: if a value goes from 1 to 2 to 3, the set
    // holds 1, where undo must end.
    if (changes && changes->captured.emplace(uid, iid).second)
        changes->changes.emplace_back(StateChange{uid, iid, CaptureState(boss, iid)});
}

StoredObject* DataBase::FindObject(UID uid) const
{
    const auto found = index_.find(uid);
    return found != index_.end() ? found->second : nullptr;
}

StoredObject& DataBase::AddObject(UID uid, StoredObject object)
{
    StoredObject& added = contents_.objects[uid] = std::move(object);
    // Elements of a `std::map` stay in place while others come and go, so this pointer holds until
    // the object is removed.
    index_[uid] = &added;
    return added;
}

// The UID must be present, as `extract` otherwise gives an empty node, which has no `mapped()`.
StoredObject DataBase::RemoveObject(UID uid)
{
    index_.erase(uid);
    return std::move(contents_.objects.extract(uid).mapped());
}

void DataBase::IndexObjects()
{
    index_.clear();
    index_.reserve(contents_.objects.size());
    for (auto& [uid, object] : contents_.objects)
        index_.emplace(uid, &object);
}

ChangeSet* DataBase::BeginChange(bool modifies)
{
    ChangeSet* changes = Transaction::ChangesOf(*this);
    if (!modifies)
        return changes;

    // Counted from the last number given out, not from the present one: after an undo from 6 to 5,
    // a new change gets 7 and cannot pass for a saved 6.
    revision_ = ++lastRevision_;
    if (changes)
        changes->modifies = true;
    else
        SetModified(true);
    return changes;
}

bool DataBase::Restore(IControllingUnknown& boss, ZqIID iid, std::string state)
{
    // Restores may nest when reading one state leads to another boss, so the outer mark is put
    // back afterwards.
    const auto outer = std::exchange(restoring_, {&boss, iid});
    const bool restored = RestoreState(boss, iid, std::move(state));
    restoring_ = outer;
    return restored;
}

void DataBase::Exchange(ChangeSet& changes, Direction direction)
{
    const auto exchange = [this](ChangeSet::Change& change) {
        std::visit([this](auto& specific) { Exchange(specific); }, change);
    };
    // Undo goes backwards: for a boss created and then edited, the state is exchanged while the
    // boss still exists, and then the boss is removed.
    if (direction == Direction::kUndo)
        std::for_each(changes.changes.rbegin(), changes.changes.rend(), exchange);
    else
        std::ranges::for_each(changes.changes, exchange);
    // With 6 present and 5 held, undo leaves 5 present and 6 held for redo. If 5 was saved, the
    // database is unmodified again.
    std::swap(revision_, changes.otherRevision);

    // Announced last, so that listeners find the whole set exchanged.
    for (const auto& [what, announce] : changes.announcements)
        announce({this, what.first}, what.second);
}

void DataBase::Exchange(StateChange& change)
{
    // The boss may have been deleted since, by something that is not part of the history.
    const auto boss = Instantiate(change.uid);
    if (!boss)
        return;

    FindObject(change.uid)->MarkDirty(change.iid);
    const bool restored = Restore(*boss, change.iid, std::exchange(change.state, CaptureState(*boss, change.iid)));
    ASSERT_MSG(restored, "Interface " + std::to_string(ToNumber(change.iid)) + " cannot read what it wrote");
}

void DataBase::Exchange(ExistenceChange& change)
{
    // Whether the object is present decides the direction, so the same change serves undo and
    // redo.
    if (StoredObject* present = FindObject(change.uid)) {
        present->Flush();
        if (present->boss)
            present->boss->SetStore(nullptr, kInvalidUID);
        change.absent = RemoveObject(change.uid);
        return;
    }
    // Neither present nor held, as when a created boss was later deleted outside the history.
    if (!change.absent)
        return;

    // The same boss comes back, so that those who hold or observe it still do.
    const StoredObject& object = AddObject(change.uid, *std::exchange(change.absent, std::nullopt));
    if (!object.boss)
        return;
    object.boss->SetStore(this, change.uid);
    for (const ZqIID iid : object.boss->GetPersistentInterfaces())
        OnInstantiated(*object.boss, iid);
}
