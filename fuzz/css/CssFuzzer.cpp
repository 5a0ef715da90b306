// Any text either is refused with `std::invalid_argument`, or gives rules that each have a declaration, a selector
// that is not empty, and, where a later rule replaces an earlier one, a selector of their own.

#include "libs/svgterse/css/CSSParser.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

using namespace SVGTerse;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckRules(const CSSInfo& rules)
{
    for (auto rule = rules.begin(); rule != rules.end(); ++rule) {
        Require(!rule->declarations.empty());
        Require(rule->selector.kind != CSSSelectorKind::kTag || !rule->selector.name.empty());
        Require(
            std::find_if(rule + 1, rules.end(), [&](const CSSRule& later) { return later.selector == rule->selector; })
            == rules.end());
        for (const auto& [name, value] : rule->declarations)
            Require(!value.empty());
    }
}

void Check(auto parse)
{
    try {
        CheckRules(parse());
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check([&] { return ParseCSSRules(text); });
    Check([&] { return ParseAndMergeCSSRules(text); });
    try {
        Check([&] { return ParseStyleSheet(text); });
    } catch (const std::out_of_range&) {
        // A selector list without a block; the document that holds it is refused.
        Require(text.find(',') != std::string::npos);
    }
    return 0;
}
