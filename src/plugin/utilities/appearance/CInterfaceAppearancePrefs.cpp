#include "hostlib/appearance/IInterfaceAppearancePrefs.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

namespace {

using PreferencesFacade = Utils<Facade::IUserInterfacePreferencesFacade>;

/// Hands the host's appearance questions to the interface preferences, which keep both values and change them
/// through their own commands. It keeps nothing itself.
class CInterfaceAppearancePrefs final : public CZqUnknown<IInterfaceAppearancePrefs> {
public:
    using CZqUnknown::CZqUnknown;

    bool GetUIBrightness(ZqReal& level) override
    {
        if (const PreferencesFacade facade; facade)
            level = facade->GetUIBrightness();
        return true;
    }

    int16_t SetUIBrightness(ZqReal level) override
    {
        const PreferencesFacade facade;
        return Narrowed(facade ? facade->SetUIBrightness(level) : kFailure);
    }

    bool GetPasteboardColor(int32_t& color) override
    {
        if (const PreferencesFacade facade; facade)
            color = facade->GetPasteboardColor();
        return true;
    }

    int16_t SetPasteboardColor(int32_t color) override
    {
        const PreferencesFacade facade;
        return Narrowed(facade ? facade->SetPasteboardColor(color) : kFailure);
    }

private:
    /// The host's interface answers a 16-bit result.
    static int16_t Narrowed(ErrorCode code) { return static_cast<int16_t>(code); }
};

constexpr ImplementationOf<IInterfaceAppearancePrefs> kCInterfaceAppearancePrefsImpl{91246};

} // namespace

REGISTER_IMPLEMENTATION(CInterfaceAppearancePrefs, kCInterfaceAppearancePrefsImpl);
const AddIn kAppearancePrefsOnSession{kSessionBoss, {kCInterfaceAppearancePrefsImpl}};
