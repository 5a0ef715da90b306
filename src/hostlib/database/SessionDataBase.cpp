/*
 * Opens the session's database from its file, or makes a new one whose root boss keeps a directory
 * from boss class to UID. `QuerySingleton` goes through the root to that directory, which finds or
 * creates the UID, and then instantiates the boss. A file that cannot be used is set aside, and
 * `Save` depends on that having worked.
 */
#include "hostlib/database/SessionDataBase.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/database/Transaction.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

namespace {

constexpr char kMagic[] = "TYSESSN\n";
constexpr auto kSessionRootBoss = IdFromName<ClassID>("SessionRootBoss");

class ISingletonDirectory : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISingletonDirectory");

    [[nodiscard]] virtual UID FindOrCreate(ClassID bossClass) = 0;
};

class SingletonDirectory final : public CZqUnknown<ISingletonDirectory> {
public:
    using CZqUnknown::CZqUnknown;

    UID FindOrCreate(ClassID bossClass) override
    {
        IDataBase* dataBase = GetDataBase(this);
        // A known UID may have been deleted since; a new boss then takes its place in the map.
        if (const auto known = uids_.find(bossClass); known != uids_.end() && dataBase->IsValidUID(known->second))
            return known->second;

        // It must outlast the command that happened to ask for it first.
        const Transaction::Suspension suspension;
        // Comes before the map changes, and marks the directory as something to be saved.
        PreDirty();
        return uids_[bossClass] = dataBase->NewUID(bossClass);
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(uids_); }

private:
    std::map<ClassID, UID> uids_;
};

const BossClass kSessionRoot{kSessionRootBoss, {Implementation<SingletonDirectory>()}};

} // namespace

SessionDataBase::SessionDataBase(TyFile file)
    : file_(std::move(file))
{
    if (file_.Exists())
        Open();
    if (dataBase_)
        return;

    dataBase_ = DBUtils::CreateDataBase({kMagic});
    dataBase_->SetRootUID(dataBase_->NewUID(kSessionRootBoss));
}

void SessionDataBase::Open()
{
    const auto [opened, error] = DBUtils::OpenDataBase(file_, {kMagic});
    // A file that reads well but has a root of another class, or none, counts as damaged.
    openError_ = opened && opened->GetClass(opened->GetRootUID()) != kSessionRootBoss ? kDamagedDataError : error;
    if (openError_ == kSuccess)
        dataBase_ = opened;
    else
        setAside_ = FileUtils::SetAside(file_);
}

InterfacePtr<IControllingUnknown> SessionDataBase::QuerySingleton(ClassID bossClass)
{
    const InterfacePtr<ISingletonDirectory> directory(UIDRef(dataBase_.get(), dataBase_->GetRootUID()));
    return dataBase_->Instantiate(directory->FindOrCreate(bossClass));
}

ErrorCode SessionDataBase::Save()
{
    if (openError_ != kSuccess && !setAside_)
        return openError_;
    // Saving a copy leaves the database's own file name empty after a cold start, so `IsColdStart`
    // keeps its answer.
    return dataBase_->SaveACopy(file_);
}
