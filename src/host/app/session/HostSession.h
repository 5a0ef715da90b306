#pragma once

#include "host/app/startup/Profile.h"
#include "hostlib/database/SessionDataBase.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/RunningServices.h"

#include <functional>

class IPlugIn;
class PlugInModule;

/// An object of a registered implementation, on a boss of its own, which its factory destroys at the end of the scope.
class LooseImplementation {
public:
    LooseImplementation(InterfacePtr<IControllingUnknown> boss, const ImplementationFactory& factory);
    ~LooseImplementation();

    LooseImplementation(const LooseImplementation&) = delete;
    LooseImplementation& operator=(const LooseImplementation&) = delete;

    /// Null when the factory had no memory for it.
    [[nodiscard]] IZqUnknown* Get() const { return object_; }
    [[nodiscard]] const ImplementationFactory& Factory() const { return factory_; }

private:
    InterfacePtr<IControllingUnknown> boss_;
    const ImplementationFactory& factory_;
    IZqUnknown* object_;
};

/// The running program's object model and session, whose objects are kept in the profile from one run to the next,
/// with the plug-in loaded into it. The plug-in's module must outlive it.
class HostSession {
public:
    /// A damaged session file is set aside and the session starts cold. `caller` adds the classes of a test.
    explicit HostSession(const Profile& profile, const ModuleRecords& caller = gThisModule);
    /// Ends the session unless End has.
    ~HostSession();

    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    /// Loads the plug-in with the interface bus's resolver on offer, and registers its records. Throws a StartupError
    /// when the plug-in refuses to load.
    void LoadPlugIn(PlugInModule& module);
    void UnloadPlugIn();

    /// Starts the providers of a start-up service, such as `kStartupShutdownService`; they are shut down at the end,
    /// the last started first.
    void StartServices(ServiceID service);

    /// What the application is doing, as the plug-in reads it: starting, running, quitting, and shutting down from End.
    void SetApplicationState(ApplicationState state);

    /// Empty when nobody registered the number.
    [[nodiscard]] std::unique_ptr<LooseImplementation> CreateImplementation(ImplementationID id);

    [[nodiscard]] ExecutionContext& Context() { return context_; }
    [[nodiscard]] const SessionDataBase& DataBase() const { return dataBase_; }
    /// Keeps the session's objects for the next run.
    [[nodiscard]] ErrorCode Save();
    /// Answers, after a save failed for the reason given, whether to try it again.
    using TryAgain = std::function<bool(ErrorCode error)>;
    /// Shuts the services down, unloads the plug-in, lets go of the session's objects and saves them, again for as
    /// long as `tryAgain` asks; answers how the saving went.
    ErrorCode End(const TryAgain& tryAgain = {});
    /// Ends it as End does but keeps nothing: for a launch that only hands over to the program that owns the profile.
    void EndWithoutSaving();

private:
    void ShutDown();

    ExecutionContext context_;
    SessionDataBase dataBase_;
    std::vector<std::unique_ptr<RunningServices>> services_;
    IPlugIn* plugIn_ = nullptr;
    bool ended_ = false;
};
