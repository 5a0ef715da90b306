#include "plugin/context_bar/hud/api/ContextBarUsage.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IStartupShutdownService.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>& Logged()
{
    static std::vector<std::string> events;
    return events;
}

/// Keeps each event as "CATEGORY/NAME/VALUE".
class RecordingLogger final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsEnabled() const override { return true; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        Logged().push_back(std::string(category) + "/" + std::string(name) + "/" + std::string(value));
    }
};

/// Keeps each generative event as "TYPE/WORKFLOW/ui.view_type=VALUE", after checking its category and subcategory.
std::vector<std::string>& GenerativeLogged()
{
    static std::vector<std::string> events;
    return events;
}

class RecordingGenerativeService final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;
    uint32_t GetTextToCopyState() const override { return 0; }
    void LogAnalyticsEvent(TySDMEvent event) override
    {
        std::string text =
            event.GetCategory() + "/" + event.GetSubcategory() + "/" + event.GetType() + "/" + event.GetWorkflow();
        for (const auto& [key, value] : event.GetData())
            text += "/" + key + "=" + value;
        GenerativeLogged().push_back(text);
    }
};

/// The front document, while a test holds one.
InterfacePtr<IZqUnknown>& TheDocument()
{
    static InterfacePtr<IZqUnknown> document;
    return document;
}

class TestFront final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    const IZqUnknown* GetFrontView() const override { return TheDocument().get(); }
    const IZqUnknown* GetFrontDocument() const override { return TheDocument().get(); }
};

class TestDataBase final : public CZqUnknown<IDataBasePrivate> {
public:
    using CZqUnknown::CZqUnknown;
    BackupFiles GetBackupFilesForRestoration(VerificationKind) const override { return {}; }
    std::string GetDocumentIdentifier() const override { return "4f1d"; }
    void AddRecoveryFlags(uint32_t) override { }
    uint32_t GetRecoveryFlags() const override { return 0; }
    void SetRecoveryInProgress(bool) override { }
    bool IsRecoveryInProgress() const override { return false; }
    void RecordRecoveryFlags() override { }
};

const AddIn kLogger{kSessionBoss, {Implementation<RecordingLogger>()}};
const AddIn kFront{kUtilsBoss, {Implementation<TestFront>(), Implementation<RecordingGenerativeService>()}};
constexpr auto kTestDocumentBoss = IdFromName<ClassID>("ContextBarUsageTestDocument");
const BossClass kTestDocument{kTestDocumentBoss, {Implementation<TestDataBase>()}};

class ContextBarUsageTest : public testing::Test {
protected:
    ContextBarUsageTest()
    {
        session_.Open(folder_ / "Session.tydb");
        Logged().clear();
        GenerativeLogged().clear();
    }
    ~ContextBarUsageTest() override
    {
        TheDocument().reset();
        session_.Close();
    }

    static void SetKind(ContextKind kind)
    {
        FromSession<IContextBarActiveContext>()->SetContextKind(std::int32_t(kind));
    }

    TempFolder folder_;
    SessionOnFile session_;
};

TEST_F(ContextBarUsageTest, NamesTheViewTypeOfTheTextKindsAndNoSelectionForTheRest)
{
    const std::pair<ContextKind, const char*> cases[] = {
        {ContextKinds::kTextFrame, "text-frame"},       {ContextKinds::kText, "text"},
        {ContextKinds::kNoSelection, "no-selection"},   {ContextKinds::kGraphic, "no-selection"},
        {ContextKinds::kTextUnsettled, "no-selection"}, {ContextKinds::kNothing, "no-selection"},
    };
    for (const auto& [kind, type] : cases) {
        SetKind(kind);
        EXPECT_EQ(ContextBarUsage::GetContextBarViewType(), type) << kind;
    }
}

