#include "plugin/app_bar/AppBarSpinIcon.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "platform/lumo/ui/UI_Node.h"
#include "plugin/feedback/tasks/api/IBackgroundTaskAlertData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using lumoui::RectF;

/// The room of the bar that holds the indicator; it notes what is to be drawn again.
class DamageRecorder final : public lumoui::ui::UI_Node {
public:
    std::vector<RectF> damage;

protected:
    void UI_PropagateDamage(const RectF& local) override { damage.push_back(local); }
};

bool Running()
{
    return TessarySessionDataManager::GetInstance().GetValue(kAppBarSpinIconRunningKey).has_value();
}

double Phase()
{
    return GetSessionRealValue(kAppBarSpinIconPhaseKey, -1);
}

TEST(SpinIcon, TurnsWhileAFrameIsNamedAndRepaintsOnlyItself)
{
    const auto holder = lumocore::MakeRef<DamageRecorder>();
    holder->SetBounds({100, 0, 30, 30});
    InstallAppBarSpinIcon(holder.get());
    AppBarSpinIconNode* icon = GetAppBarSpinIcon();
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->IsVisible());
    EXPECT_EQ(icon->GetBounds(), (RectF{4, 4, 22, 22}));

    SetAppBarSpinIconActive("BGTaskSpinner_1");
    EXPECT_TRUE(icon->IsVisible());
    EXPECT_EQ(GetSessionShortValue(kAppBarSpinIconRunningKey), 1);
    const std::uint32_t timer = GetAppBarSpinIconTimer();
    ASSERT_NE(timer, kNoSpinIconTimer);
    // Another frame while it turns changes nothing.
    SetAppBarSpinIconActive("BGTaskSpinner_2");
    EXPECT_EQ(GetAppBarSpinIconTimer(), timer);

    holder->damage.clear();
    EXPECT_FALSE(AdvanceAppBarSpinIcon(timer + 1));
    EXPECT_TRUE(holder->damage.empty());
    for (int tick = 1; tick <= 45; ++tick) {
        ASSERT_TRUE(AdvanceAppBarSpinIcon(timer));
        const double phase = Phase();
        ASSERT_GE(phase, 0);
        ASSERT_LT(phase, 1);
        if (tick == 15) {
            EXPECT_NEAR(phase, 0.5, 1e-5);
        }
    }
    // Half a turn past a whole one, and each tick drew the indicator again, and nothing else of the bar.
    EXPECT_NEAR(Phase(), 0.5, 1e-4);
    ASSERT_EQ(holder->damage.size(), 45u);
    for (const RectF& damage : holder->damage)
        EXPECT_EQ(damage, icon->GetBounds());

    SetAppBarSpinIconActive({});
    EXPECT_FALSE(icon->IsVisible());
    EXPECT_FALSE(Running());
    EXPECT_EQ(Phase(), 0);

    // Stopping it while it stands still hides it all the same and sets its phase back.
    icon->SetVisible(true);
    TessarySessionDataManager::GetInstance().Insert(kAppBarSpinIconPhaseKey, ZqReal{0.25});
    SetAppBarSpinIconActive({});
    EXPECT_FALSE(icon->IsVisible());
    EXPECT_EQ(Phase(), 0);

    ReleaseAppBarSpinIcon();
    EXPECT_FALSE(GetAppBarSpinIcon());
}

TEST(SpinIcon, WithoutListedTasksAClickOpensNothingAndThePointerKeepsItsCursor)
{
    const ExecutionContext context;
    const lumoui::ui::MouseEvent press{.type = lumoui::ui::MouseEvent::Type::kPress,
                                       .button = lumoui::ui::MouseButton::kLeft};
    EXPECT_FALSE(GetAppBarBackgroundTaskList());
    EXPECT_FALSE(HandleSpinIconMouse(press));
    EXPECT_FALSE(SetAppBarSpinIconCursor({11, 11}, 0));
}

} // namespace
