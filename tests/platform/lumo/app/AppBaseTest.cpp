/*
 * Starts and ends an application built from recording stubs, then checks activation events, the
 * workspace's windows and tabs, and the registry that announces the start of the process. The
 * stubs' service hooks add a word to the global `gCalls` when the framework calls them, so one
 * list shows the order across several objects. The Workspace tests need no application: they use
 * `PlainWorkspace` directly and look at its children and panels.
 */
#include "platform/lumo/app/DocParserFactory.h"
#include "platform/lumo/app/OS_AppBase.h"
#include "platform/lumo/app/ProcessBeginEndNotificationRegistry.h"
#include "platform/lumo/app/Workspace.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/windows/core/MessageIds.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

using lumocore::IntrusivePtr;
using lumocore::MakeRef;
using lumoworkspace::workspace::TopLevelWindow;
using testing::ElementsAre;

// Global because the application, its workspace and its parser factory all write to it and share
// no other object. `AppBaseTest` empties it for each of its tests.
std::vector<std::string> gCalls;

class PlainWorkspace final : public nalu::workspace::Workspace {
public:
    void CreateMainWindow() override
    {
        gCalls.emplace_back("main window");
        // The window is passed true here, while the windows that the workspace is expected to let
        // go are passed false. As a child it stays alive after this reference ends.
        ChildPushBack(MakeRef<TopLevelWindow>(*this, lumoworkspace::workspace::TopLevelWindowArgs{}, true, 0u));
    }
};

class NamedTab final : public lumoworkspace::workspace::TabCreator {
public:
    NamedTab(std::string type, std::string id)
        : TabCreator(std::move(type))
        , id_(std::move(id))
    {
    }

    // Hands back an empty node that carries the creator's id, which is how a test tells two
    // creators of the same type apart. Both text arguments are ignored.
    void CreateTab(IntrusivePtr<lumoui::ui::UI_Node>& panel, std::string_view, std::string_view) override
    {
        panel = MakeRef<lumoui::ui::UI_Node>();
        panel->SetNodeId(id_);
    }

private:
    std::string id_;
};

class NoParsers final : public lumocore::xml::DocParserFactory {
public:
    // Leaves the parser pointer empty, so the caller gets no parser, while the entry in `gCalls`
    // still proves that this factory was asked.
    void CreateParser(std::unique_ptr<lumocore::xml::AbstractDocParser>&,
                      std::shared_ptr<lumocore::xml::AbstractParseHandler>) override
    {
        gCalls.emplace_back("parser");
    }
};

// Adds nothing but a type of its own, by which `dynamic_cast` can tell the application's manager
// from any other.
class OwnErrors final : public lumocore::config::ErrorManager { };

/// Notes which of its services the framework asks for, in order.
class RecordingApp final : public nalu::app::OS_AppBase {
public:
    // Returns at once; the tests hand events to the application themselves.
    int RunMainLoop() override { return 0; }
    std::u16string GetAppName() const override { return u"Test"; }
    std::u16string GetAppVersionString() const override { return u"1.0"; }
    std::u16string GetAppMajorVersionString() const override { return u"1.0"; }
    std::u16string GetCompanyName() const override { return u"Test"; }
    std::u16string GetAppBuildString() const override { return u"1"; }

protected:
    std::unique_ptr<lumocore::config::ErrorManager> CreateErrorManager() override
    {
        gCalls.emplace_back("error manager");
        return std::make_unique<OwnErrors>();
    }
    std::unique_ptr<lumocore::config::Localizer> CreateLocalizer() override
    {
        gCalls.emplace_back("localizer");
        // An application may have no localizer: the start goes on to the parser factory all the
        // same.
        return nullptr;
    }
    void CreateParserFactory(std::unique_ptr<lumocore::xml::DocParserFactory>& factory) override
    {
        gCalls.emplace_back("parser factory");
        factory = std::make_unique<NoParsers>();
    }
    IntrusivePtr<nalu::workspace::Workspace> CreateWorkspace() override
    {
        gCalls.emplace_back("workspace");
        return MakeRef<PlainWorkspace>();
    }
    void RegisterTabCreators(nalu::workspace::Workspace&) override { gCalls.emplace_back("tab creators"); }
    void RegisterUIModules() override { gCalls.emplace_back("modules"); }
    bool InitApplication(nalu::app::AppInitArgs&) override
    {
        gCalls.emplace_back("init");
        return true;
    }
    void TerminateApplication() override { gCalls.emplace_back("terminate"); }
};

class AppBaseTest : public testing::Test {
protected:
    // `app_` is constructed before this body runs, so anything its construction recorded would be
    // cleared too.
    AppBaseTest() { gCalls.clear(); }
    // Initialising installs `NoParsers` outside the fixture; without the reset, later tests in
    // this process could still get no parser from it.
    ~AppBaseTest() override { lumocore::xml::ResetParserFactory(); }

    RecordingApp app_;
    nalu::app::AppInitArgs args_;
};

