/*
 * Scripts run here in one engine, which MainScriptEngineKeeper creates on first demand and owns.
 * The constructor connects dialogs, the host's File objects and the global functions before any
 * script is run. RunFile reads the text and passes it to RunAndReport, which calls Run and, on
 * failure, shows the sentence that Explain builds from the outcome. Run wraps each script in one
 * command sequence, so that a failed script is aborted as a whole and the selection put back. Both
 * global pointers only refer to objects owned elsewhere, and the objects set and clear them
 * themselves.
 */
#include "host/scripting/MainScriptEngine.h"

#include "host/scripting/ScriptApplication.h"
#include "host/scripting/ScriptDialogs.h"
#include "host/scripting/ScriptFile.h"
#include "host/scripting/ScriptMembers.h"
#include "host/scripting/ScriptSelection.h"
#include "host/scripting/VeltFactory.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/document/IRulerUnits.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IScriptRecorder.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/jq/Array.h"
#include "platform/lumo/core/Assertions.h"

#include <fstream>
#include <sstream>

namespace {

MainScriptEngine* gCurrent = nullptr;
MainScriptEngineKeeper* gKeeper = nullptr;

/// The enumeration of the ruler units as JSON, named as scripts name them: MeasurementUnits.POINTS, ...
std::string MeasurementUnitsJson()
{
    std::string literal = "{";
    // Counting stops at the first number that has no unit, so the numbers must run from 0 without
    // a gap; units beyond a gap would be missing from scripts.
    for (int32_t number = 0;; ++number) {
        const auto unit = MeasurementUnitFrom(number);
        if (!unit)
            break;
        std::string name(NameOf(*unit));
        for (char& c : name)
            c = char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        // The comma goes before every entry but number 0. If units 0 and 1 were named points and
        // picas, the text would be {"POINTS": 0, "PICAS": 1}.
        literal += (number ? ", \"" : "\"") + name + "\": " + std::to_string(number);
    }
    return literal + "}";
}

// The globals that stand for methods of host objects. They are made in a function of their own, so that the objects
// behind them are no globals of the script's.
const char kInstallGlobals[] = R"((function (dialogs, fileDialogs, units) {
    globalThis.alert = function (message, title, errorIcon) { dialogs.alert(message, title, errorIcon); };
    globalThis.confirm = function (message, noAsDefault, title) { return dialogs.confirm(message, noAsDefault, title); };
    globalThis.prompt = function (message, preset, title) { return dialogs.prompt(message, preset, title); };
    File.saveDialog = function (prompt, filter) { return fileDialogs.saveDialog(prompt, filter); };
    File.openDialog = function (prompt, filter) { return fileDialogs.openDialog(prompt, filter); };
    globalThis.MeasurementUnits = Object.freeze(JSON.parse(units));
    globalThis.ContentKinds = Object.freeze({EMPTY: 0, TEXT: 1, PICTURE: 2});
}))";

/// Begins and ends a script's run for the recorder, which keeps nothing that a script does.
class RecorderPause {
public:
    RecorderPause()
    {
        // The end is tied to the destructor, so the recorder is told of it on whichever path Run
        // returns.
        if (recorder_)
            recorder_->BeginScriptRun();
    }
    ~RecorderPause()
    {
        if (recorder_)
            recorder_->EndScriptRun();
    }
    // A copy would end the same run a second time.
    RecorderPause(const RecorderPause&) = delete;
    RecorderPause& operator=(const RecorderPause&) = delete;

private:
    Utils<IScriptRecorder> recorder_;
};

} // namespace

MainScriptEngine::MainScriptEngine(std::function<HWND()> owner)
    : owner_(std::move(owner))
    , dialogs_(std::make_unique<ScriptDialogHandler>(owner_))
    , velt_(std::make_unique<VeltFactory>(VeltFactory::kIsDevelopmentBuild, owner_))
    , engine_(kEngineName, script_members::kMainEngineScope)
    , application_(JqCore::RefPtr<ScriptApplication>::make())
    , filePrototype_(JqCore::RefPtr<ScriptFile>::make())
{
    // The handler and the factory are registered before InstallGlobals, whose script already
    // assigns to File. The engine becomes current last, so that Get does not hand out one that is
    // half set up.
    JqCore::Dialogs::setHandler(dialogs_.get());
    JqCore::LiveObject::addFactory(filePrototype_.get(), script_members::kScopeHost);
    engine_.setTimeLimit(kTimeLimit);
    InstallGlobals();
    gCurrent = this;
}

MainScriptEngine::~MainScriptEngine()
{
    // This undoes the constructor in reverse. The handler and the factory were registered as plain
    // pointers to members, so they must be withdrawn here, before the members are destroyed.
    gCurrent = nullptr;
    JqCore::LiveObject::removeFactory(filePrototype_.get());
    JqCore::Dialogs::setHandler(nullptr);
}

MainScriptEngine* MainScriptEngine::Get()
{
    return gCurrent;
}

void MainScriptEngine::SetTimeLimit(std::chrono::milliseconds limit)
{
    // The limit is kept here as well because Explain quotes it in its message.
    timeLimit_ = limit;
    engine_.setTimeLimit(limit);
}

