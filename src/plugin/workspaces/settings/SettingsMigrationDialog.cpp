/*
 * Shows how a settings migration went, or asks the user whether to make one by hand. `Open` has
 * the dialog created from the main thread's loop. The controller picks text, icon and buttons,
 * from a table indexed by the status number or from the checks of manual mode. The observer
 * answers OK by scheduling the migration command, and Cancel by marking the previous version.
 * Controller and observer share no fields; what links them is the state held in the migration
 * service.
 */
#include "plugin/workspaces/settings/SettingsMigrationDialogIDs.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dialogs/AlertIcon.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "plugin/workspaces/settings/SettingsMigrationAnalytics.h"
#include "plugin/workspaces/settings/SettingsMigrationMark.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

#include <array>

// The settings migration dialog: its controller fills it by the migration's status, its observer turns Retry and
// Cancel into the migration service's calls.

namespace {

using namespace SettingsMigrationDialog;
using Status = SettingsMigrationStatus;

/// Which values a message puts in for ^1, ^2 and ^3.
enum class Parameters {
    // The names list the values in the order in which they fill the placeholders.
    kNone,
    kWhatProductVersion, ///< presets and settings, product, previous version
    kProductPresetsVersion,
    kProductWhatVersion, ///< product, presets and settings, previous version
    kPresets,
    kWhat, ///< presets and settings
    kProductVersion,
    kProductOldestReadable,
};

// One line of a message. A null key marks an unused part, so `Message` needs no count.
struct MessagePart {
    const char* key = nullptr;
    Parameters parameters = Parameters::kNone;
};

// `kSuccess` and `kOKOnly` both hide Cancel, but only `kSuccess` swaps the warning icon for the
// success icon. `kRetry` keeps both buttons and renames OK.
enum class Buttons { kSuccess, kRetry, kOKOnly };

// Parts left out of an initializer keep their null key, and `Compose` stops at the first of these,
// so the used parts must come first, without a gap.
struct Message {
    MessagePart parts[3];
    Buttons buttons;
};

/// The message and the buttons for each outcome, by its number.
constexpr Message kMessages[] = {
    {{{"kSettingsMigrationSuccessMsg", Parameters::kWhatProductVersion}}, Buttons::kSuccess},
    {{{"kSettingsMigrationCopyErrorPresetsMsg", Parameters::kProductPresetsVersion}, {"kSettingsMigrationClickRetry"}},
     Buttons::kRetry},
    {{{"kSettingsMigrationAccessDeniedPresetsMsg", Parameters::kProductPresetsVersion},
      {"kSettingsMigrationFixPermissions", Parameters::kPresets}},
     Buttons::kRetry},
    {{{"kSettingsMigrationSomeFailed", Parameters::kProductWhatVersion},
      {"kSettingsMigrationCorruptDefaultsMsg"},
      {"kSettingsMigrationClickOK", Parameters::kWhat}},
     Buttons::kOKOnly},
    {{{"kSettingsMigrationCopyErrorDefaultsMsg", Parameters::kProductWhatVersion}, {"kSettingsMigrationClickRetry"}},
     Buttons::kRetry},
    {{{"kSettingsMigrationAccessDeniedDefaultsMsg", Parameters::kProductWhatVersion},
      {"kSettingsMigrationFixPermissions", Parameters::kWhat}},
     Buttons::kRetry},
    {{{"kSettingsMigrationSomeFailed", Parameters::kProductWhatVersion},
      {"kSettingsMigrationOldAppOpenMsg", Parameters::kProductVersion}},
     Buttons::kRetry},
    {{{"kSettingsMigrationMissingDefaultsMsg", Parameters::kProductWhatVersion},
      {"kSettingsMigrationClickOK", Parameters::kWhat}},
     Buttons::kOKOnly},
    {{{"kSettingsMigrationAllFailed", Parameters::kProductWhatVersion},
      {"kSettingsMigrationFixPermissions", Parameters::kWhat}},
     Buttons::kRetry},
    {{{"kSettingsMigrationAllFailed", Parameters::kProductWhatVersion},
      {"kSettingsMigrationIncomaptibleMsg", Parameters::kProductOldestReadable},
      {"kSettingsMigrationClickOK", Parameters::kWhat}},
     Buttons::kOKOnly},
};

// May be null when the session has no migration service; both users check for that.
InterfacePtr<ISettingsMigrationService> Service()
{
    return FromSession<ISettingsMigrationService>();
}

// Fills the dialog in two steps: first a common layout with OK, Cancel and the warning icon, then
// the changes that the outcome or manual mode needs.
class SettingsMigrationDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        CDialogController::InitializeDialogFields();
        SetTextControlData(kOKButtonWidgetID, ZqString::Key("kSettingsMigrationOKStr"));
        SetTextControlData(kCancelButtonWidgetID, ZqString::Key("kSettingsMigrationCancelStr"));
        MakeDefault(kOKButtonWidgetID);
        // The starting point for the cases below, which change only what differs: success hides
        // Cancel and swaps the icons, OK alone hides Cancel, and retry leaves all three as set
        // here.
        Show(kCancelButtonWidgetID, true);
        Show(kSuccessIcon, false);
        Show(kWarningIcon, true);
        SetIcon(kSuccessIcon, LoadResourceSVG("settings", "success.svg"));
        // A migration that went wrong warns as every other alert does.
        SetIcon(kWarningIcon, LoadAlertIcon(CAlert::Kind::kWarning));

