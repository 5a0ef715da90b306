/*
 * Puts an item in the Help menu that opens the add-ons page, with the product, its version and the
 * locale in the address. The startup service creates the item, and the action component carries it
 * out when its action id comes in. With a known user the address goes to the session's connection
 * cache, which sees to the sign-in; otherwise it goes straight to the browser. At shutdown the
 * service tells the same cache to drop its connection.
 */
#include "hostlib/actions/CActionComponent.h"
#include "hostlib/base/ShellUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/diagnostics/PerformanceLogger.h"
#include "hostlib/identity/KYRConnectionManager.h"
#include "hostlib/menus/ComponentMenuItems.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/feedback/addons/AddonsAddresses.h"
#include "plugin/feedback/addons/api/IAddonsConnectionCache.h"
#include "plugin/shell/application/api/ProductSettings.h"

namespace {

constexpr ActionID kAddonsAction{91171};
constexpr auto kAddonsActionComponentBoss = IdFromName<ClassID>("AddonsActionComponentBoss");
constexpr auto kAddonsStartupShutdownBoss = IdFromName<ClassID>("AddonsStartupShutdownBoss");
constexpr char kHelpMenu[] = "Main:&Help";
constexpr double kAddonsPosition = 500;

/// The product's code in the maker's addresses; the application's name for a product that has none.
std::string ProductCode()
{
    const std::string_view code = WLocaleSetting::GetLocale().GetProductCode();
    return code.empty() ? lumocore::ToUTF8(ProductSettings::kShortName) : std::string(code);
}

std::string ProductVersion()
{
    // Major 3, minor 0 and patch 2 give "3.0.2"; no number is padded.
    return std::to_string(ProductSettings::kMajorVersion) + "." + std::to_string(ProductSettings::kMinorVersion) + "."
           + std::to_string(ProductSettings::kPatchVersion);
}

/// "en-US" from "enUS".
std::string LocaleText()
{
    std::string locale = LocaleIDConversionUtils::GetFullEnumString(WLocaleSetting::GetLocale());
    // A text of two characters would end in a bare hyphen, and for a shorter one insert would
    // throw std::out_of_range, so both stay as they are.
    if (locale.size() > 2)
        locale.insert(2, "-");
    return locale;
}

/// Help > Add-ons: the marketplace page, signed in when a user is known.
class AddonsActionComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void UpdateActionStates(IActiveContext*, IActionStateList* actions, POINT, IZqUnknown*) override
    {
        // Enabled whatever the sign-in state, since DoAction has a way for both cases.
        EnableSingleAction(actions, kAddonsAction, "AddonsActionComponent");
    }

    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        if (action != kAddonsAction)
            return;
        const Utils<IIdentityService> identity;
        // A missing identity service and an empty user id both count as signed out.
        if (identity && !identity->GetSignedInUserID().empty()) {
            // The cache may have to wait for a token, so the page can open well after this call
            // has returned.
            if (const auto cache = FromSession<IAddonsConnectionCache>())
                cache->OpenAddonsPage(ZqString::Literal(BuildAddonsURL()));
            return;
        }
        ShellUtils::OpenInBrowser(BuildAddonsURL());
    }

private:
    // Worked out once, as the component is made.
    const std::string productCode_ = ProductCode();
    const std::string productVersion_ = ProductVersion();
    // A change of locale after construction does not reach the address.
    const std::string locale_ = LocaleText();

    // The home page has no query of its own, so the first value that is not empty brings the "?".
    // A code "AB", version "3.0.2" and locale "en-US" add "?pp=AB&ppv=3.0.2&locale=en-US".
    [[nodiscard]] std::string BuildAddonsURL() const
    {
        // OpenAddonsPage takes an empty address as a request to choose the page itself, and in
        // this environment it chooses the staging page.
        if (KYRConnectionManager::IsStagingEnvironment())
            return {};
        std::string address(addons::kHomePage);
        addons::AppendQueryParameter(address, "pp", productCode_);
        addons::AppendQueryParameter(address, "ppv", productVersion_);
        addons::AppendQueryParameter(address, "locale", locale_);
        return address;
    }
};

/// Puts Help > Add-ons in place, and lets go of the identity service's connection at the end.
class AddonsStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        const std::int64_t start = PerformanceLogger::GetCurrentTime();
        // The item refers to the component by its boss id, which has to be the one that
        // kComponentBoss registers below.
        AddComponentMenuItems(ComponentOfClass(kAddonsActionComponentBoss),
                              {{.action = kAddonsAction,
                                .name = ZqString("$$$/Addons/MenuItem").Translated().GetWideString(),
                                .area = "Help",
                                .menu = kHelpMenu,
                                .position = kAddonsPosition}});
        PerformanceLogger::LogToGroup("kGroup_Startup", "AddonsStartupTime", PerformanceLogger::GetElapsedTime(start));
    }

    void Shutdown() override
    {
        // The cache object itself stays; a later OpenAddonsPage would make a new connection.
        if (const auto cache = FromSession<IAddonsConnectionCache>())
            cache->Shutdown();
    }
};

constexpr ImplementationOf<IActionComponent> kAddonsActionComponentImpl{137269};
REGISTER_IMPLEMENTATION(AddonsActionComponent, kAddonsActionComponentImpl);
const BossClass kComponentBoss{kAddonsActionComponentBoss, {kAddonsActionComponentImpl}};
const BossClass kStartupBoss{kAddonsStartupShutdownBoss,
                             {Provides<kStartupShutdownService>(), Implementation<AddonsStartupShutdown>()}};

} // namespace
