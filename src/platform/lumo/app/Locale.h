#pragma once

#include <string>
#include <string_view>

namespace lumocore {

/// The language in which the framework speaks to the user, named as ICU names it ("en_US").
class Locale {
public:
    /// `folder` holds the framework's own dictionaries; empty for none.
    static void Initialize(std::u16string_view name, std::u16string_view folder);
    /// "en_US" until Initialize.
    [[nodiscard]] static std::u16string GetName();
    [[nodiscard]] static std::u16string GetFolder();
};

} // namespace lumocore
