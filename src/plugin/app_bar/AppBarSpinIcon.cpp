#include "plugin/app_bar/AppBarSpinIcon.h"

#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/Messages.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITorvPlimView.h"

#include <cmath>
#include <numbers>

namespace {

constexpr char kSpinIconID[] = "Spin Icon";
constexpr float kSize = 22;
constexpr unsigned kIntervalMilliseconds = 33;

lumocore::IntrusivePtr<AppBarSpinIconNode> spinIcon;
std::uint32_t spinTimer = kNoSpinIconTimer;

void OnSpinTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!AdvanceAppBarSpinIcon(static_cast<std::uint32_t>(timer)))
        KillTimer(nullptr, timer);
}

float Phase()
{
    return static_cast<float>(GetSessionRealValue(kAppBarSpinIconPhaseKey, 0.0));
}

} // namespace

void AppBarSpinIconNode::UI_DrawContent(lumoui::Scrivet& context)
{
    const lumoui::RectF bounds = GetLocalBounds();
    const float side = std::min({kSize, bounds.width, bounds.height});
    const lumoui::PointF centre{bounds.width / 2, bounds.height / 2};
    const float lineWidth = 2;
    const float radius = side / 2 - lineWidth - 1;
    const auto& theme = lumoui::theme::CurrentTheme();

    // A faint track, and a quarter of it in the accent colour, turning clockwise with the phase.
    lumoui::ColorRGBA track = theme.Color(lumoui::theme::ColorRole::kText);
    track.alpha *= 0.25f;
    lumoui::scrivet::Pen pen{.color = track, .width = lineWidth};
    context.StrokePath(lumoui::scrivet::Path().AddArc(centre, radius, 0, 2 * std::numbers::pi_v<float>), pen);
    const float start = (Phase() - 0.25f) * 2 * std::numbers::pi_v<float>;
    pen.color = theme.Color(lumoui::theme::ColorRole::kAccent);
    pen.cap = lumoui::scrivet::LineCap::kRound;
    context.StrokePath(lumoui::scrivet::Path().AddArc(centre, radius, start, std::numbers::pi_v<float> / 2), pen);
}

void InstallAppBarSpinIcon()
{
    InstallAppBarSpinIcon(FindAppBarNodeByID(GetAppBarRootView(), kSpinIconID).get());
}

void InstallAppBarSpinIcon(lumoui::ui::UI_Node* holder)
{
    if (!holder || spinIcon)
        return;
    spinIcon = lumocore::MakeRef<AppBarSpinIconNode>();
    spinIcon->SetNodeId("SpinIconNode");
    const lumoui::RectF room = holder->GetLocalBounds();
    spinIcon->SetBounds({(room.width - kSize) / 2, (room.height - kSize) / 2, kSize, kSize});
    spinIcon->SetVisible(false);
    holder->AddChild(spinIcon);
}

void SetAppBarSpinIconActive(std::string frame)
{
    if (!spinIcon)
        return;
    if (!frame.empty()) {
        if (GetSessionShortValue(kAppBarSpinIconRunningKey, 0) != 0)
            return;
        const UINT_PTR timer = SetTimer(nullptr, 0, kIntervalMilliseconds, &OnSpinTimer);
        if (!timer)
            return;
        spinTimer = static_cast<std::uint32_t>(timer);
        TessarySessionDataManager::GetInstance().Insert(kAppBarSpinIconRunningKey, std::int16_t{1});
        spinIcon->SetVisible(true);
        return;
    }
    if (spinTimer != kNoSpinIconTimer)
        KillTimer(nullptr, spinTimer);
    TessarySessionDataManager::GetInstance().Remove(kAppBarSpinIconRunningKey);
    TessarySessionDataManager::GetInstance().Insert(kAppBarSpinIconPhaseKey, ZqReal{0});
    spinIcon->SetVisible(false);
}

bool AdvanceAppBarSpinIcon(std::uint32_t timer)
{
    if (timer != spinTimer)
        return false;
    const float phase = std::fmod(Phase() + kAppBarSpinIconStep, 1.0f);
    TessarySessionDataManager::GetInstance().Insert(kAppBarSpinIconPhaseKey, ZqReal{phase});
    if (spinIcon)
        spinIcon->Invalidate();
    return true;
}

AppBarSpinIconNode* GetAppBarSpinIcon()
{
    return spinIcon.get();
}

std::uint32_t GetAppBarSpinIconTimer()
{
    return spinTimer;
}

void ReleaseAppBarSpinIcon()
{
    SetAppBarSpinIconActive({});
    spinIcon = nullptr;
}
