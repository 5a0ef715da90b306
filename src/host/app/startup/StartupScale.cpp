#include "host/app/startup/StartupScale.h"

#include "hostlib/session/ISession.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"
#include "hostlib/session/scaling/ScalingUtils.h"

std::optional<double> ChooseStartupScale(std::optional<double> override)
{
    const auto preferences = FromWorkspace<IUIScalingPrefs>();
    if (!preferences)
        return override;
    // The host's own facts, not a step of the user's: they bypass the undoable command.
    preferences->SetStepCount(ScalingUtils::StepCount());
    if (override)
        return override;
    preferences->SetRestartPending(false);
    return ScalingUtils::SliderValToAppScale(preferences->GetScaleSlider());
}
