/*
 * Turns the brightness stored in the session workspace into the light or dark theme; store a new
 * level first, since it is read from there, not passed in.
 */
#include "plugin/workspaces/preferences/ThemeChangedEvent.h"

#include "hostlib/session/ISession.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/workspaces/preferences/BrightnessLevel.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

void RaiseThemeChangedEvent()
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    if (!preferences)
        return;
    using lumoui::theme::ThemeKind;
    const bool light = IsLightBrightness(preferences->GetUIBrightness());
    lumoui::theme::ThemeManager::Get().SetTheme(light ? ThemeKind::kLight : ThemeKind::kDark);
}
