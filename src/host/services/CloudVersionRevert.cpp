// The revert decision on a document that shows a saved version of a cloud document. When the user goes back to the
// version, the cloud takes the version's file as its newest version, and a document with changes that no save holds
// gives them up: it is opened again from its file.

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
#include "platform/lumo/core/MainThread.h"

#include <iostream>

namespace {

/// Makes the version at the path the cloud's newest and shows it as the cloud now holds it.
void GoBackToVersion(const TyFile& file)
{
    CloudStore* store = LocalCloud::Instance().Store();
    const auto asset = store ? store->FindByPath(file) : std::nullopt;
    if (!asset)
        return;
    CloudStore::SaveRequest request;
    request.name = asset->name;
    request.from = file;
    if (const CloudStore::Result saved = store->Save(request); !saved.Succeeded()) {
        std::cerr << "The version could not be made the newest of \"" << asset->name << "\"" << std::endl;
        return;
    }
    DocumentList* documents = DocumentList::Get();
    if (!documents)
        return;
    for (int32_t index = 0; index < documents->GetDocCount(); ++index) {
        IDocument* document = documents->GetNthDoc(index);
        IDataBase* dataBase = document ? DocumentList::DataBaseOf(*document) : nullptr;
        if (!dataBase || dataBase->GetSysFile().GetPath() != file.GetPath() || !document->IsModified())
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
