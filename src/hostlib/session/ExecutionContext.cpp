/*
 * Keeps the session and its singletons alive and takes them down in order. Making an
 * `ExecutionContext` builds the object model, then the session boss, whose constructor publishes
 * the global session pointer. Singleton requests made on the session come back to the context,
 * which remembers what it makes. The restarter and version are process-wide and outlast a context.
 */
#include "hostlib/session/ExecutionContext.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/services/IServiceRegistry.h"

#include <algorithm>
#include <charconv>

namespace {

ExecutionContext* gContext = nullptr;
ISession* gSession = nullptr;
ApplicationRestarter gRestarter;
ApplicationVersion gVersion;

class Session : public CZqUnknown<ISession> {
public:
    explicit Session(IZqUnknown* boss)
        : CZqUnknown(boss)
    {
        // Published here, not after `CreateObject` returns, so implementations made later on the
        // same boss can already reach the session.
        gSession = this;
    }

    // It is the first implementation of its boss and so the last to go: the others can reach the session to their end.
    ~Session() override { gSession = nullptr; }

    InterfacePtr<IHostApplication> QueryApplication() override { return FromApplication<IHostApplication>(); }
    InterfacePtr<IPreferenceWorkspace> QueryWorkspace() override { return FromWorkspace<IPreferenceWorkspace>(); }

    InterfacePtr<IZqUnknown> QuerySingleton(ClassID bossClass) override
    {
        return InterfacePtr<IZqUnknown>(gContext->QuerySingleton(bossClass).get());
    }
};

class HostApplication : public CZqUnknown<IHostApplication> {
public:
    using CZqUnknown::CZqUnknown;

    ApplicationState GetState() const override { return state_; }
    void SetState(ApplicationState state) override { state_ = state; }
    bool RequestRestart() override { return gRestarter && gRestarter(); }
    std::int32_t GetMajorVersion() const override { return gVersion.major; }
    std::int32_t GetMinorVersion() const override { return gVersion.minor; }
    std::int32_t GetPatchLevel() const override { return gVersion.patch; }
    std::int32_t GetBuildNumber() const override { return gVersion.build; }

private:
    ApplicationState state_ = ApplicationState::kStarting;
};

const BossClass kSession{kSessionBoss, {Implementation<Session>()}};
const BossClass kApplication{kApplicationBoss, {Implementation<HostApplication>()}};
const BossClass kWorkspace{kWorkspaceBoss, {Implementation<CZqUnknown<IPreferenceWorkspace>>()}};
const BossClass kSessionWorkspace{kSessionWorkspaceBoss, kWorkspaceBoss, {}};

} // namespace

void SetApplicationRestarter(ApplicationRestarter restarter)
{
    gRestarter = std::move(restarter);
}

void SetApplicationVersion(const ApplicationVersion& version)
{
    gVersion = version;
}

// A piece that is not wholly a number counts as 0, as do missing ones, and pieces past the fourth
// are ignored: "19.5b.2" gives 19, 0, 2, 0.
ApplicationVersion ParseApplicationVersion(std::string_view text)
{
    std::int32_t parts[4] = {};
    for (auto& part : parts) {
        const auto end = text.find('.');
        const auto piece = text.substr(0, end);
        if (std::from_chars(piece.data(), piece.data() + piece.size(), part).ptr != piece.data() + piece.size())
            part = 0;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

ISession* GetExecutionContextSession()
{
    return gSession;
}

ExecutionContext::ExecutionContext(const ModuleRecords& caller)
    : model_(caller)
    , session_(CreateObject<ISession>(kSessionBoss))
{
    gContext = this;
}

ExecutionContext::~ExecutionContext()
{
    // `gContext` stays set until the session has gone, because what is destroyed with it can still
    // ask for singletons.
    EndSession();
    gContext = nullptr;
}

ExecutionContext::Boss ExecutionContext::QuerySingleton(ClassID bossClass)
{
    const auto known = std::ranges::find(singletons_, bossClass, &IControllingUnknown::GetClass);
    if (known != singletons_.end())
        return *known;
    if (!singletonSource_ || !model_.HasClass(bossClass))
        return nullptr;

    Boss made = singletonSource_(bossClass);
    // Recorded only once made, so singletons that it asked for meanwhile stand before it and are
    // released after it.
    if (made)
        singletons_.push_back(made);
    return made;
}

void ExecutionContext::ReleaseObjects()
{
    if (const InterfacePtr<IServiceRegistry> services{session_})
        services->Shutdown();
    model_.ReleaseUtils();

    // With no source, a singleton's destructor can still find those left but cannot bring new ones
    // into being.
    singletonSource_ = nullptr;
    while (!singletons_.empty()) {
        // Off the list before its reference is dropped at the end of the pass, so lookups during
        // its destruction do not find it.
        const Boss last = std::move(singletons_.back());
        singletons_.pop_back();
    }
}

void ExecutionContext::EndSession()
{
    ReleaseObjects();
    session_.reset();
    // Again, because implementations leaving with the session may have fetched utilities since the
    // first release.
    model_.ReleaseUtils();
    TessarySessionDataManager::GetInstance().Clear();
}
