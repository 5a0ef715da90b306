/*
 * Checks how the recovery callback is registered with Windows, what a recovery sends to telemetry,
 * and what keeps the registration from being made. Each test calls RegisterWindowsErrorRecovery,
 * plays the system's part through windows::recovery and then reads the outcome from the fixture's
 * telemetry log. The registration and its refusal belong to the process and not to a test, so the
 * fixture undoes both.
 */
#include "plugin/shell/hang_monitor/api/IHangMonitor.h"
#include "tests/plugin/shell/hang_monitor/HangMonitorFixture.h"

#include "platform/windows/debughelp/ApplicationRecovery.h"

namespace hang_monitor_test {

class WindowsErrorRecoveryTest : public HangMonitorTest {
protected:
    WindowsErrorRecoveryTest() { TyFeatureManager::SetFeature(FeatureFlagStatus::kWindowsErrorRecovery, {}); }
    // Runs before the base destructor, so the callback is gone before the main loop and the
    // features are.
    ~WindowsErrorRecoveryTest() override
    {
        windows::recovery::RefuseRegistrations(false);
        UnregisterApplicationRecoveryCallback();
    }

    // Keeps the order in which the events were sent and drops every other kind, so a test can
    // count events alone.
    [[nodiscard]] std::vector<TelemetryRecord> Events() const
    {
        std::vector<TelemetryRecord> events;
        for (const auto& record : telemetry_.Records())
            if (record.kind == TelemetryRecord::Kind::kEvent)
                events.push_back(record);
        return events;
    }
};

TEST_F(WindowsErrorRecoveryTest, SendsTheMainThreadsStackWhenRecovering)
{
    tessary::RegisterWindowsErrorRecovery(nullptr);
    const auto registration = windows::recovery::Registered();
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->pingInterval, 10000u);
    EXPECT_EQ(registration->flags, 0u);

    const auto outcome = windows::recovery::StartRecovery(false);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->finished, true);
    EXPECT_EQ(outcome->callbackResult, 0u);

    const auto records = telemetry_.Records();
    // At least one stack must follow the outcome; stopping here also protects the reads by index
    // below.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0].category, "WinErrorRecovery");
    EXPECT_EQ(records[0].subtype, "Yes");
    EXPECT_LE(records.size(), 1u + 30u);
    for (std::size_t index = 1; index < records.size(); ++index) {
        EXPECT_EQ(records[index].category, "HangMonitor");
        EXPECT_EQ(records[index].subtype, "ForceQuit");
        EXPECT_EQ(*records[index].Find("HangType"), "ForceQuit");
        // Stacks count from 0 while records[0] is the outcome, so records[1] carries "0" and
        // records[5] would carry "4".
        EXPECT_EQ(*records[index].Find("HangStackNumber"), std::to_string(index - 1));
    }
}

TEST_F(WindowsErrorRecoveryTest, CollectsNothingWhenTheUserCancels)
{
    tessary::RegisterWindowsErrorRecovery(nullptr);
    const auto outcome = windows::recovery::StartRecovery(true);
    ASSERT_TRUE(outcome);
    // A cancelled recovery never says that it finished, so the value is absent rather than false.
    EXPECT_EQ(outcome->finished, std::nullopt);
    const auto records = telemetry_.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].subcategory, "StackCollected");
    EXPECT_EQ(records[0].subtype, "No");
}

TEST_F(WindowsErrorRecoveryTest, LogsARefusedRegistration)
{
    windows::recovery::RefuseRegistrations(true);
    tessary::RegisterWindowsErrorRecovery(nullptr);
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, "WinForceQuit");
    EXPECT_EQ(events[0].subcategory, "RegisterCallback");
    EXPECT_EQ(events[0].subtype, "Fail");
}

TEST_F(WindowsErrorRecoveryTest, RegistersOnlyWhenTheFeatureAndLocaleAllow)
{
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kEnglishUS));
    tessary::RegisterWindowsErrorRecovery(nullptr);
    EXPECT_FALSE(windows::recovery::Registered());

    // The locale is put right again first, so only the cleared features can explain why the second
    // call registers nothing.
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    TyFeatureManager::ClearFeatures();
    tessary::RegisterWindowsErrorRecovery(nullptr);
    EXPECT_FALSE(windows::recovery::Registered());
    EXPECT_TRUE(telemetry_.Records().empty());
}

} // namespace hang_monitor_test