TEST_F(AppBaseTest, InitialisingAsksForTheServicesInOrderAndTerminatingEndsThemOnce)
{
    ASSERT_TRUE(app_.Initialize(args_, u"", false));
    // "main window" comes from the workspace, not from the application: the tab creators must be
    // registered before the window is made, and the modules follow it.
    EXPECT_THAT(gCalls, ElementsAre("error manager", "localizer", "parser factory", "workspace", "tab creators",
                                    "main window", "modules", "init"));
    EXPECT_EQ(nalu::app::AppBase::Get(), &app_);
    EXPECT_NE(dynamic_cast<OwnErrors*>(&lumocore::config::GetErrorManager()), nullptr);
    EXPECT_FALSE(lumocore::xml::CreateDocParser(nullptr)) << "the application's factory made none";
    EXPECT_THAT(gCalls.back(), "parser");

    gCalls.clear();
    app_.Terminate();
    // The second call must do nothing, so "terminate" is recorded once.
    app_.Terminate();
    EXPECT_THAT(gCalls, ElementsAre("terminate"));
    EXPECT_EQ(nalu::app::AppBase::Get(), nullptr);
    EXPECT_EQ(app_.GetWorkspace(), nullptr);
    // An error manager can still be had after the end, but no longer the application's own.
    EXPECT_EQ(dynamic_cast<OwnErrors*>(&lumocore::config::GetErrorManager()), nullptr);
}

// The application is not initialised here; passing activation on works without it.
TEST_F(AppBaseTest, ActivationReachesTheApplicationThroughTheNodeManager)
{
    std::vector<bool> changes;
    auto* nodes = lumoui::ui::UI_NodeManager::Get(true);
    nodes->InstallApplicationActivationChangedFunction([&](bool active) { changes.push_back(active); });
    // Windows sends `WM_ACTIVATEAPP` with a nonzero `wParam` when the application becomes active
    // and with zero when it stops being so.
    for (const WPARAM active : {WPARAM{1}, WPARAM{0}}) {
        nalu::app::OSEvent event{nullptr, WM_ACTIVATEAPP, active, 0};
        EXPECT_TRUE(app_.PreEventProcessing(event));
    }
    // The function refers to the local `changes`, so it is taken out before that vector goes.
    nodes->InstallApplicationActivationChangedFunction(nullptr);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST(Workspace, KeepsItsMainWindowAndLetsOthersGo)
{
    const auto workspace = MakeRef<PlainWorkspace>();
    workspace->CreateMainWindow();
    const auto other = MakeRef<TopLevelWindow>(*workspace, lumoworkspace::workspace::TopLevelWindowArgs{}, false, 0u);
    workspace->ChildPushBack(other);

    // `other` still holds the window, so its parent can be read after the removal.
    workspace->ChildRequestRemove(other.get());
    EXPECT_EQ(other->GetParent(), nullptr);
    {
        // Refusing to remove the main window raises an assertion with this text. The block limits
        // the expectation to that one call.
        const ExpectedAssertions expected{"The workspace keeps its main window"};
        workspace->ChildRequestRemove(workspace->GetMainWindow());
    }
    EXPECT_NE(workspace->GetMainWindow(), nullptr);

    lumocore::WeakPtr<lumoui::ui::UI_Node> gone;
    {
        // This window is never made a child, so nothing holds it after the block and `gone` is
        // empty when it is passed on below.
        const auto brief =
            MakeRef<TopLevelWindow>(*workspace, lumoworkspace::workspace::TopLevelWindowArgs{}, false, 0u);
        gone = brief.get();
    }
    workspace->ChildRequestRemove(gone);
    // Of the two children, `other` was removed, the main window was refused and the empty pointer
    // changed nothing, which leaves one.
    EXPECT_EQ(workspace->GetChildren().size(), 1u);
}

TEST(Workspace, ALaterTabCreatorReplacesAnEarlierOneOfItsType)
{
    const auto workspace = MakeRef<PlainWorkspace>();
    // Both creators have the type "Border", the key by which `CreateTab` finds them; the id on the
    // panel shows which one answered.
    workspace->RegisterTabCreator(MakeRef<NamedTab>("Border", "first"));
    workspace->RegisterTabCreator(MakeRef<NamedTab>("Border", "second"));
    const auto panel = workspace->CreateTab("Border", "", "");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetNodeId(), "second");
    // A type without a creator gives an empty panel.
    EXPECT_FALSE(workspace->CreateTab("Other", "", ""));
}

TEST(ProcessBeginEndNotificationRegistry, TheBeginningIsToldAndStaysInTheConfiguration)
{
    auto& registry = nalu::app::ProcessBeginEndNotificationRegistry::Instance();
    // The registry keeps its listeners for the life of the process.
    static std::size_t told = 0;
    // The listener stays registered after this test, so it writes to a static; a local would be
    // gone by a later notification.
    registry.AddBeginListener([](const auto& entries) { told = entries.size(); });
    // The types are spelled out because each entry is read back below by the same type.
    registry.NotifyProcessBegin({{"kAppBuildNumber", std::int32_t{41}}, {"kAppShortName", std::u16string(u"T")}});
    EXPECT_EQ(told, 2u);
    EXPECT_EQ(lumocore::config::GetConfiguration().GetEntry<std::int32_t>("kAppBuildNumber"), 41);
    EXPECT_EQ(lumocore::config::GetConfiguration().GetEntry<std::u16string>("kAppShortName"), u"T");
}

} // namespace
