#pragma once

#include "libs/localized_strings/LocalizedStrings.h"
#include "platform/lumo/core/Localizer.h"

#include <optional>
#include <string>
#include <string_view>

/// Translates the framework's resource strings from two sources: the dictionary that the framework fills with its
/// modules' files, and the host's string tables. It decides per key which answers first, works on threads that have
/// no host context, and always answers: when neither source knows a key, with the default text written into it.
class Ty_Lm_Localizer final : public lumocore::config::Localizer {
public:
    Ty_Lm_Localizer();
    ~Ty_Lm_Localizer() override;

    [[nodiscard]] std::u16string Localize(std::string_view key) const override;
    void LoadDictionary(std::u16string_view path) override;

    /// Keys that the dictionary answers even when the host is to be asked first.
    [[nodiscard]] static bool IsDictionaryOnlyKey(std::string_view key);
    /// The host's lookup that any thread may use.
    [[nodiscard]] static std::optional<std::u16string> LookupWithoutContext(std::string_view key);

private:
    [[nodiscard]] std::optional<std::u16string> FromDictionary(const std::string& key, bool dictionaryOnly) const;
    [[nodiscard]] static std::u16string FromHost(std::string_view key, bool wrapped);

    DictionaryHandle dictionary_;
};
