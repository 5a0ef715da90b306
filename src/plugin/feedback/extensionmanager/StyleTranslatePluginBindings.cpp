/*
 * Passes the host's requests to one extension as named commands, through the application's
 * controller. The dialog request and the token both go through `Execute`, the first without an
 * argument, the second with the token as its argument. The feature test stands apart and asks the
 * feature cookies.
 */
#include "hostlib/base/CookiesManager.h"
#include "hostlib/extensions/IExtensionFeatureBindings.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/ImmutableString.h"

namespace {

// Sent as text, so a change to the id or to a command name needs the same change in the extension.
const lumocore::utility::ImmutableString kExtensionId("com.corvane.tessary.StyleTranslatePlugin");
const lumocore::utility::ImmutableString kShowDialogCommand("ShowTranslateDialog");
const lumocore::utility::ImmutableString kTokenCommand("SetAuthTokenForPlugin");

/// The identity service's type for the extension's token.
constexpr int32_t kTokenServiceType = 20;
constexpr int32_t kStyleTranslateCookie = 54;

void Execute(const lumocore::utility::ImmutableString& command, const std::optional<std::string>& argument)
{
    // With no controller the command is dropped, and the caller is not told.
    if (const auto controller = FromApplication<IZekController>())
        controller->ExecuteCommand(kExtensionId.view(), command.view(), argument);
}

/// The host's way to the style-translate extension: whether the feature is on, the user's token, and its dialog.
class StyleTranslatePluginBindings final : public CZqUnknown<IStyleTranslatePluginBindings> {
public:
    using CZqUnknown::CZqUnknown;

    void ShowTranslateDialog() override { Execute(kShowDialogCommand, std::nullopt); }

    void SendAuthTokenToPlugin() override
    {
        const ServicesConnectionManager* connections = ServicesConnectionManager::GetInstance();
        // The connection is validated before the token is fetched; without a manager or a valid
        // connection no command goes out.
        if (!connections || !connections->ValidateKYRConnection(kTokenServiceType, true, nullptr))
            return;
        std::string token;
        connections->GetKYRToken(kTokenServiceType, token);
        Execute(kTokenCommand, token);
    }

    int16_t IsStyleTranslateEnabled() const override
    {
        // Asked anew at each call, so the answer follows the cookies; a missing manager counts as
        // off.
        const CookiesManager* cookies = CookiesManager::GetInstance();
        return cookies && cookies->IsCookiePresent(kStyleTranslateCookie) ? 1 : 0;
    }
};

constexpr ImplementationOf<IStyleTranslatePluginBindings> kStyleTranslatePluginBindingsImpl{137423};
REGISTER_IMPLEMENTATION(StyleTranslatePluginBindings, kStyleTranslatePluginBindingsImpl);
const BossClass kBindingsBoss{kStyleTranslatePluginBindingsBoss, {kStyleTranslatePluginBindingsImpl}};

} // namespace
