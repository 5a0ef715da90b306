#pragma once

// The application bar's background-activity indicator: a small circle loader beside the bar's buttons that turns
// while the user's background tasks are listed, and is hidden otherwise. It turns once a second, 30 steps a turn; its
// phase is kept in the session data, so that drawing it needs nothing else, and each step repaints the indicator
// alone.

#include "hostlib/session/TessarySessionDataManager.h"
#include "platform/lumo/ui/UI_Node.h"

#include <cstdint>
#include <string>

/// Present, with 1, while the indicator turns.
inline constexpr TessarySessionDataStoreKeyType kAppBarSpinIconRunningKey{33};
/// The indicator's phase, in [0, 1).
inline constexpr TessarySessionDataStoreKeyType kAppBarSpinIconPhaseKey{34};
/// The timer's interval in seconds, and the phase's step at each tick.
inline constexpr float kAppBarSpinIconStep = 1.0f / 30;
inline constexpr std::uint32_t kNoSpinIconTimer = 0xFFFFFFFF;

/// The node that draws the indicator, 22 by 22 units, put into the layout's "Spin Icon" node.
class AppBarSpinIconNode final : public lumoui::ui::UI_Node {
protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;
};

/// Puts the indicator into the bar's "Spin Icon" node, hidden, once.
void InstallAppBarSpinIcon();
/// Puts the indicator into `holder`, hidden, unless it is already in place.
void InstallAppBarSpinIcon(lumoui::ui::UI_Node* holder);
/// A frame name starts the indicator (a second one while it turns changes nothing); the empty name stops it, hides
/// it and sets its phase back to 0.
void SetAppBarSpinIconActive(std::string frame);
/// One tick of the indicator's timer: answers whether the timer was the indicator's.
bool AdvanceAppBarSpinIcon(std::uint32_t timer);
/// The indicator's node; null before the bar is built.
[[nodiscard]] AppBarSpinIconNode* GetAppBarSpinIcon();
/// Stops the indicator and lets its node go, with the bar.
void ReleaseAppBarSpinIcon();
/// The timer that turns the indicator; `kNoSpinIconTimer` before it first turned.
[[nodiscard]] std::uint32_t GetAppBarSpinIconTimer();
