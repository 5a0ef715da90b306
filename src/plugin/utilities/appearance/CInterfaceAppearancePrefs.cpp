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
        return Read<&Facade::IUserInterfacePreferencesFacade::GetUIBrightness>(level);
    }

    int16_t SetUIBrightness(ZqReal level) override
    {
        return Write<&Facade::IUserInterfacePreferencesFacade::SetUIBrightness>(level);
    }

    bool GetPasteboardColor(int32_t& color) override
    {
        return Read<&Facade::IUserInterfacePreferencesFacade::GetPasteboardColor>(color);
    }

    int16_t SetPasteboardColor(int32_t color) override
    {
        return Write<&Facade::IUserInterfacePreferencesFacade::SetPasteboardColor>(color);
    }

private:
    /// Without the preferences the value is left as it was; the host is still told it has one.
    template <auto Get, typename T>
    static bool Read(T& value)
    {
        if (const PreferencesFacade facade; facade)
            value = ((*facade).*Get)();
        return true;
    }

    /// The host's interface answers a 16-bit result.
    template <auto Set, typename T>
    static int16_t Write(T value)
    {
        const PreferencesFacade facade;
        return static_cast<int16_t>(facade ? ((*facade).*Set)(value) : kFailure);
    }
};

constexpr ImplementationOf<IInterfaceAppearancePrefs> kCInterfaceAppearancePrefsImpl{91246};

} // namespace

REGISTER_IMPLEMENTATION(CInterfaceAppearancePrefs, kCInterfaceAppearancePrefsImpl);
const AddIn kAppearancePrefsOnSession{kSessionBoss, {kCInterfaceAppearancePrefsImpl}};
