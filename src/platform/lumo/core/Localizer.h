#pragma once

#include <string>
#include <string_view>

namespace lumocore::config {

/// Translates the framework's resource strings. The application supplies it.
class Localizer {
public:
    virtual ~Localizer() = default;

    /// The text to show for a UTF-8 key such as `$$$/Dialog/OK=OK`. Any thread may ask, and there is always an answer.
    [[nodiscard]] virtual std::u16string Localize(std::string_view key) const = 0;

    /// Adds a dictionary file, whose texts override earlier ones. Done before anything is translated.
    virtual void LoadDictionary(std::u16string_view path) = 0;
};

} // namespace lumocore::config