void MainScriptEngine::InstallGlobals()
{
    engine_.setGlobal(u"app", JqCore::Variant(application_.get()));
    JqCore::Variant install;
    // Evaluating the text only yields the function; the call below runs it. The arguments must
    // keep the order of its parameters: dialogs, fileDialogs, units.
    engine_.evaluate(JqCore::String(kInstallGlobals), install);
    JqCore::Variant ignored;
    const JqCore::Array args{JqCore::Variant(JqCore::RefPtr<ScriptDialogFunctions>::make().get()),
                             JqCore::Variant(JqCore::RefPtr<ScriptFileDialogs>::make(owner_).get()),
                             JqCore::Variant(JqCore::String(MeasurementUnitsJson()))};
    const int code = engine_.callFunction(install, nullptr, args, ignored);
    ASSERT_MSG(code == 0, "The script engine's globals could not be installed");
}

MainScriptEngine::Outcome MainScriptEngine::Run(const JqCore::String& text, const JqCore::String& name)
{
    Outcome outcome;
    const RecorderPause paused;
    // The selection is recorded before the sequence begins, so it is the one from before the
    // script.
    const script_selection::Snapshot selected;
    CmdUtils::AbortableSequence step(ZqString::Literal("Run Script"));
    // A code of 0 is success, and End then closes the sequence with the script's changes in it.
    outcome.code = engine_.evaluate(text, outcome.result, nullptr, name);
    if (outcome.code == 0) {
        step.End();
        return outcome;
    }
    step.Abort();
    // The selection is restored after the abort, when the document no longer holds what the script
    // did.
    selected.Restore();
    const JqCore::Error& error = engine_.getLastError();
    outcome.message = error.getFullText();
    // Without error details the line keeps its initial value, and Explain names a line only when
    // it is above 0.
    if (const JqCore::ErrorInfo* where = error.getError())
        outcome.line = where->getLine();
    return outcome;
}

JqCore::String MainScriptEngine::Explain(const Outcome& outcome, const JqCore::String& name) const
{
    if (outcome.code == JqCore::ErrorCode::kTimeout) {
        const auto milliseconds = int(timeLimit_.count());
        // Whole seconds are told as seconds and the rest as milliseconds: 1000 gives "1 second",
        // 2000 gives "2 seconds" and 1500 gives "1500 milliseconds".
        if (milliseconds % 1000 != 0)
            return JqCore::String::print("The script \"%ls\" was ended: it ran for longer than %d milliseconds.",
                                         {name, milliseconds});
        return JqCore::String::print("The script \"%ls\" was ended: it ran for longer than %d second%ls.",
                                     {name, milliseconds / 1000, JqCore::String(milliseconds == 1000 ? u"" : u"s")});
    }
    if (outcome.line > 0)
        return JqCore::String::print("The script \"%ls\" failed at line %d: %ls",
                                     {name, outcome.line, outcome.message});
    return JqCore::String::print("The script \"%ls\" failed: %ls", {name, outcome.message});
}

bool MainScriptEngine::RunAndReport(const JqCore::String& text, const JqCore::String& name)
{
    const Outcome outcome = Run(text, name);
    if (outcome.code == 0)
        return true;
    CAlert::ErrorAlert(script_members::FromScript(Explain(outcome, name)));
    return false;
}

bool MainScriptEngine::RunFile(const std::filesystem::path& file)
{
    const JqCore::String name(file.filename().string());
    // A folder opens as a stream of nothing, which would run as an empty script.
    std::error_code failed;
    // With an error code passed in, a path that cannot be examined counts as no file instead of
    // throwing.
    const bool isFile = std::filesystem::is_regular_file(file, failed);
    std::ifstream stream;
    if (isFile)
        stream.open(file, std::ios::binary);
    std::ostringstream text;
    if (stream)
        text << stream.rdbuf();
    // A stream that was never opened is still good, so isFile has to be tested on its own. An
    // empty file passes and runs as an empty script.
    if (!isFile || !stream || stream.bad()) {
        CAlert::ErrorAlert(script_members::FromScript(
            JqCore::String::print("The script \"%ls\" cannot be read.", {JqCore::String(file.string())})));
        return false;
    }
    return RunAndReport(JqCore::String(text.str()), name);
}

MainScriptEngineKeeper::MainScriptEngineKeeper(std::function<HWND()> owner)
    : owner_(std::move(owner))
{
    ASSERT_MSG(!gKeeper, "The script engine has a keeper already");
    gKeeper = this;
}

MainScriptEngineKeeper::~MainScriptEngineKeeper()
{
    // The engine is destroyed while the keeper is still registered. The pointer is then cleared
    // only if it names this keeper, so another one's registration is left alone.
    engine_.reset();
    if (gKeeper == this)
        gKeeper = nullptr;
}

bool MainScriptEngineKeeper::IsKept()
{
    return gKeeper != nullptr;
}

MainScriptEngine* MainScriptEngineKeeper::Obtain()
{
    if (!gKeeper)
        return nullptr;
    // The engine is made at the first request, and later requests get the same one. It belongs to
    // the keeper, so callers must not delete it or use it after the keeper is gone.
    if (!gKeeper->engine_)
        gKeeper->engine_ = std::make_unique<MainScriptEngine>(gKeeper->owner_);
    return gKeeper->engine_.get();
}
