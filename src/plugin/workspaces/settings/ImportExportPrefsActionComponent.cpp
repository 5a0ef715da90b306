/*
 * Carries out the import and export of user settings chosen from a menu. DoAction picks the
 * direction, and either path logs its start, asks for a file and passes the chosen one to the
 * settings service. A dismissed dialog is logged and ends the path before the service is reached.
 * Neither path keeps state between calls, and a missing chooser or service ends it without a
 * message from here.
 */
#include "plugin/workspaces/settings/ImportExportPrefsActionComponent.h"

#include "hostlib/actions/IActionStateList.h"
#include "hostlib/dialogs/IFileChooser.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "platform/display/clock/Clock.h"
#include "platform/windows/window/Windows.h"
#include "plugin/workspaces/settings/DefaultExportFileName.h"
#include "plugin/workspaces/settings/api/ISettingsImportExportService.h"

namespace {

constexpr std::string_view kCategory = "ImportExportUserSettings";

// The logger is looked up and tested at each call, so callers need no check of their own; without
// an enabled logger the event is dropped.
void LogEvent(std::string_view subcategory, std::string_view value)
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (logger && logger->IsEnabled())
        logger->LogEvent(kCategory, subcategory, value);
}

std::chrono::year_month_day Today()
{
    // A calendar date can be built only from a time in whole days, hence the floor. No time zone
    // is applied here, so the day is that of the time WallTime returns.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(display::Clock::WallTime()));
}

constexpr ImplementationOf<IActionComponent> kImportExportPrefsActionComponentImpl{137411};

} // namespace

void ImportExportPrefsActionComponent::UpdateActionStates(IActiveContext*, IActionStateList* actions, POINT,
                                                          IZqUnknown*)
{
    if (!actions)
        return;
    for (int32_t index = 0; index < actions->Length(); ++index) {
        // Only the migration item is given a state; other items in the list, import and export
        // included, are left as they came.
        if (actions->GetNthAction(index) == kMigrateSettingsAction)
            actions->SetNthActionState(index, IActionStateList::kEnabled);
    }
}

void ImportExportPrefsActionComponent::DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*)
{
    // Other actions do nothing here, kMigrateSettingsAction among them, although the update above
    // enables it.
    if (action == kImportUserSettingsAction)
        Import();
    else if (action == kExportUserSettingsAction)
        Export();
}

void ImportExportPrefsActionComponent::Import()
{
    // Logged before the chooser is created, so a start is recorded even when no dialog can be
    // shown.
    LogEvent("ImportUserSettings", "ImportStarted");
    const auto chooser = CreateObject<IOpenFileChooser>(kOpenFileChooserBoss);
    if (!chooser)
        return;
    // The dialog holds the window it was asked from, which takes no input until it is answered.
    chooser->SetOwner(GetActiveWindow());
    chooser->SetTitle(ZqString::Key("ImportSettings"));
    // A false result is logged as a cancel whatever its cause, so each start that got a chooser is
    // followed by either this event or the service call.
    if (!chooser->ShowDialog()) {
        LogEvent("ImportUserSettings", "OSDialogCancel");
        return;
    }
    // The service tells the user of a failure itself.
    if (const auto service = FromApplication<ISettingsImportExportService>()) [[maybe_unused]]
        const ErrorCode result = service->ImportSettings(chooser->GetChosenFile());
}

void ImportExportPrefsActionComponent::Export()
{
    LogEvent("ExportUserSettings", "ExportStarted");
    const auto chooser = CreateObject<ISaveFileChooser>(kSaveFileChooserBoss);
    if (!chooser)
        return;
    // The dialog holds the window it was asked from, which takes no input until it is answered.
    chooser->SetOwner(GetActiveWindow());
    chooser->SetTitle(ZqString::Key("ExportSettings"));
    // Must be set before the dialog is shown. It is worked out anew at each export, so it carries
    // the current language and day. The export itself goes to the file the user chose, which may
    // have another name.
    chooser->SetFileName(DefaultExportFileName(WLocaleSetting::GetLocale(), Today()));
    if (!chooser->ShowDialog()) {
        LogEvent("ExportUserSettings", "OSDialogCancel");
        return;
    }
    // As with the import, the result is dropped, so this component reports no failure itself.
    if (const auto service = FromApplication<ISettingsImportExportService>()) [[maybe_unused]]
        const ErrorCode result = service->ExportSettings(chooser->GetChosenFile());
}

REGISTER_IMPLEMENTATION(ImportExportPrefsActionComponent, kImportExportPrefsActionComponentImpl);
// The class ID is derived from this string, so changing the string changes the ID.
const BossClass kImportExportPrefsActionComponentBoss{IdFromName<ClassID>("ImportExportPrefsActionComponentBoss"),
                                                      {kImportExportPrefsActionComponentImpl}};
