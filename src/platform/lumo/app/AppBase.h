#pragma once

#include "platform/lumo/app/AppInitArgs.h"
#include "platform/lumo/app/OSEvent.h"
#include "platform/lumo/app/Workspace.h"
#include "platform/lumo/core/Errors.h"
#include "platform/lumo/core/Localizer.h"
#include "platform/lumo/core/RefCounted.h"

#include <memory>
#include <string>
#include <string_view>

namespace lumocore::xml {
class DocParserFactory;
}

namespace nalu::app {

using lumocore::IntrusivePtr;
using lumocore::WeakPtr;

/// The framework's side of an application: what it starts and ends, and the services it asks the application for.
/// One lives at a time; the subclass supplies the services and the event loop.
class AppBase {
public:
    AppBase() = default;
    virtual ~AppBase();

    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

    /// The initialised application; null before Initialize and after Terminate.
    [[nodiscard]] static AppBase* Get();

    /// Asks the application for its services, in this order: the error manager, the localizer, the XML parser
    /// factory, the workspace (with its tab creators and main window) and the interface modules; runs the modules'
    /// registered initializers; then InitApplication, whose answer it gives.
    bool Initialize(AppInitArgs& args, std::u16string_view folder, bool headless);
    /// Ends what Initialize began; doing it twice is harmless.
    void Terminate();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    [[nodiscard]] lumocore::config::Localizer* GetLocalizer() const { return localizer_.get(); }
    [[nodiscard]] workspace::Workspace* GetWorkspace() const { return workspace_.get(); }
    [[nodiscard]] bool IsActive() const { return active_; }

    /// Before a message is translated and dispatched; false consumes it.
    virtual bool PreEventProcessing(OSEvent& event);
    /// After it was dispatched.
    virtual void PostEventProcessing(OSEvent& event);
    /// The application became active or inactive.
    virtual void DoAppActiveStateChanged(bool active) { active_ = active; }
    /// Runs until the application quits; answers its exit code.
    virtual int RunMainLoop() = 0;
    /// Keeps the layout of the workspace for the next launch.
    virtual void SaveDefaultWorkSpace() { }

    // What the application says about itself.
    [[nodiscard]] virtual std::u16string GetAppName() const = 0;
    [[nodiscard]] virtual std::u16string GetAppVersionString() const = 0;
    [[nodiscard]] virtual std::u16string GetAppMajorVersionString() const = 0;
    [[nodiscard]] virtual std::u16string GetCompanyName() const = 0;
    [[nodiscard]] virtual std::u16string GetAppBuildString() const = 0;
    /// Where the application keeps the user's data; empty when it keeps none.
    [[nodiscard]] virtual std::u16string GetAppDataFolder() const { return {}; }

protected:
    // The services that the application supplies; none by default.
    [[nodiscard]] virtual std::unique_ptr<lumocore::config::ErrorManager> CreateErrorManager() { return nullptr; }
    [[nodiscard]] virtual std::unique_ptr<lumocore::config::Localizer> CreateLocalizer() { return nullptr; }
    virtual void CreateParserFactory(std::unique_ptr<lumocore::xml::DocParserFactory>& /*factory*/) { }
    [[nodiscard]] virtual IntrusivePtr<workspace::Workspace> CreateWorkspace() { return nullptr; }
    virtual void RegisterTabCreators(workspace::Workspace& /*workspace*/) { }
    virtual void RegisterUIModules() { }

    virtual bool InitApplication(AppInitArgs& args) = 0;
    virtual void TerminateApplication() = 0;

private:
    std::unique_ptr<lumocore::config::Localizer> localizer_;
    IntrusivePtr<workspace::Workspace> workspace_;
    bool initialized_ = false;
    bool active_ = false;
};

} // namespace nalu::app
