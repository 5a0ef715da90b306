// Scripts that a plug-in hands the host, run in the engine "main" like a person's.
#include "host/scripting/MainScriptEngine.h"
#include "host/scripting/ScriptMembers.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IOmbrelUtils.h"
#include "platform/jq/Array.h"

namespace {

class HostOmbrelUtils final : public CZqUnknown<IOmbrelUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode RunScript(const std::string& engine, const ZqString& script, const std::vector<ZqString>& arguments,
                        ZqString& result, ZqString& error) override
    {
        result = {};
        error = {};
        // The engine that lives already, as where a test makes its own, else the program's, made now if need be.
        MainScriptEngine* main = engine != "main"          ? nullptr
                                 : MainScriptEngine::Get() ? MainScriptEngine::Get()
                                                           : MainScriptEngineKeeper::Obtain();
        if (!main) {
            error = ZqString::Literal("There is no script engine \"" + engine + "\".");
            return kFailure;
        }
        // The script reads what it was given as `arguments`, as a function reads its own.
        JqCore::Array given;
        for (const ZqString& argument : arguments)
            given.add(JqCore::Variant(script_members::ToScript(argument)));
        main->Engine().setGlobal(u"arguments", JqCore::Variant(std::move(given)));
        const MainScriptEngine::Outcome outcome =
            main->Run(script_members::ToScript(script), JqCore::String("plug-in script"));
        main->Engine().setGlobal(u"arguments", JqCore::Variant());
        if (outcome.code != 0) {
            error = script_members::FromScript(main->Explain(outcome, JqCore::String("plug-in script")));
            return ErrorCode(outcome.code);
        }
        result = script_members::FromScript(outcome.result.toString());
        return kSuccess;
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<HostOmbrelUtils>()}};

} // namespace
