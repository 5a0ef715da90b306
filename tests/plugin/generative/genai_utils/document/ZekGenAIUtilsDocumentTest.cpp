#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/documents/PlacedMedia.h"
#include "host/layout/LayoutView.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IMediaSuite.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/OffscreenDisplay.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

/// A document in a view, whose selection the generative utility asks about.
class ZekGenAIUtilsDocumentTest : public testing::Test {
protected:
    ZekGenAIUtilsDocumentTest()
    {
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        document_ = list_->New();
        view_->SetBounds({0, 0, 600, 400});
        view_->ShowDocument(document_);
    }
    ~ZekGenAIUtilsDocumentTest() override
    {
        view_.reset();
        list_->CloseAll();
        FileUtils::SetProfileFolder(TyFile());
    }

    IDataBase& DataBase() const { return *DocumentList::DataBaseOf(*document_); }
    UIDRef Layer() const { return DocumentModel::TargetLayer(DataBase()); }

    UIDRef EmptyFrame(const ZqRect& bounds = {20, 20, 140, 100}) const
    {
        return FrameCommands::CreateFrame(Layer(), bounds);
    }
    UIDRef MediaFrame(int32_t kind) const
    {
        return PlaceMediaFrame(Layer(), {20, 20, 140, 100},
                               {.kind = kind, .path = ZqString::Literal("clip"), .playOnPageLoad = false,
                                .playsInLoop = false, .hiddenWhenInactive = false, .poster = 0});
    }
    void Select(const UIDRef& item) const { view_->Selection()->Select(UIDList(item), ILayoutSelection::Mode::kReplace); }

    TempFolder profile_;
    display::OffscreenDisplay display_;
    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    IDocument* document_ = nullptr;
    lumoui::IntrusivePtr<LayoutView> view_ = lumoui::MakeRef<LayoutView>();
    Utils<IZekGenAIUtils> generative_;
};

// A frame that plays a film or a sound holds something: it is no empty graphic frame, and no shape that an effect
// fills.
TEST_F(ZekGenAIUtilsDocumentTest, AFrameHoldingAFilmOrASoundIsNoEmptyGraphicFrameNorAShape)
{
    ASSERT_TRUE(generative_);
    const struct {
        const char* what;
        UIDRef frame;
        bool empty;
    } cases[] = {
        {"an empty frame", EmptyFrame(), true},
        {"a film", MediaFrame(IMediaSuite::kVideo), false},
        {"a sound", MediaFrame(IMediaSuite::kSound), false},
        {"a film from an address", MediaFrame(IMediaSuite::kVideoFromURL), false},
    };
    for (const auto& [what, frame, empty] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(frame);
        Select(frame);
        EXPECT_EQ(generative_->IsSelectedEmptyGraphicFrame(), empty);
        EXPECT_EQ(generative_->IsShapeEligibleForEffects(frame), empty);
        std::string category;
        EXPECT_EQ(generative_->GetGenerativeEffectTarget(&category), empty);
        EXPECT_EQ(category, empty ? "Shape" : "");
    }
}

} // namespace
