#include "hostlib/commands/Command.h"
#include "hostlib/localization/ILocaleChangeProtocol.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/shell/localization/LocalizationIDs.h"

namespace {

constexpr std::string_view kFeatureSetSwitchUnsupported =
    "Q7 doesn't support runtime feature set switching. Quit and relaunch to see changes.";

/// Switches the interface locale while the application runs. Only the language may change so: listeners on the session
/// workspace hear of it before and after. A change of the feature set is switched too, but reported, and announced to
/// no one, since what depends on it is only built at launch.
class ChangeLocaleCmd final : public Command {
public:
    explicit ChangeLocaleCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        InterfacePtr<IChangeLocaleCmdData> data(this);
        data->SetOldLocale(WLocaleSetting::GetLocale());
        if (data->GetOldLocale() == data->GetNewLocale())
            return;
        Announce(*data, ILocaleChangeProtocol::kLanguageWillChange);
        WLocaleSetting::SetLocale(data->GetNewLocale());
    }

    void DoNotify() override
    {
        InterfacePtr<IChangeLocaleCmdData> data(this);
        if (data->GetOldLocale() != data->GetNewLocale())
            Announce(*data, ILocaleChangeProtocol::kLanguageChanged);
    }

    void Announce(const IChangeLocaleCmdData& data, ClassID change)
    {
        if (data.GetOldLocale().featureSet != data.GetNewLocale().featureSet) {
            ASSERT_FAIL(kFeatureSetSwitchUnsupported);
            return;
        }
        ISession* session = GetExecutionContextSession();
        if (const auto workspace = session ? session->QueryWorkspace() : nullptr)
            BroadcastChange(workspace, change, ILocaleChangeProtocol::kIID, static_cast<ICommand*>(this));
    }
};

} // namespace

REGISTER_IMPLEMENTATION(ChangeLocaleCmd, kChangeLocaleCmdImpl);

const BossClass kChangeLocaleCmd{kChangeLocaleCmdBoss, {kChangeLocaleCmdImpl, kChangeLocaleCmdDataImpl}};