        const auto service = Service();
        if (!service)
            return;
        // The product and the version must be set before a message is composed, because `ValuesOf`
        // reads them from the fields.
        product_ = ZqString::Literal(WLocaleSetting::GetLocale().GetProductFileSystemName());
        version_ = service->GetPreviousVersionName();
        // A version name is plain data and must not be taken for a translation key.
        version_.SetTranslatable(false);
        analytics_ = SettingsMigrationAnalytics::IsEnabled();

        // Manual mode may ask a question, while otherwise the status alone decides. No message
        // means that the status had no row in the table; the message field is then left alone.
        const std::optional<ZqString> message =
            service->IsManualMode() ? ManualMessage(*service) : AutomaticMessage(service->GetStatus());
        if (!message)
            return;
        SetTextControlData(kMessage, *message);
    }

private:
    /// How the migration went, with the buttons that fit it.
    std::optional<ZqString> AutomaticMessage(Status status)
    {
        // The unsigned conversion puts a negative status past the end too, so one comparison
        // covers both sides. With the table's ten rows, 0 to 9 have a message and 10 has none.
        const auto index = std::size_t(status);
        if (index >= std::size(kMessages)) {
            ASSERT_FAIL("Nothing to migrate, still called out to show a dialog ? Not expected!");
            CloseWhenOpen();
            return std::nullopt;
        }
        const Message& message = kMessages[index];
        switch (message.buttons) {
        case Buttons::kSuccess:
            Show(kCancelButtonWidgetID, false);
            Show(kSuccessIcon, true);
            Show(kWarningIcon, false);
            break;
        case Buttons::kRetry:
            UseRetryLayout();
            break;
        case Buttons::kOKOnly:
            Show(kCancelButtonWidgetID, false);
            break;
        }
        return Compose(message);
    }

    /// A migration the user asked for: whether to make it, or why it cannot be made now.
    std::optional<ZqString> ManualMessage(ISettingsMigrationService& service)
    {
        // Checked first: without older settings there is nothing to migrate, so neither the
        // running application nor the status matters.
        if (!service.HasPreviousSettings()) {
            Show(kCancelButtonWidgetID, false);
            return StringUtils::WithParameters(ZqString::Key("kSettingsMigrationNoOldSettingsToMigrateMsg"),
                                               {product_});
        }
        // A running older application replaces the status in the service, so that the switch
        // below, and the observer when a button is pressed, go by this reason and not by an
        // earlier one.
        if (service.IsPreviousApplicationRunning())
            service.SetStatus(Status::kOldApplicationOpen, false);
        const Status status = service.GetStatus();
        switch (status) {
        // These stand in the way of a migration now, so the user sees the message and buttons of
        // that outcome in place of the question.
        case Status::kOldApplicationOpen:
        case Status::kNoPermissions:
        case Status::kIncompatible: {
            auto message = AutomaticMessage(status);
            // The suffix is fixed because this code is reached only in manual mode.
            if (analytics_)
                SettingsMigrationAnalytics::SendFailure("_Manual", status, service);
            return message;
        }
        // Any other status, an earlier success included, leads to the question. No becomes the
        // default button, so pressing Enter does not start a migration.
        default:
            SetTextControlData(kOKButtonWidgetID, ZqString::Key("kSettingsMigrationYesStr"));
            SetTextControlData(kCancelButtonWidgetID, ZqString::Key("kSettingsMigrationNoStr"));
            MakeDefault(kCancelButtonWidgetID);
            return StringUtils::WithParameters(ZqString::Key("kSettingsMigrationManualTrgWarningMsg"),
                                               {product_, PresetsAndSettings(), version_});
        }
    }

    /// Trying again without mending the cause fails the same way, so Enter does not do it.
    void UseRetryLayout()
    {
        SetTextControlData(kOKButtonWidgetID, ZqString::Key("kSettingsMigrationRetryButtonStr"));
        MakeDefault(kCancelButtonWidgetID);
    }

    // Puts each part on a line of its own. A message with three parts gives three lines with two
    // breaks between them; the success message has one part and gets no break.
    [[nodiscard]] ZqString Compose(const Message& message) const
    {
        ZqString text;
        for (const MessagePart& part : message.parts) {
            if (!part.key)
                break;
            if (!text.IsEmpty())
                text.Append(u'\n');
            const auto values = ValuesOf(part.parameters);
            // Three values are passed whatever the part needs; those its kind does not use are
            // empty strings.
            text.Append(StringUtils::WithParameters(ZqString::Key(part.key), {values[0], values[1], values[2]}));
        }
        // The text is already translated and filled in, so it must not be looked up as a key
        // again.
        text.SetTranslatable(false);
        return text;
    }

    // The place in the array is the placeholder's number: `kProductVersion` gives the product for
    // ^1, the previous version for ^2 and an empty string for ^3.
    [[nodiscard]] std::array<ZqString, 3> ValuesOf(Parameters parameters) const
    {
        switch (parameters) {
        case Parameters::kNone:
            return {};
        case Parameters::kWhatProductVersion:
            return {PresetsAndSettings(), product_, version_};
        case Parameters::kProductPresetsVersion:
            return {product_, Presets(), version_};
        case Parameters::kProductWhatVersion:
            return {product_, PresetsAndSettings(), version_};
        case Parameters::kPresets:
            return {Presets()};
        case Parameters::kWhat:
            return {PresetsAndSettings()};
        case Parameters::kProductVersion:
            return {product_, version_};
        case Parameters::kProductOldestReadable:
            return {product_, ZqString::Literal(kOldestMigratableVersionName)};
        }
        // Reached only by a number that is none of the enumerators, since each of those returns
        // above.
        return {};
    }

    // Translated here, because the result goes into another text as a value and not as a key.
    [[nodiscard]] static ZqString PresetsAndSettings()
    {
        return ZqString::Key("kSettingsMigrationPresetsAndSettings").Translated();
    }
    [[nodiscard]] static ZqString Presets() { return ZqString::Key("kSettingsMigrationPresets").Translated(); }

    // A widget that the dialog does not have is passed over.
    void Show(WidgetID widget, bool show) const
    {
        if (const auto view = FindField(widget, nullptr))
            view->Show(show);
    }

    /// The dialog's Enter presses this button.
    void MakeDefault(WidgetID widget) const
    {
        // Both buttons are set each time, so the default moves from one to the other: making
        // Cancel the default also takes it away from OK.
        for (const WidgetID button : {kOKButtonWidgetID, kCancelButtonWidgetID}) {
            const InterfacePtr<IHostedWidgetNode> hosted(FindField(button, nullptr).get());
            if (auto* control = hosted ? hosted->GetControl<lumoui::controls::Button>() : nullptr)
                control->SetDefault(button == widget);
        }
    }

    void SetIcon(WidgetID widget, const lumoui::IntrusivePtr<lumoui::scrivet::SVGImage>& image) const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(FindField(widget, nullptr).get());
        auto* view = hosted ? hosted->GetControl<lumoui::controls::ImageView>() : nullptr;
        // An image already in the view is kept, so filling the fields again does not replace it.
        if (view && !view->GetImage())
            view->SetImage(image);
    }

    /// The fields are filled before the window is there.
    void CloseWhenOpen() const
    {
        // The lambda holds its own copy of this pointer, which keeps the dialog alive until the
        // call has run. Without a registered main thread there is no loop to run it, and nothing
        // is scheduled.
        const InterfacePtr<IDialog> dialog(this);
        if (dialog && lumocore::threads::GetRegisteredMainThread())
            lumocore::threads::AsyncCallFromMainThread([dialog] { dialog->CloseDialog(true); });
    }

    // Values for the messages, set by `InitializeDialogFields`; they stay empty when there is no
    // migration service.
    ZqString product_;
    ZqString version_;
    // Whether analytics was on when the fields were filled.
    bool analytics_ = false;
};

