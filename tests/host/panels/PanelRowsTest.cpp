#include "host/panels/PanelRows.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/HostModule.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Texts(const std::vector<ZqString>& rows)
{
    std::vector<std::string> texts;
    for (const auto& row : rows)
        texts.push_back(row.Translated().GetUTF8String());
    return texts;
}

class PanelRowsTest : public testing::Test {
protected:
    IDataBase* NewDocument() { return DocumentList::DataBaseOf(*list_->New()); }

    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
};

TEST_F(PanelRowsTest, NoDocumentListsNothing)
{
    EXPECT_TRUE(PanelRows::Pages(nullptr).empty());
    EXPECT_TRUE(PanelRows::Layers(nullptr).empty());
}

TEST_F(PanelRowsTest, ListsEachPageWithItsSize)
{
    IDataBase* document = NewDocument();
    const InterfacePtr<ISpreadContents> spread(DocumentModel::FirstSpread(*document));
    spread->SetPageBounds({{0, 0, 612, 792}, {612, 0, 1032.5, 792}});

    EXPECT_EQ(Texts(PanelRows::Pages(document)),
              (std::vector<std::string>{"Page 1 — 612 × 792 pt", "Page 2 — 420.5 × 792 pt"}));
}

TEST_F(PanelRowsTest, ListsTheLayersFrontFirstWithTheirFrames)
{
    IDataBase* document = NewDocument();
    const UIDRef back = DocumentModel::TargetLayer(*document);
    DocumentModel::CreateFrame(back, {10, 10, 100, 100});
    DocumentModel::CreateFrame(back, {20, 20, 200, 200});
    // A second layer, in front, with one frame.
    const UIDRef front(document, document->NewUID(document->GetClass(back.GetUID())));
    InterfacePtr<IPageItemHierarchy>(DocumentModel::FirstSpread(*document))->AddChild(front.GetUID());
    DocumentModel::CreateFrame(front, {30, 30, 60, 60});

    EXPECT_EQ(Texts(PanelRows::Layers(document)),
              (std::vector<std::string>{"Layer 2 — 1 frame", "Layer 1 — 2 frames"}));
}

} // namespace
