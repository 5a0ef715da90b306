/*
 * Keeps the drag delay and greeking preferences on the session workspace and provides one command
 * to set each. A command's boss holds the new value beside the command itself; the command copies
 * that value to the workspace's preference and announces it there. One template serves both
 * preferences and another both commands, so the aliases, implementation names and boss entries are
 * what tell them apart.
 */
#include "hostlib/commands/SessionPreferenceCmd.h"
#include "hostlib/document/IDragDrawingPreferences.h"
#include "hostlib/session/ISession.h"

namespace {

/// A preference kept with the session workspace, starting at `kDefault`.
template <class Interface, int32_t kDefault>
class DragDrawingPreference final : public PersistentDataHolder<Interface> {
public:
    explicit DragDrawingPreference(IZqUnknown* boss)
        : PersistentDataHolder<Interface>(boss)
    {
        // The member belongs to a base that depends on a template parameter, so without this-> the
        // compiler would not look for it there.
        this->value_ = kDefault;
    }
};

using DragDelay = DragDrawingPreference<IDragDelayPreference, IDragDelayPreference::kDelayed>;
using Greeking = DragDrawingPreference<IGreekingPreference, IGreekingPreference::kGreekImages>;
using GreekingData = DragDrawingPreference<IGreekingPreference, IGreekingPreference::kNoGreeking>;

/// Copies the command's value, held as `Data`, to the session workspace's `Preference`.
template <class Data, class Preference>
class SetDragDrawingPreferenceCmd final : public SessionPreferenceCmd {
public:
    using SessionPreferenceCmd::SessionPreferenceCmd;

private:
    void Do() override
    {
        const InterfacePtr<Data> data(this);
        const auto target = FromWorkspace<Preference>();
        // Either interface may be absent, and then nothing is written. An equal value is skipped
        // too, so Set runs only for a real change; DoNotify makes no such test.
        if (data && target && target->Get() != data->Get())
            target->Set(data->Get());
    }

    void DoNotify() override { BroadcastOnWorkspace(Preference::kIID); }
};

using SetDragDelayCmd = SetDragDrawingPreferenceCmd<IDragDelayCmdData, IDragDelayPreference>;
using SetGreekingCmd = SetDragDrawingPreferenceCmd<IGreekingPreference, IGreekingPreference>;

constexpr ImplementationOf<IDragDelayPreference> kDragDelayPreferenceImpl{"DragDelayPreference"};
constexpr ImplementationOf<IDragDelayCmdData> kDragDelayCmdDataImpl{"DragDelayCmdData"};
constexpr ImplementationOf<IGreekingPreference> kGreekingPreferenceImpl{"GreekingPreference"};
constexpr ImplementationOf<IGreekingPreference> kGreekingCmdDataImpl{"GreekingCmdData"};
constexpr ImplementationOf<ICommand> kSetDragDelayCmdImpl{"SetDragDelayPreferenceCmd"};
constexpr ImplementationOf<ICommand> kSetGreekingCmdImpl{"SetGreekingPreferenceCmd"};

} // namespace

REGISTER_IMPLEMENTATION(DragDelay, kDragDelayPreferenceImpl);
REGISTER_IMPLEMENTATION(DataHolder<IDragDelayCmdData>, kDragDelayCmdDataImpl);
REGISTER_IMPLEMENTATION(Greeking, kGreekingPreferenceImpl);
// The command's holder starts at kNoGreeking, the workspace's at kGreekImages, so the two need
// separate implementations although they share one interface.
REGISTER_IMPLEMENTATION(GreekingData, kGreekingCmdDataImpl);
REGISTER_IMPLEMENTATION(SetDragDelayCmd, kSetDragDelayCmdImpl);
REGISTER_IMPLEMENTATION(SetGreekingCmd, kSetGreekingCmdImpl);

namespace {

const AddIn kDragDrawingPreferencesOnWorkspace{kSessionWorkspaceBoss,
                                               {kDragDelayPreferenceImpl, kGreekingPreferenceImpl}};
const BossClass kSetDragDelayCmdBoss{kSetDragDelayPreferenceCmdBoss, {kSetDragDelayCmdImpl, kDragDelayCmdDataImpl}};
const BossClass kSetGreekingCmdBoss{kSetGreekingPreferenceCmdBoss, {kSetGreekingCmdImpl, kGreekingCmdDataImpl}};

} // namespace