/// Retry asks the migration service to try again, Cancel to leave it for good; either closes the dialog.
class SettingsMigrationDialogObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        ASSERT_MSG(GetPanel(), "panelControlData");
        CDialogObserver::AutoAttach();
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        // A pressed button arrives as a true state of its boolean data. It is handled before the
        // base class gets the change, and the base class gets every change, handled or not.
        if (change == kTrueStateMessage && protocol == IBooleanControlData::kIID)
            OnButtonPressed(subject);
        CDialogObserver::Update(change, subject, protocol, changedBy);
    }

private:
    static void OnButtonPressed(ISubject* subject)
    {
        const InterfacePtr<IControlView> view(subject);
        ASSERT_MSG(view, "controlView");
        const auto service = Service();
        if (!view || !service)
            return;
        // Read once, before the service is changed, so that neither the retry flag nor the mark
        // can affect which event is sent.
        const bool retryable = IsRetryable(service->GetStatus());
        if (view->GetWidgetID() == kOKButtonWidgetID) {
            // For other statuses OK leaves the retry flag as it stands; the command reads that
            // flag and does nothing when it is off.
            if (retryable) {
                service->SetRetry(true);
                SettingsMigrationAnalytics::Send("Action_On_Error_Dialog", "Retry_Clicked");
            }
            // Scheduled and not processed in place, so that the migration does not run inside the
            // button's own notification.
            if (const auto command = CmdUtils::CreateCommand(kSettingsMigrationCmdBoss))
                (void)CmdUtils::ScheduleCommand(command.get());
        } else if (view->GetWidgetID() == kCancelButtonWidgetID) {
            service->SetRetry(false);
            // The user leaves the older settings where they are: the next start does not ask again.
            SettingsMigrationMark::Set(FileUtils::GetAppRoamingDataFolder(), service->GetPreviousVersionName());
            if (retryable)
                SettingsMigrationAnalytics::Send("Action_On_Error_Dialog", "Retry_Cancelled");
        }
    }
};

