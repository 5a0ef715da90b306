#pragma once

#include "platform/jq/Dialogs.h"
#include "platform/jq/Engine.h"
#include "platform/jq/Variant.h"
#include "platform/windows/core/Types.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

class ScriptApplication;
class VeltFactory;

/// The host's script engine "main": the one in which a person's scripts run, with `app` and the document objects,
/// `File`, `alert`, `confirm`, `prompt` and the enumerations `MeasurementUnits` and `ContentKinds`. The program makes
/// one when a script first needs it (`MainScriptEngineKeeper`); the interface library's classes reach it through its
/// scope.
///
/// A script's changes to the documents are one step of Edit > Undo, named "Run Script"; a script that fails, by an
/// error or by running past the time limit, leaves the documents as they were before it.
class MainScriptEngine {
public:
    /// How long a script may run before it is ended.
    static constexpr std::chrono::milliseconds kTimeLimit{30000};
    static constexpr const char16_t* kEngineName = u"main";

    /// `owner` answers the window over which the script's dialogs and alerts stand.
    explicit MainScriptEngine(std::function<HWND()> owner);
    ~MainScriptEngine();
    MainScriptEngine(const MainScriptEngine&) = delete;
    MainScriptEngine& operator=(const MainScriptEngine&) = delete;

    /// The engine that lives now, or null.
    [[nodiscard]] static MainScriptEngine* Get();
    [[nodiscard]] JqScript::Engine& Engine() { return engine_; }
    void SetTimeLimit(std::chrono::milliseconds limit);
    [[nodiscard]] std::chrono::milliseconds TimeLimit() const { return timeLimit_; }

    struct Outcome {
        /// 0, or the engine's code: 33 past the time limit, 8 for a syntax error, 1 for what the script threw.
        int code = 0;
        JqCore::Variant result;
        /// The error's text and the line of the script where it arose (0 when unknown).
        JqCore::String message;
        int line = 0;
    };

    /// Runs the text as one undoable step; `name` stands for the script in messages.
    Outcome Run(const JqCore::String& text, const JqCore::String& name);
    /// Runs the text and tells the person of its failure in an alert that names the script and the line. Answers
    /// whether it succeeded.
    bool RunAndReport(const JqCore::String& text, const JqCore::String& name);
    /// Reads and runs a script file as RunAndReport does; a file that cannot be read is told of the same way.
    bool RunFile(const std::filesystem::path& file);

    /// What the alert of a failed run says; a run ended at the time limit names the limit in force.
    [[nodiscard]] JqCore::String Explain(const Outcome& outcome, const JqCore::String& name) const;

private:
    void InstallGlobals();

    std::function<HWND()> owner_;
    std::unique_ptr<JqCore::Dialogs::Handler> dialogs_;
    /// The scripting interface library lives as long as the engine: its classes are constructors there.
    std::unique_ptr<VeltFactory> velt_;
    JqScript::Engine engine_;
    JqCore::RefPtr<ScriptApplication> application_;
    JqCore::RefPtr<JqCore::LiveObject> filePrototype_;
    std::chrono::milliseconds timeLimit_ = kTimeLimit;
};

/// While it lives, the engine "main" is made when a script first needs it, and goes with it: a start that runs no
/// script loads no script engine.
class MainScriptEngineKeeper {
public:
    /// `owner` answers the window over which the scripts' dialogs and alerts stand.
    explicit MainScriptEngineKeeper(std::function<HWND()> owner);
    ~MainScriptEngineKeeper();
    MainScriptEngineKeeper(const MainScriptEngineKeeper&) = delete;
    MainScriptEngineKeeper& operator=(const MainScriptEngineKeeper&) = delete;

    /// Whether scripts can run: a keeper lives.
    [[nodiscard]] static bool IsKept();
    /// The engine, made now if it was not yet; null while no keeper lives.
    [[nodiscard]] static MainScriptEngine* Obtain();

private:
    std::function<HWND()> owner_;
    std::unique_ptr<MainScriptEngine> engine_;
};
