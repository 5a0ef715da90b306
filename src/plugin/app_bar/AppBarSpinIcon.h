#pragma once

// The application bar's background-activity indicator: a small circle loader beside the bar's buttons that turns
// while the user's background tasks are listed, and is hidden otherwise. It turns once a second, 30 steps a turn; its
// phase is kept in the session data, so that drawing it needs nothing else, and each step repaints the indicator
// alone. While tasks are listed, a click on it opens the tasks panel, and the pointer over it says so.

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "platform/lumo/controls/Control.h"

#include <cstdint>
#include <string>

/// The layout's node that holds the indicator: the indicator's slot in the bar.
inline constexpr char kAppBarSpinIconID[] = "Spin Icon";
/// Present, with 1, while the indicator turns.
inline constexpr TessarySessionDataStoreKeyType kAppBarSpinIconRunningKey{33};
/// The indicator's phase, in [0, 1).
inline constexpr TessarySessionDataStoreKeyType kAppBarSpinIconPhaseKey{34};
/// The timer's interval in seconds, and the phase's step at each tick.
inline constexpr float kAppBarSpinIconStep = 1.0f / 30;
inline constexpr std::uint32_t kNoSpinIconTimer = 0xFFFFFFFF;

/// The node that draws the indicator, 22 by 22 units, put into the layout's "Spin Icon" node. It is a control, so that
/// the bar takes the mouse over it.
class AppBarSpinIconNode final : public lumoui::controls::Control {
public:
    bool UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseMove(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    void UI_DoMouseLeave() override;

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;
};

class IBackgroundTaskAlertData;

/// The store of the user's background tasks; null without the background-task service.
[[nodiscard]] InterfacePtr<IBackgroundTaskAlertData> GetAppBarBackgroundTaskList();
/// A single left press on the indicator while tasks are listed and the tasks panel is not shown opens that panel;
/// answers whether it did.
bool HandleSpinIconMouse(const lumoui::ui::MouseEvent& event);
/// While tasks are listed, puts up the background-activity cursor, or the arrow while the tasks panel is shown; answers
/// whether it set the cursor. `where` is in the indicator's coordinates.
bool SetAppBarSpinIconCursor(lumoui::PointF where, unsigned modifiers);

/// Puts the indicator into the bar's "Spin Icon" node, hidden, once.
void InstallAppBarSpinIcon();
/// Puts the indicator into `holder`, hidden, unless it is already in place.
void InstallAppBarSpinIcon(lumoui::ui::UI_Node* holder);
/// A frame name starts the indicator (a second one while it turns changes nothing); the empty name stops it, hides
/// it and sets its phase back to 0.
void SetAppBarSpinIconActive(const std::string& frame);
/// One tick of the indicator's timer: answers whether the timer was the indicator's.
bool AdvanceAppBarSpinIcon(std::uint32_t timer);
/// The indicator's node; null before the bar is built.
[[nodiscard]] AppBarSpinIconNode* GetAppBarSpinIcon();
/// Stops the indicator and lets its node go, with the bar.
void ReleaseAppBarSpinIcon();
/// The timer that turns the indicator; `kNoSpinIconTimer` before it first turned.
[[nodiscard]] std::uint32_t GetAppBarSpinIconTimer();
