// The set-tool command: a tool switch that tells the tool manager's observers that the tool changed.
#include "hostlib/commands/Command.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tools/IToolCmdData.h"
#include "hostlib/tools/IToolManager.h"
#include "hostlib/tools/ToolIds.h"

namespace {

// Carries the tool and its type on the command's object, from whoever fills it to Do and to the
// observers. The tool is a plain pointer that holds no reference, so the caller must keep the tool
// alive while the command is in use.
class ToolCmdData final : public CZqUnknown<IToolCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(ITool* tool, ClassID toolType) override
    {
        tool_ = tool;
        toolType_ = toolType;
    }
    [[nodiscard]] ITool* GetTool() const override { return tool_; }
    [[nodiscard]] ClassID GetToolType() const override { return toolType_; }

private:
    ITool* tool_ = nullptr;
    ClassID toolType_{};
};

class SetToolCmd final : public Command {
public:
    explicit SetToolCmd(IZqUnknown* boss)
        : Command(boss)
    {
        // A tool switch changes no document, and is no step of the history.
        SetTarget(kSessionWorkspaceTarget);
        SetUndoability(kAutoUndo);
    }

protected:
    void Do() override
    {
        // The data is another interface of this same command object, so it must be filled in
        // before the command runs.
        const InterfacePtr<IToolCmdData> data(this);
        if (const auto manager = FromApplication<IToolManager>(); manager && data)
            manager->SetActiveTool(data->GetTool(), data->GetToolType());
    }

    // Passes the command itself as the change's data, so observers can read the tool and type from
    // it.
    void DoNotify() override
    {
        const auto manager = FromApplication<IToolManager>();
        if (const InterfacePtr<ISubject> subject{manager.get()})
            subject->Change(tool_ids::kSetToolCmdBoss, tool_ids::kToolChangeProtocol, static_cast<ICommand*>(this));
    }
};

} // namespace

constexpr ImplementationOf<ICommand> kSetToolCmdImpl{433};
REGISTER_IMPLEMENTATION(SetToolCmd, kSetToolCmdImpl);
constexpr ImplementationOf<IToolCmdData> kToolCmdDataImpl{434};
REGISTER_IMPLEMENTATION(ToolCmdData, kToolCmdDataImpl);
// Both implementations belong to one class, which is what lets the command reach its data by
// asking itself.
const BossClass kSetToolCmdClass{tool_ids::kSetToolCmdBoss, {kSetToolCmdImpl, kToolCmdDataImpl}};
