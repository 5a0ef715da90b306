#include "host/app/session/HomeScreenUtils.h"

#include "host/app/menus/DocumentMenus.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"

#include <nlohmann/json.hpp>

#include <optional>

const char kStartExperienceWorkspaceName[] = "Start";

namespace {

constexpr auto kStartupWorkspaceNameIID = IdFromName<ZqIID>("IHomeScreenStartupWorkspaceName");

constexpr std::int32_t kMostPresetPages = 100;

/// The "pages" of a preset, when it is a whole number within bounds.
std::optional<std::int32_t> PagesOfPreset(const std::string& preset)
{
    const nlohmann::json value = nlohmann::json::parse(preset, nullptr, false);
    if (!value.is_object())
        return std::nullopt;
    const auto pages = value.find("pages");
    if (pages == value.end() || !pages->is_number_integer())
        return std::nullopt;
    const auto count = pages->get<std::int64_t>();
    if (count < 1 || count > kMostPresetPages)
        return std::nullopt;
    return static_cast<std::int32_t>(count);
}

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

    /// As the new-document dialog makes one, in front, and the start screen makes way for it.
    bool CreateDocumentFromPreset(const std::string& preset) override
    {
        const std::optional<std::int32_t> pages = PagesOfPreset(preset);
        DocumentMenus* menus = DocumentMenus::Current();
        if (!pages || !menus || !menus->NewDocument(*pages))
            return false;
        shown_ = false;
        return true;
    }

private:
    // The session starts on the start screen, until a panel of it, or one that it opens, puts it away.
    bool shown_ = true;
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<HostHomeScreenUtils>()}};
const AddIn kStartupWorkspaceNameOnWorkspace{kSessionWorkspaceBoss, {kStringValueImpl.As(kStartupWorkspaceNameIID)}};

} // namespace
