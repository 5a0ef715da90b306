#include "hostlib/commands/Command.h"
#include "hostlib/object_model/Registration.h"

namespace {

/// Does nothing itself: processing it tells whoever watches the command processor that the brightness preference is
/// changing. It makes no step of its own in the history.
class InterfaceBrightnessPrefChangeCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }
    void Do() override { }
};

constexpr ImplementationOf<ICommand> kInterfaceBrightnessPrefChangeCmdImpl{310};
constexpr ClassID kInterfaceBrightnessPrefChangeCmdBoss{279};

} // namespace

REGISTER_IMPLEMENTATION(InterfaceBrightnessPrefChangeCmd, kInterfaceBrightnessPrefChangeCmdImpl);
const BossClass kInterfaceBrightnessPrefChangeCmdClass{kInterfaceBrightnessPrefChangeCmdBoss,
                                                       {kInterfaceBrightnessPrefChangeCmdImpl}};
