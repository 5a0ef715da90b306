/*
 * Brings an application up and down around the single global pointer that Get returns. Initialize
 * sets that pointer, then collects the services from the subclass's virtual methods and ends with
 * InitApplication. Terminate ends the application before the services it uses and clears the
 * pointer last, so code that runs during the teardown can still reach the application.
 */
#include "platform/lumo/app/AppBase.h"

#include "platform/lumo/app/DocParserFactory.h"
#include "platform/lumo/app/Workspace.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/lumo/core/InitializerRegistrar.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/windows/core/MessageIds.h"

namespace nalu::app {
namespace {

AppBase* gApplication = nullptr;

} // namespace

AppBase::~AppBase()
{
    ASSERT_MSG(gApplication != this, "The application was not terminated");
    if (gApplication == this)
        gApplication = nullptr;
}

AppBase* AppBase::Get()
{
    return gApplication;
}

bool AppBase::Initialize(AppInitArgs& args, std::u16string_view /*folder*/, bool headless)
{
    ASSERT_MSG(gApplication == nullptr, "Only one application is initialised at a time");
    gApplication = this;
    initialized_ = true;
    lumocore::config::SetAppIsHeadless(headless);

    // Without a manager from the subclass, the one already set stays in place.
    if (auto manager = CreateErrorManager())
        lumocore::config::SetErrorManager(std::move(manager));
    localizer_ = CreateLocalizer();
    std::unique_ptr<lumocore::xml::DocParserFactory> parsers;
    CreateParserFactory(parsers);
    if (parsers)
        lumocore::xml::SetParserFactory(std::move(parsers));

    workspace_ = CreateWorkspace();
    if (workspace_) {
        // The creators are registered before the main window is made.
        RegisterTabCreators(*workspace_);
        workspace_->CreateMainWindow();
    }
    RegisterUIModules();
    // The modules' own initializers come before the application's, which may stand on them.
    (void)lumocore::InitializerRegistrar::InitializeAll();
    // A false answer undoes nothing: the application stays marked as initialized, and Terminate
    // still has everything to end.
    return InitApplication(args);
}

void AppBase::Terminate()
{
    // Makes a second call, or one without Initialize, do nothing.
    if (!initialized_)
        return;
    TerminateApplication();
    lumocore::InitializerRegistrar::TerminateAll();
    workspace_ = nullptr;
    localizer_.reset();
    lumocore::config::SetErrorManager(nullptr);
    initialized_ = false;
    gApplication = nullptr;
}

bool AppBase::PreEventProcessing(OSEvent& event)
{
    // Activation reaches the framework's parts through the node manager, which tells the application in turn.
    if (event.message == WM_ACTIVATEAPP)
        lumoui::ui::UI_NodeManager::Get(true)->NotifyApplicationActivationChanged(event.wParam != 0);
    // True lets the message go on to be translated and dispatched, activation included.
    return true;
}

void AppBase::PostEventProcessing(OSEvent& /*event*/) { }

} // namespace nalu::app