TEST_F(ContextBarUsageTest, AClickCarriesTheFrontDocumentsIdOrAnEmptyOne)
{
    ContextBarUsage::LogContextBarClick("template", "text");
    TheDocument() = CreateObject<IZqUnknown>(kTestDocumentBoss);
    ASSERT_TRUE(TheDocument());
    ContextBarUsage::LogContextBarClick("properties-panel", "no-selection");
    const std::vector<std::string> expected{
        "Creation/Context Bar/click|template|ui.view_type=text|doc.id=",
        "Creation/Context Bar/click|properties-panel|ui.view_type=no-selection|doc.id=4f1d",
    };
    EXPECT_EQ(Logged(), expected);
}

TEST_F(ContextBarUsageTest, HidingFromTheBarIsReportedAndShowingItAgainIsNot)
{
    ApplicationMenus application;
    const auto startup = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("ContextBarActionsStartupBoss"));
    ASSERT_TRUE(startup);
    startup->Startup();
    SetKind(ContextKinds::kTextFrame);
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    ASSERT_TRUE(prefs->GetIsVisible());

    application.actions.PerformAction(ContextBarActions::kShowHide);
    EXPECT_FALSE(prefs->GetIsVisible());
    application.actions.PerformAction(ContextBarActions::kShowHide);
    EXPECT_TRUE(prefs->GetIsVisible());
    // The options menu's item hides and shows as well, with no click of the bar's reported.
    application.actions.PerformAction(ContextBarActions::kHide);
    EXPECT_FALSE(prefs->GetIsVisible());
    const std::vector<std::string> expected{"Creation/Context Bar/click|hide-cb|ui.view_type=text-frame|doc.id="};
    EXPECT_EQ(Logged(), expected);
    startup->Shutdown();
}

TEST_F(ContextBarUsageTest, TheOptionsMenusHideAndPinAreReportedEachTimeWithTheGenerativeEvents)
{
    ApplicationMenus application;
    const auto startup = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("ContextBarActionsStartupBoss"));
    ASSERT_TRUE(startup);
    startup->Startup();
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();

    // Hiding from the options menu is reported whether it hides or shows the bar; the Window menu's item is not.
    application.actions.PerformAction(ContextBarActions::kHide);
    application.actions.PerformAction(ContextBarActions::kHide);
    EXPECT_TRUE(prefs->GetIsVisible());
    application.actions.PerformAction(ContextBarActions::kShowHide);
    application.actions.PerformAction(ContextBarActions::kShowHide);
    application.actions.PerformAction(ContextBarActions::kPin);
    EXPECT_TRUE(prefs->GetIsPinned());
    application.actions.PerformAction(ContextBarActions::kPin);
    EXPECT_FALSE(prefs->GetIsPinned());
    const std::string hide = "Creation/Text To Image/click/hide/ui.view_type=Context Bar HUD";
    const std::string pin = "Creation/Text To Image/click/pin/ui.view_type=Context Bar HUD";
    EXPECT_EQ(GenerativeLogged(), (std::vector<std::string>{hide, hide, pin, pin}));
    startup->Shutdown();
}

TEST_F(ContextBarUsageTest, ThePinItemSaysWhatItDoesAndIsAlwaysEnabledAndNeverChecked)
{
    ApplicationMenus application;
    const auto startup = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("ContextBarActionsStartupBoss"));
    ASSERT_TRUE(startup);
    startup->Startup();
    const auto translated = [](const char* key) { return ZqString::Key(key).Translated().GetWideString(); };
    for (const auto& [pinned, key] : {std::pair{false, "kPinContextBarAction"},
                                      {true, "kUnpinContextBarAction"},
                                      {false, "kPinContextBarAction"}}) {
        SCOPED_TRACE(key);
        if (FromWorkspace<IContextBarHUDPrefs>()->GetIsPinned() != pinned)
            application.actions.PerformAction(ContextBarActions::kPin);
        const ActionID pin[] = {ContextBarActions::kPin};
        application.actions.UpdateStates(pin);
        EXPECT_EQ(application.actions.GetName(ContextBarActions::kPin), translated(key));
        EXPECT_EQ(application.actions.GetState(ContextBarActions::kPin), (ActionState{.enabled = true}));
    }
    startup->Shutdown();
}

} // namespace
