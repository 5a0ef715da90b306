// The host shows no home screen, but answers what the workspaces ask of it: its start experience would show the
// supplied workspace "Start", and the workspace the application starts with is kept with the session's settings.
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IHomeScreenUtils.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"

namespace {

constexpr auto kStartupWorkspaceNameIID = IdFromName<ZqIID>("IHomeScreenStartupWorkspaceName");

class HostHomeScreenUtils final : public CZqUnknown<IHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetStartExperienceWorkspaceName() const override { return ZqString::Literal("Start"); }

    void SetStartupWorkspaceName(const ZqString& name) override
    {
        ZqString kept = name;
        kept.SetTranslatable(false);
        (void)SetData<IStringValue>(FromWorkspace<IStringValue>(kStartupWorkspaceNameIID).get(), kept,
                                    kStartupWorkspaceNameIID);
    }

    [[nodiscard]] ZqString GetStartupWorkspaceName() const override
    {
        ZqString name = GetData<IStringValue>(FromWorkspace<IStringValue>(kStartupWorkspaceNameIID).get(),
                                              kStartupWorkspaceNameIID);
        name.SetTranslatable(false);
        return name;
    }

    [[nodiscard]] bool IsSpecialWorkspaceName(const ZqString& name) const override
    {
        return name.IsEqual(GetStartExperienceWorkspaceName(), false);
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<HostHomeScreenUtils>()}};
const AddIn kStartupWorkspaceNameOnWorkspace{kSessionWorkspaceBoss, {kStringValueImpl.As(kStartupWorkspaceNameIID)}};

} // namespace