constexpr ImplementationOf<IDialogController> kSettingsMigrationDialogControllerImpl{137264};
constexpr ImplementationOf<IObserver> kSettingsMigrationDialogObserverImpl{137265};

} // namespace

void SettingsMigrationDialog::Open(unsigned delayMilliseconds)
{
    // Captures nothing, so it can run after `Open` has returned, and it looks the dialog manager
    // up only then. If there is no manager, or no dialog could be created, nothing is shown.
    const auto open = [] {
        const auto manager = FromApplication<IDialogManager>();
        if (const auto dialog = manager ? manager->CreateNewDialog(kFrontisPluginID, kView) : InterfacePtr<IDialog>{})
            dialog->Open();
    };
    // Made and opened from the loop, over the window that is then in front, and able to take the user's answer;
    // without a loop, at once.
    if (lumocore::threads::GetRegisteredMainThread())
        lumocore::threads::AsyncCallFromMainThread(open, delayMilliseconds);
    else
        open();
}

REGISTER_IMPLEMENTATION(SettingsMigrationDialogController, kSettingsMigrationDialogControllerImpl);
REGISTER_IMPLEMENTATION(SettingsMigrationDialogObserver, kSettingsMigrationDialogObserverImpl);
// Builds on the general dialog boss and brings its own controller and observer.
const BossClass kSettingsMigrationDialogBoss{
    IdFromName<ClassID>("SettingsMigrationDialogBoss"),
    kDialogBoss,
    {kSettingsMigrationDialogControllerImpl, kSettingsMigrationDialogObserverImpl}};
