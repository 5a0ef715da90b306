/*
 * Holds the numbers that tie the preference records and the one-setting command classes to their
 * registrations, so that the code registering a command and the code asking for it by class agree.
 */
#pragma once

#include "hostlib/commands/ICommand.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "plugin/workspaces/preferences/api/ScalingAndTouchPrefsCmds.h"

// The session workspace and the one-setting commands share this implementation, so its setters
// also run on a command's data. SetTips, for one, checks the class of its boss before it touches
// the session's tool tips.
inline constexpr ImplementationOf<IUserInterfacePreferences> kUserInterfacePreferencesImpl{91147};
inline constexpr ImplementationOf<Facade::IUserInterfacePreferencesFacade> kUserInterfacePreferencesFacadeImpl{91151};

/// The classes of the one-setting commands, which carry the value to apply as their `IUserInterfacePreferences`.
namespace PrefsCmd {

// Each number stands for one command boss, and two commands must not share one. The numbers have
// gaps, as from 91225 to 91234 below, so check a new one against the whole list.
inline constexpr ClassID kTips{91219};
inline constexpr ClassID kToolbox{91220};
inline constexpr ClassID kDrawers{91221};
inline constexpr ClassID kThumbnails{91222};
inline constexpr ClassID kOpenRecent{91223};
inline constexpr ClassID kShowDimensionsCursor{91224};
inline constexpr ClassID kAutoShow{91225};
inline constexpr ClassID kShowAppBar{91234};
inline constexpr ClassID kFloatingDocking{91235};
inline constexpr ClassID kUseApplicationFrame{91236};
inline constexpr ClassID kOpenNewDocumentsInTabs{91237};
inline constexpr ClassID kShowContentGrabber{91239};
inline constexpr ClassID kShowLiveCorners{91240};
inline constexpr ClassID kShowAnchorAdornment{91241};
inline constexpr ClassID kAutoAddSwatch{91242};
inline constexpr ClassID kAutoAddCharStyle{91243};
inline constexpr ClassID kAutoAddParaStyle{91244};
inline constexpr ClassID kShowVaultaAdornment{91245};
inline constexpr ClassID kShowMasterPageOverlay{91262};
inline constexpr ClassID kMultiTouchGestures{91263};
inline constexpr ClassID kPreventSelectingLocked{91264};
inline constexpr ClassID kWhatsNewAtStartup{91266};
inline constexpr ClassID kObjectsMoveWithPage{91267};
inline constexpr ClassID kFrameHighlighting{91269};
inline constexpr ClassID kScrollAllWindows{91270};
inline constexpr ClassID kZoomAllWindows{91271};
inline constexpr ClassID kDrawProxyOnDrag{91272};
inline constexpr ClassID kShowRibbon{91273};
inline constexpr ClassID kCreateLinks{91274};
inline constexpr ClassID kMapStyles{91275};
inline constexpr ClassID kUseCustomResolution{91276};
inline constexpr ClassID kCustomResolution{91277};
// The command of this class snaps the value to one of the four levels before it stores it.
inline constexpr ClassID kBrightness{91278};
inline constexpr ClassID kPasteboardColor{91279};
inline constexpr ClassID kHomeScreen{91362};
inline constexpr ClassID kPanelTabHeight{91364};
inline constexpr ClassID kLegacyNewDocDialog{91365};

} // namespace PrefsCmd

// Used on the session workspace and on the command that changes it, so that data and target are
// the same kind of record.
inline constexpr ImplementationOf<IUIScalingPrefs> kUIScalingPrefsImpl{137368};
inline constexpr ImplementationOf<ITouchWorkspacePrefs> kTouchWorkspacePrefsImpl{137301};
