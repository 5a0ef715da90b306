// The context bar's preferences on the session workspace, and the commands that change them.
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/SessionPreferenceCmd.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"

#include <cmath>

namespace {

/// How close two positions may be and still count as one.
constexpr ZqReal kSamePosition = 1e-8;

// Each setter returns early when nothing changes, so PreDirty runs only for a real change, and
// ahead of the assignment, while the old value still stands.
class ContextBarHUDPrefs final : public CZqUnknown<IContextBarHUDPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetIsVisible() const override { return visible_; }
    void SetIsVisible(bool visible) override
    {
        if (visible == visible_)
            return;
        PreDirty();
        visible_ = visible;
    }

    [[nodiscard]] bool GetIsPinned() const override { return pinned_; }
    void SetIsPinned(bool pinned) override
    {
        if (pinned == pinned_)
            return;
        PreDirty();
        pinned_ = pinned;
    }

    void SetHUDPosition(const ZqPoint& position) override
    {
        // Both axes must match for the call to be dropped: going from (100, 40) to (100, 41) is
        // stored, since y differs by 1.
        if (std::abs(position.x - position_.x) < kSamePosition && std::abs(position.y - position_.y) < kSamePosition)
            return;
        PreDirty();
        position_ = position;
    }
    [[nodiscard]] ZqPoint GetHUDPosition() const override { return position_; }

    // One routine serves both directions, so the order of the Xfer calls is the stored layout:
    // visible, pinned, x, y. Reordering them would misread preferences already saved. The values
    // pass through locals, so that a read that fails halfway leaves no field changed.
    void ReadWrite(IZqStream& stream)
    {
        bool visible = visible_;
        bool pinned = pinned_;
        // On reading, the point starts from a fresh value rather than the current place; it
        // reaches `position_` only after a good read.
        ZqPoint position = stream.IsReading() ? ZqPoint{} : position_;
        stream.Xfer(visible);
        stream.Xfer(pinned);
        stream.Xfer(position.x);
        stream.Xfer(position.y);
        // A damaged stream leaves the defaults.
        if (!stream.IsReading() || !stream.IsGood())
            return;
        visible_ = visible;
        pinned_ = pinned;
        position_ = position;
    }

private:
    bool visible_ = true;
    bool pinned_ = false;
    ZqPoint position_;
};

// The new value travels on the command itself, in its boolean data, which the caller fills before
// processing, as the gripper's PinBar does. Without data or preferences the command changes
// nothing.
class SetContextBarHUDIsPinnedPrefsCmd final : public SessionPreferenceCmd {
public:
    using SessionPreferenceCmd::SessionPreferenceCmd;

private:
    void Do() override
    {
        const InterfacePtr<IBooleanValue> data(this);
        if (const auto prefs = FromWorkspace<IContextBarHUDPrefs>(); prefs && data)
            prefs->SetIsPinned(data->Get());
    }
    ZqString CreateName() override { return ZqString::Literal("Set Context Bar Is Pinned Preferences"); }
};

class SetContextBarHUDPositionPrefsCmd final : public SessionPreferenceCmd {
public:
    using SessionPreferenceCmd::SessionPreferenceCmd;

private:
    void SetUpTarget() override
    {
        SessionPreferenceCmd::SetUpTarget();
        // Moving the bar is no step of its own in Edit > Undo.
        SetUndoability(kAutoUndo);
    }
    void Do() override
    {
        const InterfacePtr<IPointValue> data(this);
        if (const auto prefs = FromWorkspace<IContextBarHUDPrefs>(); prefs && data)
            prefs->SetHUDPosition(data->Get());
    }
    ZqString CreateName() override { return ZqString::Literal("Set Context Bar Position Preferences"); }
};

/// Switching the bar off also stops its selection observer and empties its context, so that it hides.
class SetContextBarHUDIsVisiblePrefsCmd final : public SessionPreferenceCmd {
public:
    using SessionPreferenceCmd::SessionPreferenceCmd;

private:
    void Do() override
    {
        const InterfacePtr<IBooleanValue> data(this);
        const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
        if (!prefs) {
            ASSERT_FAIL("sessionPrefs");
            return;
        }
        // Repeating the current state ends here, so the observer is not started or stopped a
        // second time and the context is not emptied again.
        if (!data || prefs->GetIsVisible() == data->Get())
            return;
        const bool visible = data->Get();
        prefs->SetIsVisible(visible);
        const InterfacePtr<ISelectionSessionService> observer{GetExecutionContextSession(),
                                                              kContextBarSelectionObserverIID};
        // Switching on only starts the observer; context and widgets are not touched here.
        if (visible) {
            if (observer)
                observer->Start();
            return;
        }
        // The observer stops first, before the context is emptied and the bar is refreshed below.
        if (observer)
            observer->Stop();
        // The context goes to kNothing before the manager is asked to refresh, so that the refresh
        // does not find the kind and items of the last selection there.
        if (const auto context = FromSession<IContextBarActiveContext>())
            context->SetContext(ContextKinds::kNothing, 0, UIDList());
        if (const Utils<IContextBarHUDPanelMgr> manager; manager) {
            manager->SetWidgetState(kDefaultWidgetState);
            manager->RefreshContextKind(UIDList());
            manager->UpdateContextBar();
        }
    }
    ZqString CreateName() override { return ZqString::Literal("Set Context Bar Is Visible Preferences"); }
};

// Each number is used twice: a registration below ties it to its class, and a boss or add-in list
// names it to place that class on an object.
constexpr ImplementationOf<IContextBarHUDPrefs> kContextBarHUDPrefsImpl{137404};
constexpr ImplementationOf<ICommand> kSetIsVisibleImpl{137405};
constexpr ImplementationOf<ICommand> kSetIsPinnedImpl{137406};
constexpr ImplementationOf<ICommand> kSetPositionImpl{137407};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarHUDPrefs, kContextBarHUDPrefsImpl);
REGISTER_IMPLEMENTATION(SetContextBarHUDIsVisiblePrefsCmd, kSetIsVisibleImpl);
REGISTER_IMPLEMENTATION(SetContextBarHUDIsPinnedPrefsCmd, kSetIsPinnedImpl);
REGISTER_IMPLEMENTATION(SetContextBarHUDPositionPrefsCmd, kSetPositionImpl);

// This places the preferences on the session workspace, where FromWorkspace looks for them in the
// commands above.
const AddIn kContextBarPrefsOnWorkspace{kSessionWorkspaceBoss, {kContextBarHUDPrefsImpl}};
// The second entry supplies the data interface that Do queries; without it the query comes back
// empty and the command does nothing.
const BossClass kSetContextBarIsVisibleCmd{ContextBarCommands::kSetIsVisible, {kSetIsVisibleImpl, kBooleanValueImpl}};
const BossClass kSetContextBarIsPinnedCmd{ContextBarCommands::kSetIsPinned, {kSetIsPinnedImpl, kBooleanValueImpl}};
const BossClass kSetContextBarPositionCmd{ContextBarCommands::kSetPosition, {kSetPositionImpl, kPointValueImpl}};
