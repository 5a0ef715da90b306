#pragma once

#include "hostlib/appearance/IInterfaceFonts.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <vector>

/// Interface fonts kept as a list of (locale, font number, font), filled for each locale on its first use by
/// `InitializeFonts`, which a subclass provides.
class InterfaceFonts : public CZqUnknown<IInterfaceFonts> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const InterfaceFontInfo& GetFont(ZqLocaleId locale, InterfaceFontID id) override;
    [[nodiscard]] const InterfaceFontInfo& GetFont(InterfaceFontID id) override;
    void AddFont(ZqLocaleId locale, InterfaceFontID id, const ZqString& name, std::int16_t size,
                 InterfaceFontStyle style) override;

    /// Adds the locale's fonts once; a locale whose fonts could not be had is tried again on its next use.
    virtual void InitializeFonts(ZqLocaleId locale) = 0;

    /// The font of an unknown number.
    [[nodiscard]] static const InterfaceFontInfo& DefaultFont();
    [[nodiscard]] std::size_t FontCount() const { return fonts_.size(); }

protected:
    [[nodiscard]] bool IsInitialized(ZqLocaleId locale) const;
    /// Appends without looking for an entry to replace: for filling a locale that has none yet.
    void AppendFont(ZqLocaleId locale, InterfaceFontID id, InterfaceFontInfo font);
    void MarkInitialized(ZqLocaleId locale);

private:
    struct Entry {
        ZqLocaleId locale;
        InterfaceFontID id;
        InterfaceFontInfo font;
    };

    void InitializeIfNeeded(ZqLocaleId locale);
    [[nodiscard]] const InterfaceFontInfo* Find(ZqLocaleId locale, InterfaceFontID id) const;

    std::vector<Entry> fonts_;
    std::vector<ZqLocaleId> initializedLocales_;
};
