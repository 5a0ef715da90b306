#include "plugin/clouddocs/timeline/CloudVersionAccess.h"

#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"

namespace timeline {

bool IsCloudDocument(const IZqUnknown* document)
{
    const Utils<IShareSheetUtils> share;
    const InterfacePtr<IDocument> asDocument(const_cast<IZqUnknown*>(document));
    return share && asDocument && share->IsCloudDocument(asDocument.get());
}

std::string CloudPathOf(const IZqUnknown* document)
{
    const auto cloud = FromSession<CloudAssetManagerHolder>();
    return cloud ? cloud->GetCloudKey(document) : std::string();
}

bool HasManager()
{
    return FromSession<CloudAssetManagerHolder>() != nullptr;
}

bool HasManagerHandle()
{
    const auto cloud = FromSession<CloudAssetManagerHolder>();
    return cloud && cloud->GetAssetManager() != nullptr;
}

std::string StateTextForPath(const std::string& path)
{
    (void)path;
    return {};
}

std::string VersionLocalPath(const std::string& urn)
{
    (void)urn;
    return {};
}

void RegisterDownloadProgress(DownloadProgress progress)
{
    (void)progress;
}

bool HandOverVersionToRestore(const std::string& path)
{
    (void)path;
    return false;
}

IDocument* FindOpenDocument(const std::string& path)
{
    if (path.empty())
        return nullptr;
    const auto documents = FromApplication<IOpenDocumentList>();
    if (!documents)
        return nullptr;
    const std::filesystem::path wanted(path);
    for (int32_t index = 0; index < documents->GetDocCount(); ++index) {
        IDocument* document = documents->GetNthDoc(index);
        const IDataBase* dataBase = document ? GetDataBase(document) : nullptr;
        if (dataBase && !dataBase->GetSysFile().GetPath().empty() && dataBase->GetSysFile().GetPath() == wanted)
            return document;
    }
    return nullptr;
}

bool SetRevertDecision(IDocument& document, bool revert)
{
    (void)document;
    (void)revert;
    return false;
}

} // namespace timeline
