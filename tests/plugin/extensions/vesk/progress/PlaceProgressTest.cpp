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
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"
#include "platform/display/OffscreenDisplay.h"
#include "plugin/feedback/progressbar/CProgressBarManager.h"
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
    }

    std::vector<bool> shown;
};

const BossClass kSlowImport{SlowImport::kBoss, {Implementation<SlowImport>()}};

std::string SuppliedAsset(const char* name)
{
    std::ifstream file(AssetFolder::Folder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class PlaceProgressTest : public testing::Test {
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
        document_ = list_->New();
        dataBase_ = DocumentList::DataBaseOf(*document_);
        view_ = lumoui::MakeRef<LayoutView>();
        view_->SetBounds({0, 0, 400, 300});
        view_->ShowDocument(document_);
        view_->BringToFront();
        InterfacePtr<ISubject>(UIDRef(dataBase_, dataBase_->GetRootUID()))
            ->AttachObserver(slow_.get(), FrameCommands::kContentProtocol);
    }
    ~PlaceProgressTest() override
    {
        InterfacePtr<ISubject>(UIDRef(dataBase_, dataBase_->GetRootUID()))
            ->DetachObserver(slow_.get(), FrameCommands::kContentProtocol);
        FromSession<IZekVeskExtensionEventsWrapper>()->UnregisterEventHandlers();
        view_->ShowDocument(nullptr);
        view_.reset();
        list_->CloseAll();
        CloseOwnerWindow(owner_, kClass);
        AssetFolder::SetFolderForTesting(std::nullopt);
    }

    void Place(const std::vector<std::string>& paths)
    {
        std::string list;
        for (const std::string& path : paths)
            list += (list.empty() ? "" : ",") + std::string(R"({"path":")") + path + R"("})";
        FromApplication<IZekEventManager>()->RaiseEvent(
            ZekEvent{"TYPX", "7c41e0b9", "com.corvane.vesk.place",
                     R"({"source":"com.corvane.vesk","type":"asset","embed":"false","assetList":[)" + list + "]}"});
    }

    static constexpr char16_t kClass[] = u"PlaceProgressOwner";
    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    display::OffscreenDisplay display_;
    DocumentList* list_ = DocumentList::Get();
    TempFolder assets_;
    HWND owner_ = nullptr;
    IDocument* document_ = nullptr;
    IDataBase* dataBase_ = nullptr;
    lumoui::IntrusivePtr<LayoutView> view_;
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

TEST_F(PlaceProgressTest, AQuickPlaceShowsNoProgressBar)
{
    Place({"qxms:buoy.png"});
    EXPECT_THAT(slow_->shown, testing::ElementsAre(false));
}

} // namespace
