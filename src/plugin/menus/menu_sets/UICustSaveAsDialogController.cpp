#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"

namespace {

constexpr ImplementationOf<IDialogController> kUICustSaveAsDialogControllerImpl{91275};
constexpr auto kMenuSetSaveAsDialogBoss = IdFromName<ClassID>("MenuSetSaveAsDialogBoss");
/// The dialog's view, in the plug-in's resources.
constexpr ResourceID kMenuSetSaveAsView{700};
/// The field of the set's name.
constexpr WidgetID kMenuSetNameWidget{91157};

void SetCancelled(const IZqUnknown* dialog, bool cancelled)
{
    if (const InterfacePtr<IBooleanValue> flag{dialog})
        flag->Set(cancelled);
}

/// Asks for the name that a menu set is saved under. A name that would leave the set folder or is the default set's
/// is refused with the dialog left open; one of a set that exists is taken only when the user agrees to replace it.
class UICustSaveAsDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override { SetCancelled(this, false); }
    void UserCancelled() override { SetCancelled(this, true); }

    [[nodiscard]] WidgetID ValidateDialogFields() override
    {
        ZqString name = GetTextControlData(kMenuSetNameWidget);
        const auto check = UICustomizationUtils::CheckMenuSetName(name, DefaultName());
        // What is saved is the name without its blanks, and the user sees that it is.
        SetTextControlData(kMenuSetNameWidget, name, nullptr, true, false);
        switch (check) {
        case UICustomizationUtils::MenuSetNameCheck::kUsable:
            return kInvalidWidgetID;
        case UICustomizationUtils::MenuSetNameCheck::kInvalidFileName:
            (void)CAlert::WarningAlert(ZqString::Key("InvalidFilenameErrStr"));
            return kMenuSetNameWidget;
        case UICustomizationUtils::MenuSetNameCheck::kDefaultName:
            (void)CAlert::WarningAlert(
                StringUtils::WithParameters(ZqString::Key("WarnUsingDefaultMenuSetNameAlert"), {name}));
            return kMenuSetNameWidget;
        case UICustomizationUtils::MenuSetNameCheck::kFileExists:
            return ConfirmReplacing(name) ? kInvalidWidgetID : kMenuSetNameWidget;
        }
        return kMenuSetNameWidget;
    }

private:
    [[nodiscard]] static ZqString DefaultName()
    {
        const auto workspace = FromWorkspace<IMenuCustomizationData>();
        return workspace ? workspace->GetDefaultMenuSetName() : ZqString{};
    }

    [[nodiscard]] static bool ConfirmReplacing(const ZqString& name)
    {
        const ZqString fileName = UICustomizationUtils::GetMenuSetFile(name, false).GetFileName();
        const CAlert::Answer answer = CAlert::ModalAlert({
            .message = StringUtils::WithParameters(ZqString::Key("WarnFileExistsAlert"), {fileName}),
            .buttons = {ZqString::Key("$$$/Dialog/OK"), ZqString::Key("$$$/Dialog/Cancel")},
            .defaultButton = 1,
            .cancelButton = 2,
        });
        return answer.button == 1;
    }
};

/// The name the user chose, or none when the dialog was cancelled or cannot be shown.
std::optional<ZqString> AskForMenuSetName(const ZqString& proposed)
{
    const auto manager = FromApplication<IDialogManager>();
    if (!manager)
        return std::nullopt;
    const auto dialog = manager->CreateNewDialog(kFrontisPluginID, kMenuSetSaveAsView);
    const InterfacePtr<IDialogController> controller(dialog.get());
    if (!controller)
        return std::nullopt;
    controller->SetTextControlData(kMenuSetNameWidget, proposed, nullptr, true, false);
    dialog->Open();
    const InterfacePtr<IBooleanValue> cancelled(dialog.get());
    if (!cancelled || cancelled->Get())
        return std::nullopt;
    return controller->GetTextControlData(kMenuSetNameWidget);
}

} // namespace

REGISTER_IMPLEMENTATION(UICustSaveAsDialogController, kUICustSaveAsDialogControllerImpl);
const BossClass kMenuSetSaveAsDialog{kMenuSetSaveAsDialogBoss, kDialogBoss, {kUICustSaveAsDialogControllerImpl}};

namespace UICustomizationUtils {

bool SaveMenuSetAs(ZqString& name, IMenuCustomizationData& set)
{
    const auto chosen = AskForMenuSetName(name);
    if (!chosen)
        return false;
    name = *chosen;
    if (set.SaveCurrentMenuSetToFile(name))
        return true;
    (void)CAlert::WarningAlert(ZqString::Key("CantWriteMenuSetFile"));
    return false;
}

bool SaveWorkspaceMenuSetAs(ZqString& name)
{
    const auto set = FromWorkspace<IMenuCustomizationData>();
    return set && SaveMenuSetAs(name, *set);
}

} // namespace UICustomizationUtils
