/*
 * Turns a node's attributes, inline style and classes into graphic, fill and stroke styles. Each
 * source becomes a property map, and the maps are applied in turn to the same styles, so a
 * property that is absent must leave its field alone. Fill and stroke start from the top of the
 * inheritance stacks, while the graphic style starts afresh for each node. The same code runs
 * again while drawing, when a lent style sheet is applied to a copy of an element's styles.
 */
#include "libs/svgterse/document/Keywords.h"
#include "libs/svgterse/document/SVGDocumentImpl.h"
#include "libs/svgterse/strings/SVGStringParser.h"
#include "platform/lumo/core/Assertions.h"

namespace SVGTerse {
namespace {

using namespace SVGStringParser;
using Text = std::optional<std::string_view>;

Text Find(const PropertyMap& properties, std::string_view name)
{
    const auto property = properties.find(name);
    return property == properties.end() ? Text() : Text(property->second);
}

// Clamps what it reads, so 1.5 becomes 1. Without text the opacity stays as it was.
void ParseOpacity(Text text, float& opacity)
{
    if (text && ParseNumber(*text, opacity))
        opacity = std::clamp(opacity, 0.0f, 1.0f);
}

void ParseFillRule(Text text, FillRule& rule)
{
    ParseKeyword(text, rule, {{"evenodd", FillRule::kEvenOdd}, {"nonzero", FillRule::kNonZero}});
}

/// A width of zero, and one that cannot be read, switch the stroke off.
void ParseStrokeWidth(std::string_view text, float reference, StrokeStyle& style)
{
    // A negative width changes nothing: -2 fails the first test and is not zero, so the inherited
    // width and stroke remain. A positive width does not switch the stroke back on.
    float width = 0;
    if (ParseLengthOrPercentage(text, reference, width) && width >= 0)
        style.lineWidth = width;
    if (width == 0)
        style.hasStroke = false;
}

/// No dashes, which is also how "none" ends up, mean a solid line.
std::vector<float> ParseDashArray(std::string_view text, float reference)
{
    std::vector<float> dashes;
    // One negative length discards the whole list.
    if (!ParseListOfLengthOrPercentage(text, reference, dashes) || std::ranges::min(dashes) < 0)
        return {};
    // An odd list is repeated once so that dashes and gaps pair up: 5 3 2 becomes 5 3 2 5 3 2. The
    // resize comes before the iterators are taken, as it may move the elements.
    if (const std::size_t count = dashes.size(); count % 2 == 1) {
        dashes.resize(2 * count);
        std::copy_n(dashes.begin(), count, dashes.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return dashes;
}

} // namespace

/// Attributes come first, then the style attribute, then the classes in the order written; the last one wins.
SVGDocumentImpl::ParsedNode SVGDocumentImpl::ParseGraphic(const XMLNode& node) const
{
    // Opacity, display, clipping and stop colours are not inherited; only fill and stroke come
    // from the stacks. The stacks are only read here, so pushing the result for the children is up
    // to the caller.
    ParsedNode parsed{{.fill = mFillStyleStack.back(), .stroke = mStrokeStyleStack.back()}};
    ApplyProperties(parsed, ParsePresentationAttributes(node));
    ParseCSSAttributes(node, parsed);
    // The parse root is recognised by its address, and its own transform attribute is not read.
    if (&node != mParseRootNode)
        parsed.graphic.transform = ParseTransformAttribute(node, "transform");
    if (const auto id = node.Attribute("id"))
        parsed.id = id.value;
    return parsed;
}

// Gathers only the names listed here, so a new property must be added to the list before it can
// work as an attribute. Style declarations do not pass through it.
PropertyMap SVGDocumentImpl::ParsePresentationAttributes(const XMLNode& node)
{
    static constexpr const char* kNames[] = {
        "color",
        "clip-rule",
        "fill",
        "fill-rule",
        "fill-opacity",
        "stroke",
        "stroke-dasharray",
        "stroke-dashoffset",
        "stroke-linecap",
        "stroke-linejoin",
        "stroke-miterlimit",
        "stroke-opacity",
        "stroke-width",
        "visibility",
        "clip-path",
        "display",
        "opacity",
        "stop-opacity",
        "stop-color",
    };
    PropertyMap properties;
    for (const char* name : kNames) {
        if (const auto attribute = node.Attribute(name))
            properties.emplace(name, attribute.value);
    }
    return properties;
}

void SVGDocumentImpl::ParseCSSAttributes(const XMLNode& node, ParsedNode& parsed) const
{
    if (const auto style = node.Attribute("style")) {
        // The text of the attribute goes through the parser for whole sheets, and the declarations
        // of the first rule are what counts.
        if (const CSSInfo rules = ParseAndMergeCSSRules(style.value); !rules.empty())
            ApplyProperties(parsed, rules.front().declarations);
    }

    std::vector<std::string> classNames;
    if (const auto classes = node.Attribute("class"))
        ParseListOfStrings(classes.value, classNames);
    for (std::string& className : classNames) {
        if (const PropertyMap* declarations = FindClassRule(mCSSInfo, className))
            ApplyProperties(parsed, *declarations);
        // The name is kept even when the document has no rule for it, because a lent sheet may
        // have one. It is moved last, after the lookup has used it.
        parsed.classNames.insert(std::move(className));
    }
}

/// The sheet applies to the elements that follow it.
void SVGDocumentImpl::ParseStyle(const XMLNode& node)
{
    // The sheet is assigned, not merged, so no rules may have been read before it.
    ASSERT_MSG(mCSSInfo.empty(), "mCSSInfo.getElements().size() == 0");
    mCSSInfo = ParseStyleSheet(node.Value());
}

void SVGDocumentImpl::ApplyExternalCSS(const ClassNames& classNames, Styles& styles) const
{
    if (!mExternalCSS)
        return;
    // The names are a sorted set, so if classes "b" and "a" set the same property, "b" wins,
    // whatever order they were written in.
    for (const std::string& className : classNames) {
        if (const PropertyMap* declarations = FindClassRule(*mExternalCSS, className))
            ApplyProperties(styles, *declarations);
    }
}

void SVGDocumentImpl::ApplyProperties(Styles& styles, const PropertyMap& properties) const
{
    if (properties.empty())
        return;
    ParseGraphicProperties(styles.graphic, properties);
    ParseFillProperties(styles.fill, properties);
    ParseStrokeProperties(styles.stroke, properties);
}

void SVGDocumentImpl::ParseGraphicProperties(GraphicStyle& style, const PropertyMap& properties) const
{
    // The id lies between these five characters and the closing bracket: "url(#a)" has seven, so
    // one is taken from position 5. Shorter values such as "none" must be skipped, since substr
    // throws when it starts past the end.
    constexpr std::size_t kPrefixLength = std::string_view("url(#").size();

    ParseOpacity(Find(properties, "opacity"), style.opacity);
    ParseKeyword(Find(properties, "display"), style.display, {{"none", false}});
    ParseOpacity(Find(properties, "stop-opacity"), style.stopOpacity);
    if (const Text color = Find(properties, "stop-color"))
        ParseColor(*color, style.stopColor, true);

    if (const Text url = Find(properties, "clip-path"); url && url->size() >= kPrefixLength) {
        // Only clip paths already in the map are found. An unknown id leaves the clipping as it
        // was.
        const auto clip = mClippingPathMap.find(url->substr(kPrefixLength, url->size() - kPrefixLength - 1));
        if (clip != mClippingPathMap.end())
            style.clippingPath = clip->second;
    }
}

void SVGDocumentImpl::ParsePaintProperty(Text text, PaintImpl& paint, bool& hasPaint) const
{
    if (!text)
        return;
    if (const ParseResult result = ParsePaint(*text, mGradientMap, mViewBoxRect, paint);
        result != ParseResult::kInvalid)
        hasPaint = result == ParseResult::kSuccess;
}

void SVGDocumentImpl::ParseFillProperties(FillStyle& style, const PropertyMap& properties) const
{
    ParsePaintProperty(Find(properties, "fill"), style.internalPaint, style.hasFill);
    ParseOpacity(Find(properties, "fill-opacity"), style.fillOpacity);
    ParseFillRule(Find(properties, "fill-rule"), style.fillRule);
    ParseFillRule(Find(properties, "clip-rule"), style.clipRule);
    // Visibility is part of the fill style and so is inherited. A child of a hidden group can
    // therefore set "visible" and be drawn.
    ParseKeyword(Find(properties, "visibility"), style.visibility,
                 {{"hidden", false}, {"collapse", false}, {"visible", true}});
    if (const Text color = Find(properties, "color"))
        ParseColor(*color, style.color, false);
}

void SVGDocumentImpl::ParseStrokeProperties(StrokeStyle& style, const PropertyMap& properties) const
{
    // Percentages in the width, the dash offset and the dashes all refer to the diagonal of the
    // view box.
    const float diagonal = ReferenceLength(LengthAxis::kDiagonal);

    // Must come before the width, which may switch off the stroke that a valid paint has just
    // switched on.
    ParsePaintProperty(Find(properties, "stroke"), style.internalPaint, style.hasStroke);
    ParseOpacity(Find(properties, "stroke-opacity"), style.strokeOpacity);
    ParseKeyword(Find(properties, "stroke-linecap"), style.lineCap,
                 {{"butt", LineCap::kButt}, {"round", LineCap::kRound}, {"square", LineCap::kSquare}});
    ParseKeyword(Find(properties, "stroke-linejoin"), style.lineJoin,
                 {{"miter", LineJoin::kMiter}, {"round", LineJoin::kRoundJoin}, {"bevel", LineJoin::kBevel}});
    if (const Text width = Find(properties, "stroke-width"))
        ParseStrokeWidth(*width, diagonal, style);
    // A limit below 1 is ignored, so 0.5 keeps the inherited one.
    if (float limit = 0; ParseNumber(Find(properties, "stroke-miterlimit").value_or(""), limit) && limit >= 1)
        style.miterLimit = limit;
    if (const Text offset = Find(properties, "stroke-dashoffset"))
        ParseLengthOrPercentage(*offset, diagonal, style.dashOffset);
    if (const Text dashes = Find(properties, "stroke-dasharray"))
        style.dashArray = ParseDashArray(*dashes, diagonal);
}

} // namespace SVGTerse
