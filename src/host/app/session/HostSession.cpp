#include "host/app/session/HostSession.h"
#include "host/services/LocalCloud.h"

#include "host/app/session/PlugInModule.h"
#include "host/app/startup/StartupError.h"
#include "host/app/startup/Version.h"
#include "host/services/CloudServiceSettingsFile.h"
#include "host/services/LocalAccountAvatar.h"
#include "host/services/LocalCookies.h"
#include "host/services/LocalIdentity.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/generative/OrakuWorkflowManager.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/plug_ins/GRUser.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "platform/bus/Bus.h"

namespace {

constexpr auto kLooseImplementationBoss = IdFromName<ClassID>("LooseImplementationBoss");
const BossClass kLooseImplementation{kLooseImplementationBoss, {}};

constexpr char kHostComponentName[] = "Tessary Layout";

} // namespace

LooseImplementation::LooseImplementation(InterfacePtr<IControllingUnknown> boss, const ImplementationFactory& factory)
    : boss_(std::move(boss))
    , factory_(factory)
    , object_(factory.create(boss_.get()))
{
}

namespace {

constexpr TessarySessionDataStoreKeyType kCountryCodeKey{48};

} // namespace

LooseImplementation::~LooseImplementation()
{
    factory_.destroy(object_);
}

HostSession::HostSession(const Profile& profile, const ModuleRecords& caller)
    : context_(caller)
    , dataBase_(profile.SessionFile())
{
    FileUtils::SetProfileFolder(TyFile(profile.Folder()));
    SetApplicationVersion(ParseApplicationVersion(kTessaryVersion));
    ReadFeatureCookies();
    ReadFeatureFlags();
    ReadIdentitySettings();
    ReadCloudServiceSettings();
    ReadTextToCopyState();
    SwitchOnLocalAccountAvatar();
    // What the account tells of the user, for those parts of the interface that differ by country.
    TessarySessionDataManager::GetInstance().Insert(
        kCountryCodeKey, LocalIdentity::Locked([](const LocalIdentity& identity) { return identity.country; }));
    // The host's own classes, which a test's records would otherwise stand in for.
    if (&caller != &gThisModule)
        context_.Model().RegisterModule(kHostPluginID, gThisModule);
    context_.SetSingletonSource([this](ClassID bossClass) { return dataBase_.QuerySingleton(bossClass); });
    GRUser::Instance().SetAddrProc(bus::ResolveProcAddress);
    // The documents' spreads, pages, layers and frames are the host's own component's data.
    if (const InterfacePtr<IPlugInList> plugIns{&context_.Session()})
        plugIns->AddPlugIn({kHostPluginID, kHostComponentName, kTessaryVersion});
}

HostSession::~HostSession()
{
    if (!ended_)
        End();
    GRUser::Instance().SetAddrProc(nullptr);
}

void HostSession::StartServices(ServiceID service)
{
    services_.push_back(std::make_unique<RunningServices>(service));
}

void HostSession::SetApplicationState(ApplicationState state)
{
    if (const auto application = context_.Session().QueryApplication())
        application->SetState(state);
}

ErrorCode HostSession::End(const TryAgain& tryAgain)
{
    ShutDown();
    ErrorCode saved = Save();
    while (saved != kSuccess && tryAgain && tryAgain(saved))
        saved = Save();
    return saved;
}

void HostSession::EndWithoutSaving()
{
    ShutDown();
}

void HostSession::ShutDown()
{
    ended_ = true;
    SetApplicationState(ApplicationState::kShuttingDown);
    // No export outlives the session that started it.
    TaskMonitor::Instance().Shutdown();
    // Nor an AI workflow: the functions that report it are the plug-in's.
    OrakuWorkflowManager::GetInstance().CancelAllWorkflows();
    // Nor an upload to the cloud: the program waits for it, so that the cloud keeps the whole version.
    if (CloudStore* store = LocalCloud::Instance().Store())
        store->WaitForUploads();
    LocalCloud::Instance().WaitForVersionDownloads();
    // The plug-in's progress function for a version download goes with the plug-in.
    LocalCloud::Instance().versionProgress = nullptr;
    while (!services_.empty())
        services_.pop_back();
    UnloadPlugIn();
    context_.ReleaseObjects();
}

void HostSession::LoadPlugIn(PlugInModule& module)
{
    IPlugIn& plugIn = module.PlugIn();
    plugIn.SetPluginId(kFrontisPluginID);
    if (!plugIn.Load(&context_.Session()))
        throw StartupError("the plug-in module " + module.File().string() + " refused to load");
    plugIn_ = &plugIn;
    if (const InterfacePtr<IPlugInList> plugIns{&context_.Session()})
        plugIns->AddPlugIn({kFrontisPluginID, module.File().filename().string(), kTessaryVersion});
    plugIn.LoadFactories(kFrontisPluginID, &context_.Session());
    plugIn.OnAllFactoriesLoaded();
}

void HostSession::UnloadPlugIn()
{
    if (auto* plugIn = std::exchange(plugIn_, nullptr))
        plugIn->Unload();
}

std::unique_ptr<LooseImplementation> HostSession::CreateImplementation(ImplementationID id)
{
    const ImplementationFactory* factory = context_.Model().FindFactory(id);
    if (!factory)
        return nullptr;
    return std::make_unique<LooseImplementation>(context_.Model().CreateBoss(kLooseImplementationBoss), *factory);
}

ErrorCode HostSession::Save()
{
    return dataBase_.Save();
}
