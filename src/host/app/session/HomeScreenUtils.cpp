#include "host/app/session/HomeScreenUtils.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"

const char kStartExperienceWorkspaceName[] = "Start";

namespace {

constexpr auto kStartupWorkspaceNameIID = IdFromName<ZqIID>("IHomeScreenStartupWorkspaceName");

class HostHomeScreenUtils final : public CZqUnknown<IHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetStartExperienceWorkspaceName() const override
    {
        return ZqString::Literal(kStartExperienceWorkspaceName);
    }

    /// Kept as given: a key names the start-up workspace in the language of each start.
    void SetStartupWorkspaceName(const ZqString& name) override
    {
        (void)SetData<IStringValue>(FromWorkspace<IStringValue>(kStartupWorkspaceNameIID).get(), name,
                                    kStartupWorkspaceNameIID);
    }

    [[nodiscard]] ZqString GetStartupWorkspaceName() const override
    {
        return GetData<IStringValue>(FromWorkspace<IStringValue>(kStartupWorkspaceNameIID).get(),
                                     kStartupWorkspaceNameIID);
    }

    [[nodiscard]] bool IsSpecialWorkspaceName(const ZqString& name) const override
    {
        return name.IsEqual(GetStartExperienceWorkspaceName(), false);
    }

    [[nodiscard]] bool IsHomeScreenShown() const override { return shown_; }
    void ShowHomeScreen(bool show) override { shown_ = show; }

private:
    // The session starts on the start screen, until a panel of it, or one that it opens, puts it away.
    bool shown_ = true;
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<HostHomeScreenUtils>()}};
const AddIn kStartupWorkspaceNameOnWorkspace{kSessionWorkspaceBoss, {kStringValueImpl.As(kStartupWorkspaceNameIID)}};

} // namespace
