/*
 * Checks the rows that the pages and layers panels list for a document, and that the sample panels
 * can be built from their view resources and filled. The fixture registers the host module and
 * makes documents through the document list. The first tests read PanelRows directly; the last one
 * goes through SamplePanels::Fill and reads the widgets back. Rows are compared after translation,
 * as UTF-8 text.
 */
#include "host/panels/PanelRows.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/HostModule.h"
#include "host/panels/SamplePanels.h"
#include "hostlib/base/Resources.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/datamerge/DataMergeUtils.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"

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

    // Members are initialised in the order they are declared, so the context exists before the
    // module is registered in its model, and the registration is done before DocumentList::Get
    // runs. The comma expression yields true only to let the registration stand as an initialiser.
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
    // The second page starts at x = 612, so its width is 1032.5 - 612 = 420.5, not its right edge.
    // The fraction is kept in the row while whole sizes show none.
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
    // The new layer, made with the same class as the first, is put into the spread's hierarchy
    // before a frame is created on it. It is numbered 2 yet listed first.
    InterfacePtr<IPageItemHierarchy>(DocumentModel::FirstSpread(*document))->AddChild(front.GetUID());
    DocumentModel::CreateFrame(front, {30, 30, 60, 60});

    EXPECT_EQ(Texts(PanelRows::Layers(document)),
              (std::vector<std::string>{"Layer 2 — 1 frame", "Layer 1 — 2 frames"}));
    // As the panel's menu sets them: without the counts, and the back layer first.
    EXPECT_EQ(Texts(PanelRows::Layers(document, {.frameCounts = false, .backFirst = true})),
              (std::vector<std::string>{"Layer 1", "Layer 2"}));
}

} // namespace

namespace {

/// The widget tree of a panel's view resource, as the panel manager makes it.
InterfacePtr<IControlView> ViewOf(const SamplePanels::Panel& panel)
{
    // The resource is found by the number of the panel's view, with ".view" after it.
    const auto file = Resources::Find("host_panels", std::to_string(ToNumber(panel.view)) + ".view");
    if (!file)
        return {};
    auto parsed = ViewResource::LoadWidgets(*file);
    // LoadWidgets returns a variant. When it holds something other than widgets, get_if gives null
    // and the caller gets an empty pointer, which the test reports with the panel's name.
    auto* widgets = std::get_if<ViewResource::Widgets>(&parsed);
    return widgets ? WidgetFactory::MakeWidgetTree(widgets->top) : InterfacePtr<IControlView>{};
}

// The texts of the named list's rows. A list that is not found gives no rows, just as an empty one
// does, so the test reads a filled list before it expects an empty one from the same view.
std::vector<std::string> RowsOf(IControlView& view, std::string_view list)
{
    const InterfacePtr<IStringRowsData> rows(
        InterfacePtr<IPanelControlData>(&view)->FindWidget(WidgetIdFromName(list), 16).get());
    std::vector<std::string> texts;
    for (std::int32_t i = 0; rows && i < rows->Length(); ++i)
        texts.push_back(rows->GetString(i).Translated().GetUTF8String());
    return texts;
}

TEST_F(PanelRowsTest, EachSamplePanelIsMadeFromItsViewAndShowsTheFrontDocument)
{
    const auto all = SamplePanels::All();
    // The checks below pick panels by position (0 pages, 1 layers, 4 control bar, 5 data merge),
    // so a different count stops the test before any indexing.
    ASSERT_EQ(all.size(), 6u);
    std::vector<InterfacePtr<IControlView>> views;
    for (const auto& panel : all) {
        views.push_back(ViewOf(panel));
        ASSERT_TRUE(views.back()) << panel.name;
    }
    EXPECT_EQ(views[0]->GetWidgetID(), WidgetIdFromName("HostPagesPanel"));
    // The data merge's panel is shown by its number, as the assistant's in-place merge does.
    EXPECT_EQ(views[5]->GetWidgetID(), kDataMergePanelWidget);

    IDataBase* document = NewDocument();
    DocumentModel::CreateFrame(DocumentModel::TargetLayer(*document), {10, 10, 100, 100});
    for (std::size_t i = 0; i < all.size(); ++i)
        SamplePanels::Fill(all[i], *views[i], document);
    EXPECT_EQ(RowsOf(*views[0], "HostPagesRows"), std::vector<std::string>{"Page 1 — 612 × 792 pt"});
    EXPECT_EQ(RowsOf(*views[1], "HostLayersRows"), std::vector<std::string>{"Layer 1 — 1 frame"});
    // The same text widget is read after both fills, so the second reading shows that Fill
    // replaces the earlier text in a view that already exists.
    const InterfacePtr<ITextControlData> summary(
        InterfacePtr<IPanelControlData>(views[4].get())->FindWidget(WidgetIdFromName("HostControlBarText"), 16).get());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->GetString().Translated().GetUTF8String(), "1 page · 1 layer");

    // Without a document the lists empty and the bar says so.
    for (std::size_t i = 0; i < all.size(); ++i)
        SamplePanels::Fill(all[i], *views[i], nullptr);
    EXPECT_TRUE(RowsOf(*views[0], "HostPagesRows").empty());
    EXPECT_EQ(summary->GetString().Translated().GetUTF8String(), "No document is open.");
}

} // namespace
