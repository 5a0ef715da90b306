// The revert decision on a document that shows a saved version of a cloud document. When the user goes back to the
// version, the cloud takes a copy of what it keeps of the version as its newest version, and the version's document
// shows the version again: one with changes that no save holds gives them up.

#include "host/documents/DocumentList.h"
#include "host/services/CloudStore.h"
#include "host/services/LocalCloud.h"
#include "hostlib/clouddocs/ICloudRevertState.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/MainThread.h"

#include <algorithm>
#include <iostream>

namespace {

/// Makes the version at the path the cloud's newest, and shows it as the cloud now holds it.
void GoBackToVersion(const TyFile& file)
{
    CloudStore* store = LocalCloud::Instance().Store();
    std::int32_t number = 0;
    const auto asset = store ? store->FindByPath(file, &number) : std::nullopt;
    if (!asset || number == 0)
        return;
    const auto version = std::ranges::find(asset->versions, number, &CloudStore::Version::number);
    if (version == asset->versions.end())
        return;
    if (const CloudStore::Result saved = store->MakeVersionNewest(version->urn); !saved.Succeeded()) {
        std::cerr << "The version could not be made the newest of \"" << asset->name << "\"" << std::endl;
        return;
    }
    // The file of the version's document may hold a save made since it was opened: it holds the version again, and a
    // document that shows something else is opened again from it.
    std::string before;
    (void)StreamUtil::ReadFile(file, before);
    if (const CloudStore::Result copied = store->Download(version->urn); !copied.Succeeded()) {
        std::cerr << "Version " << number << " of \"" << asset->name << "\" could not be written here" << std::endl;
        return;
    }
    std::string after;
    (void)StreamUtil::ReadFile(file, after);
    DocumentList* documents = DocumentList::Get();
    if (!documents)
        return;
    for (int32_t index = 0; index < documents->GetDocCount(); ++index) {
        IDocument* document = documents->GetNthDoc(index);
        IDataBase* dataBase = document ? DocumentList::DataBaseOf(*document) : nullptr;
        if (!dataBase || dataBase->GetSysFile().GetPath() != file.GetPath()
            || (!document->IsModified() && before == after))
            continue;
        documents->Close(*document);
        (void)documents->Open(file);
        return;
    }
}

class CloudRevertState final : public CZqUnknown<ICloudRevertState> {
public:
    using CZqUnknown::CZqUnknown;

    void SetRevertDecision(bool revert) override
    {
        revert_ = revert;
        if (!revert)
            return;
        const IDataBase* dataBase = GetDataBase(this);
        if (!dataBase || dataBase->GetSysFile().IsEmpty())
            return;
        // The panel that asked still waits for its answer; the document changes once it has it.
        lumocore::threads::AsyncCallFromMainThread([file = dataBase->GetSysFile()] { GoBackToVersion(file); });
    }
    [[nodiscard]] bool GetRevertDecision() const override { return revert_; }

private:
    bool revert_ = false;
};

const AddIn kOnDocuments{kDocumentBoss, {Implementation<CloudRevertState>()}};

} // namespace
