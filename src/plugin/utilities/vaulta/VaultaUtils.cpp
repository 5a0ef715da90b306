/*
 * Opens a search of the library in the browser and records where in the interface it was started.
 * OpenVaultaSearch gathers the environment, application and locale into a context, and
 * MakeVaultaSearchAddress builds the address from that context without asking the session. Both
 * the address and the usage event take their words from one table, indexed by the entry point.
 */
#include "plugin/utilities/vaulta/api/IVaultaUtils.h"

#include "hostlib/base/ShellUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/identity/KYRConnectionManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"

#include <array>

namespace {

// The two sites a search goes to: the maker's link redirector in production, the library's own staging site.
constexpr std::string_view kRedirectSite = "https://go.corvane.example";
constexpr std::string_view kStagingSite = "https://staging.vaulta.corvane.example";

// Filled in later: ^1 is the application, ^2 the place of the entry point, used twice, and ^3 the
// locale.
constexpr std::string_view kQuery =
    "?x-product=TYPX%2F^1&x-product-location=^2&as_camptype=TYPX&as_content=^2&locale=^3"
    "&sso_inbound=1";
// Added only when there are keywords, so that a plain visit carries no empty parameter.
constexpr std::string_view kKeywordsParameter = "&k=^4";

struct Entry {
    std::string_view location;
    std::string_view label;
};

// The position in the table is the entry point's number, so the order must not change.
constexpr std::array<Entry, 4> kEntries{{
    {"NavBar", "AppBar"},
    {"FileMenu", "FileMenu"},
    {"FrameContextMenu", "ContextMenu"},
    {"NavBarSearch", "SearchInitiated"},
}};
constexpr Entry kOtherEntry{"Other", "Other"};

const Entry& EntryOf(std::uint32_t entryPoint)
{
    // The number is unsigned, so one comparison covers every value outside the table: 4 and above
    // give "Other".
    return entryPoint < kEntries.size() ? kEntries[entryPoint] : kOtherEntry;
}

class VaultaUtils final : public CZqUnknown<IVaultaUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool MatchesUILocale() const override
    {
        return WLocaleSetting::GetLocale().IsProductFS(ProductFeatureSet::kTessary);
    }

    void OpenVaultaSearch(std::uint32_t entryPoint, ZqString keywords) override
    {
        const ZqLocaleId locale = WLocaleSetting::GetLocale();
        const VaultaAddressContext context{.staging = KYRConnectionManager::IsStagingEnvironment(),
                                           .application = locale.GetProductFileSystemName(),
                                           .locale = locale.GetUserInterfaceLocaleName()};
        const std::string address = MakeVaultaSearchAddress(entryPoint, keywords.GetUTF8String(), context);
        // Logging is optional; the browser opens whether or not an event was recorded.
        if (const auto usage = FromSession<IUsageEventLogger>(); usage && usage->IsEnabled())
            usage->LogEvent("CorvaneVaulta", "Search", VaultaEventLabel(entryPoint));
        ShellUtils::OpenInBrowser(address);
    }
};

constexpr ImplementationOf<IVaultaUtils> kVaultaUtilsImpl{67388};
REGISTER_IMPLEMENTATION(VaultaUtils, kVaultaUtilsImpl);
const AddIn kVaultaUtilsOnUtils{kUtilsBoss, {kVaultaUtilsImpl}};

} // namespace

std::string MakeVaultaSearchAddress(std::uint32_t entryPoint, std::string_view keywords,
                                    const VaultaAddressContext& context)
{
    // Keywords choose both the path and the query: without them the address leads to the site's
    // start instead of its search.
    const bool searches = !keywords.empty();
    std::string address(context.staging ? kStagingSite : kRedirectSite);
    if (context.staging)
        address += searches ? "/Search" : "/";
    else
        address += searches ? "/go/inapp_vaultasearch" : "/go/search_corvane_vaulta/";
    std::string query(kQuery);
    if (searches)
        query += kKeywordsParameter;
    ZqString filled = ZqString::Literal(query);
    const std::string_view location = EntryOf(entryPoint).location;
    // The arguments go in the order of the placeholders, ^1 to ^4. The keywords are encoded first,
    // since a raw "&" among them would start a new parameter.
    StringUtils::ReplaceStringParameters(&filled, ZqString::Literal(context.application), ZqString::Literal(location),
                                         ZqString::Literal(context.locale),
                                         ZqString::Literal(StringUtils::PercentEncodeQuery(keywords)));
    return address + filled.GetUTF8String();
}

std::string_view VaultaEventLabel(std::uint32_t entryPoint)
{
    // The label can differ from the place named in the address: entry point 0 is logged as
    // "AppBar" but sent as "NavBar".
    return EntryOf(entryPoint).label;
}
