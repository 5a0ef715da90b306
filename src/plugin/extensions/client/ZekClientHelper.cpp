#include "plugin/extensions/client/ZekClientHelper.h"

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IScriptAccessUtils.h"
#include "hostlib/scripting/IZekScriptEngine.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/lumo/core/InitializerRegistrar.h"
#include "plugin/extensions/client/ZekThemeObserver.h"
#include "plugin/extensions/client/api/IZekCdoClientHelper.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

#include <cmath>

namespace {

using namespace std::placeholders;

REGISTER_IMPLEMENTATION(ZekClientHelper, kZekClientHelperImpl);
const AddIn kClientHelperOnApplication{kApplicationBoss, {kZekClientHelperImpl}};

bool Near(ZqReal value, ZqReal target)
{
    return std::abs(value - target) < 1e-8;
}

/// The engine that runs extension scripts, looked up once; a plain pointer, as the registration keeps no reference.
IZekScriptEngine* LookUpScriptEngine()
{
    const Utils<IScriptAccessUtils> access;
    if (!access)
        return nullptr;
    const auto source = access->QueryEngineSource(kZekScriptEngineNumber);
    if (!source)
        return nullptr;
    const auto engine = source->QueryEngine();
    if (!engine)
        return nullptr;
    const InterfacePtr<IZekScriptEngine> zekEngine(engine.get());
    return zekEngine.get();
}

/// The framework runs it once it has initialised the runtime's own interface modules, whose names it waits for.
const lumocore::InitializerRegistrar kTyLumoZekUI{
    "lumozekui::tylumozekui", {"lumozekui", "lumozekui_custom"}, 4, &ZekHostInitializationOverride, [] {}};

} // namespace

bool RegisterClientHostAPI(IZqUnknown* application)
{
    const InterfacePtr<IZekClientHelper> helper(application);
    if (!helper)
        return false;
    helper->Init();
    // The cloud-document library calls the host through a helper of its own, where the application has one.
    if (const InterfacePtr<IZekCdoClientHelper> documents(application); documents)
        documents->RegisterHostApi();
    return true;
}

bool ZekHostInitializationOverride()
{
    // The runtime's Node-API is part of the program: there is no table of its functions to bind, only the host's
    // callbacks to register.
    const auto session = FromSession<ISession>();
    const auto application = session ? session->QueryApplication() : InterfacePtr<IHostApplication>{};
    return RegisterClientHostAPI(application.get());
}

ZekClientHelper::~ZekClientHelper()
{
    // The libraries hold this object's address without a reference: take every record back before it goes.
    lumozekhost::SetClientHostAPIObject({});
    const lumozekhost::tessary::ClientHostAPIInfo noTessaryInfo;
    lumozekhost::tessary::SetClientHostAPIObject(noTessaryInfo);
    lumoclouddoc::CDHostApi::SetClientHostAPIObject(noTessaryInfo);
    lumoclouddoc::CDHostApi::SetTyClientHostAPIObject(noTessaryInfo);
    const lumozekhost::UIThemeInfo noTheme;
    lumozekhost::SetUIThemeInfoAPIObject(noTheme);
    lumoclouddoc::CDSharedHostApi::SetUIThemeInfo(noTheme);
    lumozekhost::tessary::SetZekScriptClientHostAPIObject({});
}

void ZekClientHelper::Init()
{
    SetVersionFacts();
    RegisterThemeInfo();
    RegisterGeneralInfo();
    IZekScriptEngine* engine = LookUpScriptEngine();
    RegisterTessaryInfo();
    RegisterScriptInfo(engine);
    if (const InterfacePtr<IObserver> theme(this, kZekThemeObserverIID); theme)
        theme->AutoAttach();
}

