/*
 * Adds a one-way flag to the session boss: it starts false, SetReported turns it true, and nothing
 * in the class turns it back, so a second call changes nothing.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ILaunchReportedFlag.h"
#include "hostlib/session/ISession.h"

namespace {

/// Not saved: each session reports its own launch.
class LaunchReportedFlag final : public CZqUnknown<ILaunchReportedFlag> {
public:
    using CZqUnknown::CZqUnknown;

    void SetReported() override { reported_ = true; }
    [[nodiscard]] bool IsReported() const override { return reported_; }

private:
    bool reported_ = false;
};

const AddIn kOnSession{kSessionBoss, {Implementation<LaunchReportedFlag>()}};

} // namespace
