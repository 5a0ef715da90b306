#include "host/documents/RecoveryCopies.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"

#include <set>

namespace fs = std::filesystem;

namespace {

/// The copies this run wrote, all on the main thread; any other copy was left by an earlier run.
std::set<fs::path>& CopiesOfThisRun()
{
    static std::set<fs::path> copies;
    return copies;
}

} // namespace

namespace RecoveryCopies {

fs::path PathOf(const TyFile& file)
{
    if (file.IsEmpty())
        return {};
    return file.GetPath().parent_path() / ("." + file.GetPath().filename().string() + ".recovery");
}

bool Exists(const TyFile& file)
{
    std::error_code error;
    const fs::path copy = PathOf(file);
    return !copy.empty() && fs::is_regular_file(copy, error);
}

void Keep(IDataBase& dataBase)
{
    const TyFile& file = dataBase.GetSysFile();
    if (file.IsEmpty())
        return;
    // A document being restored from its copy must not overwrite it meanwhile.
    if (const InterfacePtr<IDataBasePrivate> recovery(UIDRef(&dataBase, dataBase.GetRootUID()));
        recovery && recovery->IsRecoveryInProgress())
        return;
    // Those changes are nowhere else: they wait for the user to recover them or give them up.
    if (HoldsChangesOfEarlierRun(file))
        return;
    if (!dataBase.IsModified()) {
        Discard(file);
        return;
    }
    // A copy that cannot be written leaves the last one; the document itself is untouched either way.
    const fs::path copy = PathOf(file);
    CopiesOfThisRun().insert(copy.lexically_normal());
    (void)dataBase.SaveACopy(TyFile(copy));
}

void Discard(const TyFile& file)
{
    // A copy that stays is brought up to date again, or removed at the next save or close.
    if (!file.IsEmpty() && CopiesOfThisRun().contains(PathOf(file).lexically_normal()))
        (void)Remove(file);
}

bool Remove(const TyFile& file)
{
    const fs::path copy = PathOf(file);
    if (copy.empty())
        return true;
    std::error_code error;
    fs::remove(copy, error);
    if (fs::exists(fs::symlink_status(copy, error)))
        return false;
    CopiesOfThisRun().erase(copy.lexically_normal());
    return true;
}

ErrorCode Restore(const TyFile& damaged, const TyFile& repaired)
{
    std::error_code error;
    if (!Exists(damaged))
        return kFileNotFoundError;
    if (fs::exists(repaired.GetPath(), error))
        return kFileAccessError;
    fs::copy_file(PathOf(damaged), repaired.GetPath(), fs::copy_options::none, error);
    return error ? kFileAccessError : kSuccess;
}

fs::path FreePath(const fs::path& wanted)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(wanted, error)))
        return wanted;
    const std::string stem = wanted.stem().string();
    const std::string extension = wanted.extension().string();
    for (int number = 2;; ++number) {
        std::string name = stem;
        name.append(" ").append(std::to_string(number)).append(extension);
        fs::path candidate = wanted.parent_path() / name;
        if (!fs::exists(fs::symlink_status(candidate, error)))
            return candidate;
    }
}

bool CopyVerifies(const TyFile& file)
{
    if (!Exists(file))
        return true;
    const auto opened = DBUtils::OpenDataBase(TyFile(PathOf(file)), kDocumentFileOptions);
    return opened.dataBase && InterfacePtr<IDocument>(UIDRef(opened.dataBase.get(), opened.dataBase->GetRootUID()))
           && DocumentModel::IsWellFormed(*opened.dataBase);
}

bool HoldsChangesOfEarlierRun(const TyFile& file)
{
    return Exists(file) && !CopiesOfThisRun().contains(PathOf(file).lexically_normal()) && CopyVerifies(file);
}

} // namespace RecoveryCopies

namespace {

/// Brings the copies of the open documents up to date while any document is open.
class RecoveryCopyIdleTask final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    std::uint32_t RunTask(std::uint32_t, const IdleInterruption&) override
    {
        const DocumentList* list = DocumentList::Get();
        if (!list || list->GetDocCount() == 0)
            return kEndOfTime;
        for (int32_t i = 0; i < list->GetDocCount(); ++i)
            if (IDataBase* dataBase = DocumentList::DataBaseOf(*list->GetNthDoc(i)))
                RecoveryCopies::Keep(*dataBase);
        return RecoveryCopies::kInterval;
    }
    [[nodiscard]] const char* TaskName() const override { return "RecoveryCopyIdleTask"; }
};

constexpr ImplementationOf<IIdleTask> kRecoveryCopyIdleTaskImpl{"RecoveryCopyIdleTask"};
REGISTER_IMPLEMENTATION(RecoveryCopyIdleTask, kRecoveryCopyIdleTaskImpl);
const AddIn kRecoveryCopiesOnApplication{kApplicationBoss,
                                         {kRecoveryCopyIdleTaskImpl.As(RecoveryCopies::kIdleTaskIID)}};

} // namespace

void RecoveryCopies::StartKeeping()
{
    if (const InterfacePtr<IIdleTask> task{FromApplication<IIdleTask>(kIdleTaskIID)})
        task->InstallTask(kInterval);
}
