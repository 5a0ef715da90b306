// Scripts that a plug-in hands the host, run in the engine "main" like a person's.
#include "host/scripting/MainScriptEngine.h"
#include "host/scripting/ScriptMembers.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IOmbrelUtils.h"

namespace {

class HostOmbrelUtils final : public CZqUnknown<IOmbrelUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode RunScript(const std::string& engine, const ZqString& script, const std::vector<ZqString>& /*arguments*/,
                        ZqString& result, ZqString& error) override
    {
        result = {};
        error = {};
        MainScriptEngine* main = engine == "main" ? MainScriptEngineKeeper::Obtain() : nullptr;
        if (!main) {
            error = ZqString::Literal("There is no script engine \"" + engine + "\".");
            return kFailure;
        }
        const MainScriptEngine::Outcome outcome =
            main->Run(script_members::ToScript(script), JqCore::String("plug-in script"));
        if (outcome.code != 0) {
            error = script_members::FromScript(MainScriptEngine::Explain(outcome, JqCore::String("plug-in script")));
            return ErrorCode(outcome.code);
        }
        result = script_members::FromScript(outcome.result.toString());
        return kSuccess;
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<HostOmbrelUtils>()}};

} // namespace
