#pragma once

// What the asset panel's tests share: the supplied pictures, the place event's data, and a session of the host with a
// new document in a layout view in front, where the panel's places go.

#include "host/documents/DocumentList.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/links/AssetFolder.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vesk_test {

/// A picture of the asset folder that the application supplies, whole.
inline std::string SuppliedAsset(const char* name)
{
    std::ifstream file(AssetFolder::Folder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The data of a place event of the panel for assets at these addresses.
inline std::string PlacePayload(const std::vector<std::string>& paths, const std::string& embed = "false")
{
    std::string list;
    for (const std::string& path : paths)
        list += (list.empty() ? "" : ",") + std::string(R"({"path":")") + path + R"("})";
    return R"({"source":"com.corvane.vesk","type":"asset","embed":")" + embed + R"(","assetList":[)" + list + "]}";
}

/// The host's session; the test opens its document once what the document should meet is in place.
class FrontDocumentTest : public testing::Test {
protected:
    /// A new document, shown in a layout view of 400 x 300 in front.
    void OpenDocument()
    {
        document_ = list_->New();
        dataBase_ = DocumentList::DataBaseOf(*document_);
        view_ = lumoui::MakeRef<LayoutView>();
        view_->SetBounds({0, 0, 400, 300});
        view_->ShowDocument(document_);
        view_->BringToFront();
    }
    void CloseDocuments()
    {
        view_->ShowDocument(nullptr);
        view_.reset();
        list_->CloseAll();
    }

    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    IDocument* document_ = nullptr;
    IDataBase* dataBase_ = nullptr;
    lumoui::IntrusivePtr<LayoutView> view_;
};

} // namespace vesk_test
