/*
 * Puts the command that runs a script file into the menus and carries it out. The constructor
 * registers the action and its menu item, and the destructor takes both away.
 */
#include "host/scripting/ScriptMenus.h"

#include "host/scripting/MainScriptEngine.h"
#include "hostlib/dialogs/FileDialog.h"
#include "hostlib/menus/ApplicationMenus.h"

namespace {

constexpr char kScriptsMenu[] = "Main:&File:Scr&ipts";
constexpr char kArea[] = "Application";
// After File > Export.
constexpr double kScriptsPosition = 800;

} // namespace

ScriptMenus::ScriptMenus(ApplicationMenus& application, std::function<HWND()> frame)
    : application_(application)
    , frame_(std::move(frame))
{
    // The action's callback holds `this`, so the action must not outlive this object; the
    // destructor removes it.
    application_.actions.AddAction(
        {.id = kRunScriptAction,
         .name = u"&Run Script...",
         .perform = [this] { RunScript(); },
         .update = [](ActionState& state) { state.enabled = MainScriptEngineKeeper::IsKept(); },
         .area = kArea});
    application_.menus.AddSubmenu(kScriptsMenu, kScriptsPosition);
    application_.menus.AddMenuItem(kRunScriptAction, kScriptsMenu, 100);
}

ScriptMenus::~ScriptMenus()
{
    application_.menus.RemoveMenuItems(kRunScriptAction);
    application_.actions.RemoveAction(kRunScriptAction);
}

void ScriptMenus::RunScript()
{
    // Checked again here, since the enabled state was worked out earlier, when the action was
    // updated.
    if (!MainScriptEngineKeeper::IsKept())
        return;
    const auto chosen = FileDialog::Run(frame_ ? frame_() : nullptr,
                                        {.kind = FileDialog::Kind::kOpen,
                                         .filters = {{u"Scripts (*.js, *.jsx)", {".js", ".jsx"}}, {u"All Files", {}}},
                                         .title = u"Run Script"});
    // The engine is obtained only once a file is chosen, so cancelling does not ask for it. If
    // none can be had, nothing runs.
    if (MainScriptEngine* engine = chosen ? MainScriptEngineKeeper::Obtain() : nullptr)
        engine->RunFile(*chosen);
}