void ZekClientHelper::SetVersionFacts()
{
    const InterfacePtr<IHostApplication> theApp(this);
    if (!theApp) {
        ASSERT_FAIL("theApp");
        return;
    }
    ZqString version = ZqString::AsNumber(theApp->GetMajorVersion());
    version.Append(u'.').Append(ZqString::AsNumber(theApp->GetMinorVersion()));
    version.Append(u'.').Append(ZqString::AsNumber(theApp->GetPatchLevel()));
    lumocore::config::SetClientVersion(version.GetWideString());
    lumocore::config::SetClientBuildNumber(ZqString::AsNumber(theApp->GetBuildNumber()).GetWideString());
}

void ZekClientHelper::RegisterThemeInfo()
{
    lumozekhost::UIThemeInfo theme;
    theme.first = [] { return std::string(); };
    theme.themeName = [] { return GetThemeName(); };
    theme.third = [] { return std::string(); };
    lumozekhost::SetUIThemeInfoAPIObject(theme);
    lumoclouddoc::CDSharedHostApi::SetUIThemeInfo(theme);
}

void ZekClientHelper::RegisterGeneralInfo()
{
    lumozekhost::ClientHostAPIInfo info;
    info.stringReturn = std::bind(&ZekClientHelper::HandleStringReturn, this, _1);
    info.booleanResult = std::bind(&ZekClientHelper::HandleBooleanResult, this, _1, _2);
    info.integerReturn = std::bind(&ZekClientHelper::HandleIntegerReturn, this, _1);
    info.actionToPerform = std::bind(&ZekClientHelper::HandleActionToPerform, this, _1, _2);
    lumozekhost::SetClientHostAPIObject(info);
}

void ZekClientHelper::RegisterTessaryInfo()
{
    lumozekhost::tessary::ClientHostAPIInfo info;
    info.stringReturn = std::bind(&ZekClientHelper::HandleTessaryStringReturn, this, _1, _2);
    info.booleanResult = std::bind(&ZekClientHelper::HandleTessaryBooleanResult, this, _1, _2);
    info.integerReturn = std::bind(&ZekClientHelper::HandleTessaryIntegerReturn, this, _1);
    info.floatReturn = std::bind(&ZekClientHelper::HandleTessaryFloatReturn, this, _1);
    info.actionToPerform = std::bind(&ZekClientHelper::HandleTessaryActionToPerform, this, _1, _2);
    info.promiseReturn = std::bind(&ZekClientHelper::HandleTessaryPromiseReturn, this, _1);
    info.promiseReturnStrArgs = std::bind(&ZekClientHelper::HandleTessaryPromiseReturnStrArgs, this, _1, _2);
    info.selkCallback = std::bind(&ZekClientHelper::HandleTessarySelkCallback, this, _1, _2);
    lumozekhost::tessary::SetClientHostAPIObject(info);
    lumoclouddoc::CDHostApi::SetClientHostAPIObject(info);
    lumoclouddoc::CDHostApi::SetTyClientHostAPIObject(info);
}

void ZekClientHelper::RegisterScriptInfo(IZekScriptEngine* engine)
{
    lumozekhost::tessary::ZekScriptClientHostAPIInfo info;
    info.runScript = [engine](std::shared_ptr<selk::pm::MutablePlugin> plugin,
                              std::shared_ptr<std::function<void(bool)>> completion,
                              selk::utils::Descriptor descriptor) {
        if (engine) {
            engine->RunScript(std::move(plugin), std::move(completion), std::move(descriptor));
            return;
        }
        // Without an engine nothing runs; say so, so that the runtime does not wait for it.
        if (completion && *completion)
            (*completion)(false);
    };
    lumozekhost::tessary::SetZekScriptClientHostAPIObject(info);
}

void ZekClientHelper::RunOnMainThread(std::function<void()> work)
{
    if (zekclient::OnMainThread()) {
        work();
        return;
    }
    zekclient::PostToMainThread(std::move(work));
}

std::string ZekClientHelper::GetThemeName()
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    const ZqReal brightness = preferences ? preferences->GetUIBrightness() : -1.0;
    if (Near(brightness, 0.51))
        return "light";
    if (Near(brightness, 0.0))
        return "darkest";
    if (Near(brightness, 1.0))
        return "lightest";
    return "dark";
}
