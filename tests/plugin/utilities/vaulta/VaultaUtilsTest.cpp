#include "plugin/utilities/vaulta/api/IVaultaUtils.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/windows/system/Shell.h"

#include <gtest/gtest.h>

namespace {

constexpr char kQuery[] = "?x-product=TYPX%2FTessary&x-product-location=^&as_camptype=TYPX&as_content=^&locale=en_US"
                          "&sso_inbound=1";

/// The query for a location, with `^` standing for it.
std::string QueryAt(std::string_view location)
{
    std::string query = kQuery;
    for (std::size_t at; (at = query.find('^')) != std::string::npos;)
        query.replace(at, 1, location);
    return query;
}

TEST(VaultaSearchAddress, EachEntryPointAndEnvironmentHasItsAddress)
{
    struct Case {
        std::uint32_t entryPoint;
        std::string_view keywords;
        bool staging;
        std::string expected;
    };
    const Case cases[] = {
        {3, "red car", false,
         "https://go.corvane.example/go/inapp_vaultasearch" + QueryAt("NavBarSearch") + "&k=red%20car"},
        {0, "", false, "https://go.corvane.example/go/search_corvane_vaulta/" + QueryAt("NavBar")},
        {1, "", true, "https://staging.vaulta.corvane.example/" + QueryAt("FileMenu")},
        {2, "sky", true, "https://staging.vaulta.corvane.example/Search" + QueryAt("FrameContextMenu") + "&k=sky"},
        {7, "", false, "https://go.corvane.example/go/search_corvane_vaulta/" + QueryAt("Other")},
        // Keywords cannot add a parameter of their own, nor a parameter marker.
        {3, "a&locale=xx ^1", false,
         "https://go.corvane.example/go/inapp_vaultasearch" + QueryAt("NavBarSearch") + "&k=a%26locale%3Dxx%20%5E1"},
    };
    for (const Case& c : cases) {
        const VaultaAddressContext context{.staging = c.staging, .application = "Tessary", .locale = "en_US"};
        EXPECT_EQ(MakeVaultaSearchAddress(c.entryPoint, c.keywords, context), c.expected) << c.entryPoint;
    }
}

TEST(VaultaSearchAddress, EachEntryPointHasTheLabelOfItsUsageEvent)
{
    EXPECT_EQ(VaultaEventLabel(0), "AppBar");
    EXPECT_EQ(VaultaEventLabel(1), "FileMenu");
    EXPECT_EQ(VaultaEventLabel(2), "ContextMenu");
    EXPECT_EQ(VaultaEventLabel(3), "SearchInitiated");
    EXPECT_EQ(VaultaEventLabel(7), "Other");
}

TEST(VaultaUtils, OpensTheSearchAndMatchesTheLayoutProductsInterface)
{
    ExecutionContext context;
    const ZqLocaleId was = WLocaleSetting::GetLocale();
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    const Utils<IVaultaUtils> vaulta;
    ASSERT_TRUE(vaulta);
    EXPECT_TRUE(vaulta->MatchesUILocale());
    vaulta->OpenVaultaSearch(IVaultaUtils::kAppBarSearch, ZqString::Literal(std::string_view("été")));
    ASSERT_FALSE(windows::ShellOpenedAddresses().empty());
    EXPECT_EQ(windows::ShellOpenedAddresses().back(),
              "https://go.corvane.example/go/inapp_vaultasearch" + QueryAt("NavBarSearch") + "&k=%C3%A9t%C3%A9");

    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kEnglishUS));
    EXPECT_FALSE(vaulta->MatchesUILocale());
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kAllProducts, UILanguage::kEnglishUS));
    EXPECT_TRUE(vaulta->MatchesUILocale());
    WLocaleSetting::SetLocale(was);
}

} // namespace
