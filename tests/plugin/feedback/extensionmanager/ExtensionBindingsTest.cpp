/*
 * Checks that the style and layout bindings turn calls into commands for a loaded extension and
 * that each feature is switched by its own cookie. Commands are read back from LocalExtensions and
 * the user comes from LocalIdentity. Both are shared instances, as is the cookie manager, so all
 * three are cleared before and after each test.
 */
#include "host/services/LocalExtensions.h"
#include "host/services/LocalIdentity.h"
#include "hostlib/base/CookiesManager.h"
#include "hostlib/extensions/IExtensionFeatureBindings.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "tests/support/LoadedExtensions.h"

#include <gtest/gtest.h>

namespace {

constexpr char kExtension[] = "com.corvane.tessary.StyleTranslatePlugin";

class ExtensionBindingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        extensions.Reset();
        identity.Reset();
        CookiesManager::GetInstance()->ClearCookies();
        // The bindings were created with the fixture's members, so a failure to create either one
        // stops the test here, before it is used.
        ASSERT_TRUE(styles && layout);
    }
    void TearDown() override
    {
        extensions.Reset();
        identity.Reset();
        CookiesManager::GetInstance()->ClearCookies();
    }

    ExecutionContext context;
    LoadedExtensions loaded{kExtension};
    // References to the shared instances, so what a test sets on them is what the bindings meet.
    LocalExtensions& extensions = LocalExtensions::Instance();
    LocalIdentity& identity = LocalIdentity::Instance();
    InterfacePtr<IStyleTranslatePluginBindings> styles =
        CreateObject<IStyleTranslatePluginBindings>(kStyleTranslatePluginBindingsBoss);
    InterfacePtr<IImageToLayoutPluginBindings> layout =
        CreateObject<IImageToLayoutPluginBindings>(kImageToLayoutPluginBindingsBoss);
};

TEST_F(ExtensionBindingsTest, TheDialogIsAskedForWithNoArgument)
{
    styles->ShowTranslateDialog();
    EXPECT_EQ(extensions.commands,
              (std::vector<ExtensionCommand>{{kExtension, "ShowTranslateDialog", std::nullopt, std::nullopt}}));
}

TEST_F(ExtensionBindingsTest, TheTokenGoesOnlyToASignedInUsersExtensionAndIsNotKept)
{
    std::vector<std::optional<std::string>> delivered;
    extensions.delivered = [&](const std::string&, const std::string&, const std::optional<std::string>& payload) {
        delivered.push_back(payload);
    };
    // Nobody is signed in after SetUp. Nothing is delivered, and the record at the end has no
    // entry for this call either.
    styles->SendAuthTokenToPlugin();
    EXPECT_TRUE(delivered.empty());

    // A valid connection without a token still sends one, empty.
    identity.SignIn("user-1", "");
    styles->SendAuthTokenToPlugin();
    // Changed without signing in again: the next call sends the new value, so the binding reads
    // the token each time it sends.
    identity.token = "secret";
    styles->SendAuthTokenToPlugin();
    EXPECT_EQ(delivered, (std::vector<std::optional<std::string>>{"", "secret"}));
    // The record tells that a token went, and how long it was, but not what it was.
    EXPECT_EQ(extensions.commands,
              (std::vector<ExtensionCommand>{{kExtension, "SetAuthTokenForPlugin", std::nullopt, 0},
                                             {kExtension, "SetAuthTokenForPlugin", std::nullopt, 6}}));
}

TEST_F(ExtensionBindingsTest, EachFeatureFollowsItsCookieAsSoonAsItChanges)
{
    // SetUp cleared the cookies, so both features start switched off.
    EXPECT_FALSE(styles->IsStyleTranslateEnabled());
    EXPECT_FALSE(layout->IsImageToLayoutEnabled());
    // 55 switches only the layout feature and 54, below, only the style one. The same binding
    // objects are asked again, so an answer kept from the first call would fail.
    CookiesManager::GetInstance()->SetCookiePresent(55, true);
    EXPECT_FALSE(styles->IsStyleTranslateEnabled());
    EXPECT_TRUE(layout->IsImageToLayoutEnabled());
    CookiesManager::GetInstance()->SetCookiePresent(54, true);
    CookiesManager::GetInstance()->SetCookiePresent(55, false);
    EXPECT_TRUE(styles->IsStyleTranslateEnabled());
    EXPECT_FALSE(layout->IsImageToLayoutEnabled());
    // The commands themselves do not look at the cookie.
    CookiesManager::GetInstance()->ClearCookies();
    styles->ShowTranslateDialog();
    EXPECT_EQ(extensions.commands.size(), 1u);
}

} // namespace
