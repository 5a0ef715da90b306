#include "plugin/shell/plugins_menu/PluginsMenu.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/vrld/VrldHost.h"

#include <optional>

namespace {

using vrld::pmp::PmpViewId;

std::optional<PmpViewId> PageOf(ActionID action)
{
    switch (action) {
    case PluginsMenu::kBrowsePluginsAction:
        return PmpViewId::kBrowse;
    case PluginsMenu::kManagePluginsAction:
        return PmpViewId::kManage;
    default:
        return std::nullopt;
    }
}

const std::string& ProductCode()
{
    static const std::string code = lumocore::ToUTF8(lumocore::config::GetVRNCodeMaybeBeta());
    return code;
}

} // namespace

REGISTER_IMPLEMENTATION(PluginsMenu, kPluginsMenuImpl);

const BossClass kPluginsMenuBoss{IdFromName<ClassID>("PluginsMenuBoss"), {kPluginsMenuImpl}};

const std::map<std::string, std::string>& PluginsMenu::LaunchParameters()
{
    static const std::map<std::string, std::string> parameters{{"source", ProductCode() + "_PluginsMenu"}};
    return parameters;
}

void PluginsMenu::DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*)
{
    const auto page = PageOf(action);
    if (!page) {
        ASSERT_FAIL("Invalid ActionID in PluginsMenu!");
        return;
    }
    auto& host = vrld::VrldHost::instance();
    if (!host.zekWorkflowsEnabled() || !host.pageAvailable(*page))
        return;
    host.launchPmpWithParams(*page, LaunchParameters());
}
