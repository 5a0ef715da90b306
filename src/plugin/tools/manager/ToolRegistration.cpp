// The tool manager and its key watcher on the application, the toolbox utilities, and the start of the tools.
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/tools/ToolIds.h"
#include "plugin/tools/manager/SpringLoadedToolKeyWatcher.h"
#include "plugin/tools/manager/ToolBoxUtils.h"
#include "plugin/tools/manager/ToolInitializer.h"
#include "plugin/tools/manager/ToolManager.h"
#include "plugin/tools/manager/TouchToolCollector.h"

#include "hostlib/object_model/Utils.h"

constexpr ImplementationOf<IToolManager> kToolManagerImpl{432};
REGISTER_IMPLEMENTATION(ToolManager, kToolManagerImpl);
constexpr ImplementationOf<IEventWatcher> kSpringLoadedToolKeyWatcherImpl{91162};
REGISTER_IMPLEMENTATION(SpringLoadedToolKeyWatcher, kSpringLoadedToolKeyWatcherImpl);
constexpr ImplementationOf<IToolBoxUtils> kToolBoxUtilsImpl{67452};
REGISTER_IMPLEMENTATION(ToolBoxUtilsImpl, kToolBoxUtilsImpl);

constexpr ImplementationOf<IToolCollector> kTouchToolCollectorImpl{67583};
REGISTER_IMPLEMENTATION(TouchToolCollector, kTouchToolCollectorImpl);

const AddIn kToolsOnApplication{kApplicationBoss,
                                {kToolManagerImpl, kSpringLoadedToolKeyWatcherImpl, kTouchToolCollectorImpl}};
const AddIn kToolBoxOnUtils{kUtilsBoss, {kToolBoxUtilsImpl}};

namespace {

/// Says that this plug-in's tools come from tool-definition resources.
class CToolRegisterProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    void GetName(ZqString& name) const override { name = ZqString(); }
    [[nodiscard]] ServiceID GetServiceID() const override { return tool_ids::kToolRegisterService; }
};

std::uint32_t LocaleNumber()
{
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    return static_cast<std::uint32_t>(locale.featureSet) << 16 | static_cast<std::uint16_t>(locale.language);
}

/// A session that kept its tools has them back as they were: each active tool is activated again and shows its
/// cursor. A new session registers them from their resources.
class ToolStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        const auto manager = FromApplication<IToolManager>();
        if (!manager)
            return;
        if (manager->GetNumToolTypes() == 0) {
            RegisterResourceTools(LocaleNumber());
            // The touch workspace's tools are registered apart, in their own collector, once the desktop's are there
            // to be made active.
            RegisterTouchResourceTools(LocaleNumber());
            return;
        }
        for (std::int32_t i = 0; i < manager->GetNumToolTypes(); ++i)
            Reactivate(*manager, manager->GetNthToolType(i));
        // A session kept from before the touch workspace had its own tools holds the desktop's only: the touch
        // workspace's are registered now, as a new session's are.
        if (const InterfacePtr<IToolCollector> collector{manager.get()}; collector && collector->GetNumTools() == 0)
            RegisterTouchResourceTools(LocaleNumber());
    }

    void Shutdown() override
    {
        if (const auto watcher = FromApplication<SpringLoadedToolKeyWatcher>(IEventWatcher::kIID))
            watcher->StopWatching();
        if (const auto manager = FromApplication<IToolManager>())
            manager->ReleaseToolInterfaces();
        // The active tool's cursor provider is held by the cursor manager, which lets go of its providers as it shuts
        // down; a session that ended before its interface came up never shut it down.
        if (const auto cursors = FromApplication<ICursorMgr>())
            cursors->Shutdown();
    }

private:
    static void Reactivate(IToolManager& manager, ClassID toolType)
    {
        const InterfacePtr<ITool> tool = manager.QueryActiveTool(toolType);
        if (!tool)
            return;
        tool->Activate();
        ICursorProvider* provider = tool->GetCursorProvider();
        if (const auto cursors = FromApplication<ICursorMgr>(); cursors && provider)
            cursors->SetToolCursorProvider(provider);
    }
};

} // namespace

constexpr ImplementationOf<IQ7ServiceProvider> kToolRegisterProviderImpl{468};
REGISTER_IMPLEMENTATION(CToolRegisterProvider, kToolRegisterProviderImpl);
const BossClass kToolRegisterProvider{IdFromName<ClassID>("ToolRegisterProviderBoss"), {kToolRegisterProviderImpl}};

constexpr ImplementationOf<IStartupShutdownService> kToolStartupShutdownImpl{"ToolStartupShutdown"};
REGISTER_IMPLEMENTATION(ToolStartupShutdown, kToolStartupShutdownImpl);
const BossClass kToolStartup{IdFromName<ClassID>("ToolStartupShutdownBoss"),
                             {Provides<kStartupShutdownService>(), kToolStartupShutdownImpl}};
