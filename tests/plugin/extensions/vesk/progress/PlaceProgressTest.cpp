// A place from the asset panel shows the application's progress bar once it has taken three seconds of the clock,
// as any long operation does; each asset's import here takes two.
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/links/AssetFolder.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/extensions/IZekVeskExtension.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"
#include "platform/display/OffscreenDisplay.h"
#include "plugin/feedback/progressbar/CProgressBarManager.h"
#include "tests/plugin/extensions/vesk/VeskFixture.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace {

using namespace std::chrono_literals;

/// Each frame that an import makes takes two seconds of the clock; it notes whether the progress bar showed by then.
class SlowImport final : public CObserver {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("SlowImportObserverBoss");
    using CObserver::CObserver;

    void Update(ClassID, ISubject*, ZqIID, void*) override
    {
        display::Clock::Advance(2s);
        const auto manager = FromApplication<IProgressBarManager>();
        shown.push_back(manager && static_cast<CProgressBarManager&>(*manager).IsOpen());
        if (manager && static_cast<int>(shown.size()) == cancelAt)
            manager->Abort();
    }

    std::vector<bool> shown;
    /// The import, counted from 1, during which the user cancels the bar; 0 for none.
    int cancelAt = 0;
};

const BossClass kSlowImport{SlowImport::kBoss, {Implementation<SlowImport>()}};

using vesk_test::SuppliedAsset;

class PlaceProgressTest : public vesk_test::FrontDocumentTest {
protected:
    PlaceProgressTest()
    {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
        assets_.Write("buoy.png", SuppliedAsset("buoy.png"));
        assets_.Write("badge.png", SuppliedAsset("harbour-badge.png"));
        AssetFolder::SetFolderForTesting(assets_.Path());
        owner_ = OpenOwnerWindow(kClass, u"Document");
        const auto dialogs = FromApplication<IDialogManager>();
        dialogs->SetOwnerWindow(owner_);
        dialogs->AddResourceFolder(kFrontisPluginID, "feedback");
        FromSession<IZekVeskExtensionEventsWrapper>()->RegisterEventHandlers();
        OpenDocument();
        InterfacePtr<ISubject>(UIDRef(dataBase_, dataBase_->GetRootUID()))
            ->AttachObserver(slow_.get(), FrameCommands::kContentProtocol);
    }
    ~PlaceProgressTest() override
    {
        InterfacePtr<ISubject>(UIDRef(dataBase_, dataBase_->GetRootUID()))
            ->DetachObserver(slow_.get(), FrameCommands::kContentProtocol);
        FromSession<IZekVeskExtensionEventsWrapper>()->UnregisterEventHandlers();
        CloseDocuments();
        CloseOwnerWindow(owner_, kClass);
        AssetFolder::SetFolderForTesting(std::nullopt);
    }

    void Place(const std::vector<std::string>& paths, const char* type = "com.corvane.vesk.place",
               const char* embed = "false")
    {
        FromApplication<IZekEventManager>()->RaiseEvent(
            ZekEvent{"TYPX", "7c41e0b9", type, vesk_test::PlacePayload(paths, embed)});
    }

    static constexpr char16_t kClass[] = u"PlaceProgressOwner";
    display::OffscreenDisplay display_;
    TempFolder assets_;
    HWND owner_ = nullptr;
    InterfacePtr<SlowImport> slow_ = CreateObject<SlowImport>(SlowImport::kBoss, IObserver::kIID);
};

TEST_F(PlaceProgressTest, ThreeSlowAssetsShowTheProgressBarFromTheThirdOnAndItClosesAfter)
{
    Place({"qxms:buoy.png", "qxms:badge.png", "qxms:buoy.png"});

    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 3);
    // Two seconds in, the bar is not yet due; at four, with a third of the work left, it shows.
    EXPECT_THAT(slow_->shown, testing::ElementsAre(false, false, true));
    EXPECT_FALSE(static_cast<CProgressBarManager&>(*FromApplication<IProgressBarManager>()).IsOpen());
}

TEST_F(PlaceProgressTest, CancellingTheBarKeepsWhatCameInAndGivesTheUserBackTheLinkCreationOption)
{
    // The embed forces a link for each asset's import; the user's own option copies assets into the document.
    const Utils<ILinkEmbedUtils> linkCreation;
    linkCreation->SetLinkCreationOption(ILinkEmbedUtils::kCopyIntoDocument);
    slow_->cancelAt = 3;
    Place({"qxms:buoy.png", "qxms:badge.png", "qxms:buoy.png", "qxms:badge.png"}, "com.corvane.vesk.embed", "true");

    EXPECT_EQ(slow_->shown.size(), 3u) << "the fourth asset is not imported";
    EXPECT_EQ(DocumentModel::CountPageItems(*dataBase_), 3);
    int32_t option = -1;
    linkCreation->GetLinkCreationOption(option);
    EXPECT_EQ(option, ILinkEmbedUtils::kCopyIntoDocument);
}

TEST_F(PlaceProgressTest, AQuickPlaceShowsNoProgressBar)
{
    Place({"qxms:buoy.png"});
    EXPECT_THAT(slow_->shown, testing::ElementsAre(false));
}

} // namespace
