/*
 * Parses the small CSS dialect into a list of rules, one rule to a line. Style sheet text is first
 * rewritten into that form: line breaks become spaces, each closing brace ends a line, and
 * selector lists are written out as separate rules. Both routes then meet in ParseLines, which
 * differs only in how it treats a repeated selector. Errors leave as exceptions, so a malformed
 * rule costs the caller the whole list.
 */
#include "libs/svgterse/css/CSSParser.h"

#include "libs/svgterse/Tracing.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/tokenizer.hpp>

#include <algorithm>
#include <stdexcept>

namespace SVGTerse {
namespace {

constexpr std::size_t kMissing = std::string_view::npos;

std::string Trimmed(std::string_view text)
{
    return boost::trim_copy(std::string(text));
}

/// The pieces between separators, less the empty ones.
auto Split(const std::string& text, const char* separator)
{
    // The tokenizer holds iterators into the text, so the string must outlive the result; do not
    // pass a temporary.
    return boost::tokenizer<boost::char_separator<char>>(text, boost::char_separator<char>(separator));
}

enum class Repeated { kReplace, kMerge };

CSSInfo ParseLines(const std::string& text, Repeated repeated)
{
    CSSInfo rules;
    for (const std::string& line : Split(text, "\n")) {
        // A blank line would otherwise throw in ParseCSSRule for its empty selector.
        if (Trimmed(line).empty())
            continue;

        CSSRule rule = ParseCSSRule(line);
        if (const auto earlier = std::ranges::find(rules, rule.selector, &CSSRule::selector); earlier != rules.end()) {
            if (repeated == Repeated::kMerge) {
                // Only properties that the earlier rule lacks move over: x:1 followed by x:2 and
                // y:3 gives x:1 and y:3.
                earlier->declarations.merge(rule.declarations);
                rule = std::move(*earlier);
            }
            // Erasing here and appending below puts a repeated selector at its last position: .a,
            // .b, .a ends as .b, .a.
            rules.erase(earlier);
        }
        // In replace mode an empty block therefore removes an earlier rule for the same selector.
        if (!rule.declarations.empty())
            rules.push_back(std::move(rule));
    }
    return rules;
}

/// Gives each selector of a list a line of its own.
std::string ExpandSelectorList(const std::string& rule)
{
    if (rule.find(',') == kMissing)
        return rule + '\n';

    const std::size_t open = rule.find('{');
    const std::string block = rule.substr(open); // A list without a block throws here.
    const std::string selectors = rule.substr(0, open);
    std::string lines;
    // For example, "a,b{x:1;}" becomes "a {x:1;}" and "b {x:1;}", each on its own line.
    for (const std::string& selector : Split(selectors, ","))
        lines.append(selector).append(" ").append(block).append("\n");
    return lines;
}

} // namespace

CSSInfo ParseCSSRules(const std::string& text)
{
    return ParseLines(text, Repeated::kReplace);
}

CSSInfo ParseAndMergeCSSRules(const std::string& text)
{
    return ParseLines(text, Repeated::kMerge);
}

CSSInfo ParseStyleSheet(std::string text)
{
    Trace(kCSSTrace, "ParseStyle INPUT:\n", text);
    // The pair comes first so that a Windows line end becomes one space, not two. Afterwards a
    // newline can only mean the end of a rule.
    for (const char* lineEnd : {"\r\n", "\r", "\n"})
        boost::replace_all(text, lineEnd, " ");
    boost::trim(text);
    boost::replace_all(text, "}", "}\n");
    Trace(kCSSTrace, "ParseStyle CLEANED:\n", text);

    std::string lines;
    for (const std::string& rule : Split(text, "\n"))
        lines += ExpandSelectorList(Trimmed(rule));
    Trace(kCSSTrace, "ParseStyle OUTPUT:\n", lines);
    return ParseAndMergeCSSRules(lines);
}

CSSRule ParseCSSRule(std::string_view text)
{
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}');
    const std::size_t start = open == kMissing ? 0 : open + 1;
    // In "a{x:1;}" start is 2 and close is 6, so four characters are taken. Without a closing
    // brace the count is huge and substr stops at the end of the text.
    PropertyMap declarations = ParseCSSDeclarations(text.substr(start, close < start ? kMissing : close - start));
    return {ParseCSSSelector(text.substr(0, open)), std::move(declarations)};
}

CSSSelector ParseCSSSelector(std::string_view text)
{
    const std::string selector = Trimmed(text);
    if (selector.empty())
        throw std::invalid_argument("empty CSS selector");
    if (selector.starts_with('.'))
        return {CSSSelectorKind::kClass, selector.substr(1)};
    if (selector.starts_with('#'))
        return {CSSSelectorKind::kId, selector.substr(1)};
    return {CSSSelectorKind::kTag, selector};
}

PropertyMap ParseCSSDeclarations(std::string_view block)
{
    PropertyMap declarations;
    for (std::size_t end; (end = block.find(';')) != kMissing; block.remove_prefix(end + 1)) {
        if (auto declaration = ParseCSSDeclaration(block.substr(0, end)); !declaration.second.empty())
            declarations.insert(std::move(declaration));
    }
    return declarations;
}

std::pair<std::string, std::string> ParseCSSDeclaration(std::string_view text)
{
    const std::size_t colon = text.find(':');
    // "x:" throws here, but "x: " passes with an empty value, and ParseCSSDeclarations then drops
    // it.
    if (colon == kMissing || colon + 1 == text.size())
        throw std::invalid_argument("value not found");
    return {Trimmed(text.substr(0, colon)), Trimmed(text.substr(colon + 1))};
}

const PropertyMap* FindClassRule(const CSSInfo& rules, std::string_view className)
{
    const auto rule = std::ranges::find_if(rules, [&](const CSSRule& candidate) {
        return candidate.selector.kind == CSSSelectorKind::kClass && candidate.selector.name == className;
    });
    // The pointer leads into the caller's list and lasts only until that list changes.
    return rule == rules.end() ? nullptr : &rule->declarations;
}

} // namespace SVGTerse
