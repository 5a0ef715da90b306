#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// A very small CSS: one rule to a line, one simple selector, and declarations that each end in a semicolon.
// A missing selector or a declaration without a value throws `std::invalid_argument`.

namespace SVGTerse {

/// Value texts by property name.
using PropertyMap = std::map<std::string, std::string, std::less<>>;

enum class CSSSelectorKind { kTag, kClass, kId };

struct CSSSelector {
    CSSSelectorKind kind = CSSSelectorKind::kTag;
    std::string name;

    bool operator==(const CSSSelector&) const = default;
};

struct CSSRule {
    CSSSelector selector;
    PropertyMap declarations;

    bool operator==(const CSSRule&) const = default;
};

using CSSInfo = std::vector<CSSRule>;

/// Of rules with the same selector, the last replaces the others whole.
[[nodiscard]] CSSInfo ParseCSSRules(const std::string& text);

/// Rules with the same selector are merged, and the first value of each property holds.
[[nodiscard]] CSSInfo ParseAndMergeCSSRules(const std::string& text);

/// The text of a `style` element, whose rules may span lines, share them, and list several selectors.
[[nodiscard]] CSSInfo ParseStyleSheet(std::string text);

[[nodiscard]] CSSRule ParseCSSRule(std::string_view text);
[[nodiscard]] CSSSelector ParseCSSSelector(std::string_view text);
[[nodiscard]] PropertyMap ParseCSSDeclarations(std::string_view block);
[[nodiscard]] std::pair<std::string, std::string> ParseCSSDeclaration(std::string_view text);

/// The declarations for a class, or null.
[[nodiscard]] const PropertyMap* FindClassRule(const CSSInfo& rules, std::string_view className);

} // namespace SVGTerse
