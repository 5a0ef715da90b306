#pragma once

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The command that switches the interface locale. Set the new locale, then process it.
inline constexpr auto kChangeLocaleCmdBoss = IdFromName<ClassID>("ChangeLocaleCmdBoss");

class IChangeLocaleCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{8712};

    virtual void SetNewLocale(ZqLocaleId locale) = 0;
    /// The command records the locale in force when it runs.
    virtual void SetOldLocale(ZqLocaleId locale) = 0;
    [[nodiscard]] virtual ZqLocaleId GetNewLocale() const = 0;
    [[nodiscard]] virtual ZqLocaleId GetOldLocale() const = 0;
};
