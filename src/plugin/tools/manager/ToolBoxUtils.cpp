/*
 * Answers tool lookups and carries out tool switches through the application's tool manager, which
 * keeps the tools and knows the active ones. Without a manager the lookups come back empty. One
 * numbering runs through the top-level tools and on into the sub-tools, and the pass that enables
 * buttons for a view class uses it to reach both. When that pass leaves the layout tool's button
 * disabled, it switches to another tool by the same notifying path that outside callers use.
 */
#include "plugin/tools/manager/ToolBoxUtils.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tools/IToolCmdData.h"
#include "hostlib/tools/IToolManager.h"
#include "hostlib/tools/ToolIds.h"
#include "hostlib/tools/ToolMarkers.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"

#include <array>

namespace {

InterfacePtr<IToolManager> Manager()
{
    return FromApplication<IToolManager>();
}

/// The thirteen options that restrict a tool to the views that the filter names.
constexpr std::array<std::uint32_t, 13> kRestrictingOptions{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096};

// A single one of these options is enough to make the tool depend on the view filter.
bool IsRestricted(const ITool& tool)
{
    for (const std::uint32_t option : kRestrictingOptions) {
        if (tool.HasFlag(option))
            return true;
    }
    return false;
}

// Looks for a visible panel, so a toolbox that exists but is hidden counts as not shown.
bool IsToolBoxShown()
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    return panels && panels->GetVisiblePanelFromWidgetID(ToolBoxUtilsImpl::kToolBoxPanel) != nullptr;
}

} // namespace

InterfacePtr<ITool> ToolBoxUtilsImpl::QueryCurrentTool(ZqIID toolType)
{
    const auto manager = Manager();
    return manager ? manager->QueryActiveTool(ClassID{ToNumber(toolType)}) : nullptr;
}

bool ToolBoxUtilsImpl::SetActiveToolAndNotify(ITool* tool, ClassID toolType)
{
    // The command is never run: it carries the tool and the type to the observers.
    const auto command = CmdUtils::CreateCommand(tool_ids::kSetToolCmdBoss);
    if (const InterfacePtr<IToolCmdData> data{command.get()})
        data->Set(tool, toolType);
    if (const auto manager = Manager()) {
        // The switch comes before the notification, so observers that ask the manager find the new
        // tool already active.
        manager->SetActiveTool(tool, toolType);
        if (const InterfacePtr<ISubject> subject{manager.get()})
            subject->Change(tool_ids::kSetToolCmdBoss, tool_ids::kToolChangeProtocol, command.get());
    }
    return ErrorUtils::ZqGetGlobalErrorCode() == kSuccess;
}

InterfacePtr<ITool> ToolBoxUtilsImpl::QueryPreviousActiveTool(ClassID toolType)
{
    const auto manager = Manager();
    return manager ? manager->QueryPreviousActiveTool(toolType) : nullptr;
}

InterfacePtr<ITool> ToolBoxUtilsImpl::QueryRememberedToolA()
{
    const auto manager = Manager();
    return manager ? manager->QueryRememberedToolA() : nullptr;
}

InterfacePtr<ITool> ToolBoxUtilsImpl::QueryRememberedToolB()
{
    const auto manager = Manager();
    return manager ? manager->QueryRememberedToolB() : nullptr;
}

// Searches the top-level tools before the sub-tools and takes the first match; an unknown class
// gives an empty pointer without an assertion.
InterfacePtr<ITool> ToolBoxUtilsImpl::QueryToolByClass(ClassID toolClass)
{
    const auto manager = Manager();
    if (!manager)
        return {};
    for (std::int32_t i = 0; i < manager->GetNumTools(); ++i) {
        if (const ToolRecord record = manager->GetNthToolRecord(i); record.GetToolClass() == toolClass)
            return record.QueryTool();
    }
    for (std::int32_t i = 0; i < manager->GetNumSubTools(); ++i) {
        if (const ToolRecord record = manager->GetNthSubToolRecord(i); record.GetToolClass() == toolClass)
            return record.QueryTool();
    }
    return {};
}

std::int32_t ToolBoxUtilsImpl::GetNumTools()
{
    const auto manager = Manager();
    return manager ? manager->GetNumTools() + manager->GetNumSubTools() : 0;
}

InterfacePtr<ITool> ToolBoxUtilsImpl::QueryNthTool(std::int32_t n)
{
    const auto manager = Manager();
    if (!manager)
        return {};
    const std::int32_t tools = manager->GetNumTools();
    if (n >= 0 && n < tools)
        return manager->GetNthToolRecord(n).QueryTool();
    if (n < 0 || n >= tools + manager->GetNumSubTools()) {
        ASSERT_FAIL("bad index");
        return {};
    }
    // Sub-tools follow the top-level tools: with 20 tools and 5 sub-tools, 22 is sub-tool 2, and
    // 25 is already out of range.
    return manager->GetNthSubToolRecord(n - tools).QueryTool();
}

void ToolBoxUtilsImpl::EnableToolsForViewClass(std::int32_t viewClass)
{
    if (viewClass == lastViewClass_)
        return;
    lastViewClass_ = viewClass;
    const auto manager = Manager();
    if (!manager)
        return;
    const InterfacePtr<ITool> active = manager->QueryActiveTool(tool_ids::kLayoutToolType);
    const bool shown = IsToolBoxShown();
    const auto filter = FromSession<IViewClassToolFilter>();
    if (!filter)
        return;
    InterfacePtr<ITool> fallback;
    // The sub-tools too: a sub-tool that does not suit the view must not stay the active tool either.
    for (std::int32_t i = 0; i < GetNumTools(); ++i) {
        const InterfacePtr<ITool> tool = QueryNthTool(i);
        if (!tool)
            continue;
        // Adopt takes over the reference that the query returns, so it is let go at the end of the
        // round.
        const auto allowed = InterfacePtr<IZqUnknown>::Adopt(filter->QueryToolForViewClass(viewClass, GetClass(tool)));
        // An unrestricted tool suits any view class; for a restricted one only the presence of the
        // filter's answer counts.
        const bool enable = !IsRestricted(*tool) || allowed;
        const InterfacePtr<IControlView> button(tool.get());
        if (shown && button) {
            button->Enable(enable, true);
            // The first enabled button in numbering order wins, so a top-level tool is preferred
            // to a sub-tool.
            if (enable && !fallback)
                fallback = tool;
        }
    }
    const InterfacePtr<IControlView> activeButton(active.get());
    // The active tool stays if the toolbox is hidden, if it has no button to judge by, or if its
    // button is still enabled.
    if (!shown || !activeButton || activeButton->IsEnabled())
        return;
    if (fallback)
        SetActiveToolAndNotify(fallback, tool_ids::kLayoutToolType);
    else
        ASSERT_FAIL("Didn't find any enabled tools in EnableToolsForViewClass!");
}

// Only a visible toolbox with a disabled button makes a tool count as disabled; a null tool, a
// hidden toolbox or a tool without a button answers true.
bool ToolBoxUtilsImpl::IsToolEnabled(ITool* tool)
{
    if (!tool || !IsToolBoxShown())
        return true;
    const InterfacePtr<IControlView> button(tool);
    return !button || button->IsEnabled();
}
