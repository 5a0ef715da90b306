#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/shell/localization/LocalizationIDs.h"

namespace {

/// The locale that a change-locale command is to switch to, and the one that it found in force.
class ChangeLocaleCmdData final : public CZqUnknown<IChangeLocaleCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetNewLocale(ZqLocaleId locale) override { newLocale_ = locale; }
    void SetOldLocale(ZqLocaleId locale) override { oldLocale_ = locale; }
    [[nodiscard]] ZqLocaleId GetNewLocale() const override { return newLocale_; }
    [[nodiscard]] ZqLocaleId GetOldLocale() const override { return oldLocale_; }

private:
    static constexpr ZqLocaleId kUnset{0xFFFF, UILanguage{0xFFFF}};

    ZqLocaleId oldLocale_ = kUnset;
    ZqLocaleId newLocale_ = kUnset;
};

} // namespace

REGISTER_IMPLEMENTATION(ChangeLocaleCmdData, kChangeLocaleCmdDataImpl);
