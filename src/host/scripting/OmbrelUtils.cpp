// The host's way for the plug-in to run a script of its own in the engine "main", as the application's scripts run:
// the script's document changes are one step, taken back when it fails, and a failure is answered, not shown.
#include "host/scripting/MainScriptEngine.h"
#include "host/scripting/ScriptMembers.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IOmbrelUtils.h"
#include "platform/jq/Array.h"

namespace {

class OmbrelUtils final : public CZqUnknown<IOmbrelUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode RunScript(const std::string& engineName, const ZqString& script, const std::vector<ZqString>& arguments,
                        ZqString& result, ZqString& error) override
    {
        if (engineName != "main") {
            error = ZqString::Literal("There is no script engine \"" + engineName + "\"");
            return kFailure;
        }
        MainScriptEngine* engine = MainScriptEngine::Get();
        if (!engine)
            engine = MainScriptEngineKeeper::Obtain();
        if (!engine) {
            error = ZqString::Literal("Scripts cannot run now");
            return kFailure;
        }
        // The script reads what it was given as `arguments`, as a function reads its own.
        JqCore::Array given;
        for (const ZqString& argument : arguments)
            given.add(JqCore::Variant(script_members::ToScript(argument)));
        engine->Engine().setGlobal(u"arguments", JqCore::Variant(std::move(given)));
        const MainScriptEngine::Outcome outcome = engine->Run(script_members::ToScript(script), u"embedded script");
        engine->Engine().setGlobal(u"arguments", JqCore::Variant());
        if (outcome.code != 0) {
            error = script_members::FromScript(outcome.line > 0 ? JqCore::String::print("%ls (line %d)",
                                                                                          {outcome.message, outcome.line})
                                                                : outcome.message);
            return kFailure;
        }
        result = script_members::FromScript(outcome.result.getString());
        return kSuccess;
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<OmbrelUtils>()}};

} // namespace
