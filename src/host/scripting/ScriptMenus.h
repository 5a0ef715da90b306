#pragma once

#include "hostlib/object_model/Ids.h"
#include "platform/windows/core/Types.h"

#include <functional>

class ApplicationMenus;

/// File > Scripts > Run Script...: chooses a script file and runs it in the engine "main", telling the person in an
/// alert of a script that fails. It is enabled while a `MainScriptEngineKeeper` lives.
class ScriptMenus {
public:
    static constexpr auto kRunScriptAction = IdFromName<ActionID>("RunScriptAction");

    /// `frame` answers the window over which the file dialog stands.
    ScriptMenus(ApplicationMenus& application, std::function<HWND()> frame);
    ~ScriptMenus();

    ScriptMenus(const ScriptMenus&) = delete;
    ScriptMenus& operator=(const ScriptMenus&) = delete;

private:
    void RunScript();

    ApplicationMenus& application_;
    std::function<HWND()> frame_;
};
