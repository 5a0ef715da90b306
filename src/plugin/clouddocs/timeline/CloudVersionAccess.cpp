/*
 * Wraps the session's cloud services and the open documents for the version history. The functions
 * keep no state and look their service up anew on each call, so a missing one shows as false,
 * empty or null. A restore or revert asks for the version's local path first; the restore then
 * hands that path over and registers its progress callback, while the revert looks for the open
 * document with that path and its revert state.
 */
#include "plugin/clouddocs/timeline/CloudVersionAccess.h"

#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/clouddocs/ICloudRevertState.h"
#include "hostlib/clouddocs/REVODivuvaz.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"

namespace timeline {

bool IsCloudDocument(const IZqUnknown* document)
{
    const InterfacePtr<IDocument> asDocument(const_cast<IZqUnknown*>(document));
    return asDocument && asDocument->IsCloudDocument();
}

std::string CloudPathOf(const IZqUnknown* document)
{
    const InterfacePtr<IDocument> asDocument(const_cast<IZqUnknown*>(document));
    return asDocument ? asDocument->GetCloudReference() : std::string();
}

bool HasManager()
{
    return FromSession<CloudAssetManagerHolder>() != nullptr;
}

bool HasManagerHandle()
{
    const auto cloud = FromSession<CloudAssetManagerHolder>();
    // The manager can be present without its handle, so the two are tested separately here;
    // HasManager looks at the first alone.
    return cloud && cloud->GetAssetManager() != nullptr;
}

std::string StateTextForPath(const std::string& path)
{
    const auto cloud = FromSession<CloudAssetManagerHolder>();
    return cloud ? cloud->GetAssetIdOfPath(path, 0) : std::string();
}

std::string VersionLocalPath(const std::string& urn)
{
    const auto cloud = FromSession<CloudAssetManagerHolder>();
    if (!cloud)
        return {};
    lumoclouddoc::VersionReference version;
    version.urn = urn;
    return cloud->GetVersionPath(cloud->GetAssetManager(), version);
}

void RegisterDownloadProgress(DownloadProgress progress)
{
    // Without a manager the callback is destroyed on return, and whatever it captured is released
    // with it.
    if (const auto cloud = FromSession<CloudAssetManagerHolder>())
        cloud->RegisterDownloadProgress(std::move(progress));
}

// False tells the restore to stop before it puts up a progress bar.
bool HandOverVersionToRestore(const std::string& path)
{
    const auto target = FromSession<ICloudDocumentSession>();
    if (!target)
        return false;
    target->TakeRestorePath(path);
    return true;
}

IDocument* FindOpenDocument(const std::string& path)
{
    // An empty path means that no local file was found for the version, so it must match no
    // document.
    if (path.empty())
        return nullptr;
    const auto documents = FromApplication<IOpenDocumentList>();
    if (!documents)
        return nullptr;
    const std::filesystem::path wanted(path);
    for (int32_t index = 0; index < documents->GetDocCount(); ++index) {
        IDocument* document = documents->GetNthDoc(index);
        const IDataBase* dataBase = document ? GetDataBase(document) : nullptr;
        // Documents without a database or a file path are passed over. Paths are compared as
        // written, without asking the file system: "/a/b" does not match "/a/./b".
        if (dataBase && !dataBase->GetSysFile().GetPath().empty() && dataBase->GetSysFile().GetPath() == wanted)
            return document;
    }
    return nullptr;
}

InterfacePtr<ICloudRevertState> RevertStateOf(IDocument& document)
{
    IDataBase* dataBase = GetDataBase(&document);
    if (!dataBase)
        return {};
    return InterfacePtr<ICloudRevertState>(UIDRef(dataBase, dataBase->GetRootUID()));
}

} // namespace timeline
