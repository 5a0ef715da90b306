/*
 * Checks the registration of a recovery callback and its run. A test registers the callback with a
 * pointer to its record, then starts the recovery by hand; the callback notes there what it was
 * told, and the returned outcome holds what it answered. Registrations outlive a test, so the
 * fixture undoes them.
 */
#include "platform/windows/debughelp/ApplicationRecovery.h"

#include <gtest/gtest.h>

namespace {

struct Seen {
    // Neither TRUE nor FALSE, so either value found later was written by the call.
    BOOL cancelled = -1;
    HRESULT inProgress = S_OK;
};

DWORD Recover(void* parameter)
{
    auto& seen = *static_cast<Seen*>(parameter);
    seen.inProgress = ApplicationRecoveryInProgress(&seen.cancelled);
    // A cancelled recovery never reports that it finished, so its outcome has no value there,
    // which differs from false.
    if (!seen.cancelled)
        ApplicationRecoveryFinished(TRUE);
    return 7;
}

class ApplicationRecoveryTest : public testing::Test {
protected:
    ~ApplicationRecoveryTest() override
    {
        // Refusal is switched off as well, or later tests could not register.
        windows::recovery::RefuseRegistrations(false);
        UnregisterApplicationRecoveryCallback();
    }
};

TEST_F(ApplicationRecoveryTest, RunsTheCallbackAsErrorReportingWould)
{
    Seen seen;
    ASSERT_EQ(RegisterApplicationRecoveryCallback(Recover, &seen, 10000, 0), S_OK);
    EXPECT_EQ(windows::recovery::Registered()->pingInterval, 10000u);

    auto outcome = windows::recovery::StartRecovery(false);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(seen.inProgress, S_OK);
    EXPECT_EQ(seen.cancelled, FALSE);
    EXPECT_EQ(outcome->callbackResult, 7u);
    EXPECT_EQ(outcome->finished, true);

    outcome = windows::recovery::StartRecovery(true);
    EXPECT_EQ(seen.cancelled, TRUE);
    EXPECT_EQ(outcome->finished, std::nullopt);
}

TEST_F(ApplicationRecoveryTest, IsInProgressOnlyOnTheRecoveringThread)
{
    BOOL cancelled = FALSE;
    EXPECT_EQ(ApplicationRecoveryInProgress(&cancelled), E_FAIL);
    // Nothing is registered in this test, so there is no callback to run and no outcome.
    EXPECT_EQ(windows::recovery::StartRecovery(false), std::nullopt);
}

TEST_F(ApplicationRecoveryTest, RefusesBadAndRefusedRegistrations)
{
    EXPECT_EQ(RegisterApplicationRecoveryCallback(nullptr, nullptr, 1000, 0), E_INVALIDARG);
    EXPECT_EQ(RegisterApplicationRecoveryCallback(Recover, nullptr, RECOVERY_MAX_PING_INTERVAL + 1, 0), E_INVALIDARG);
    windows::recovery::RefuseRegistrations(true);
    EXPECT_EQ(RegisterApplicationRecoveryCallback(Recover, nullptr, 10000, 0), E_FAIL);
    EXPECT_EQ(windows::recovery::Registered(), std::nullopt);
}

} // namespace
