#pragma once

#include "libs/svgterse/css/CSSParser.h"
#include "libs/svgterse/model/Elements.h"
#include "libs/svgterse/xml/XMLDocument.h"

#include <optional>

namespace SVGTerse {

/// Which measure of the view box a percentage refers to.
enum class LengthAxis { kHorizontal, kVertical, kDiagonal };

/// A document that is parsed once and drawn many times. It ignores, silently, whatever it does not understand.
class SVGDocumentImpl {
public:
    explicit SVGDocumentImpl(std::shared_ptr<SVGRenderer> renderer);

    /// Throws for a malformed style sheet; the document is then of no use.
    void ParseRootElement(const xml::XMLNode& root);

    [[nodiscard]] const RectF& ViewBox() const { return mViewBoxRect; }

    /// Lends rules that override the document's own. They must last for the renders until they are cleared.
    void SetExternalCSS(const CSSInfo* rules) { mExternalCSS = rules; }
    void ClearExternalCSS() { mExternalCSS = nullptr; }

    /// Scales the view box evenly to fit, at the top left of the area.
    void Render(const ColorMap& colors, float width, float height);

private:
    using XMLNode = xml::XMLNode;

    /// What every kind of element has.
    struct ParsedNode : Styles {
        ClassNames classNames;
        std::string id;
    };

    class InheritanceScope;

    // DocumentParser.cpp
    void ParseViewport(const XMLNode& root);
    void ParseChild(const XMLNode& child);
    void ParseChildren(const XMLNode& node, std::shared_ptr<Group> group);
    void ParseImage(const XMLNode& node, const ParsedNode& parsed);
    void ParseUse(const XMLNode& node, ParsedNode parsed);
    void ParseSymbol(const XMLNode& node, ParsedNode parsed);
    void ParseClipPath(const XMLNode& node, const ParsedNode& parsed);
    void AddChildToCurrentGroup(std::shared_ptr<Element> element, const std::string& id);
    void RecordElement(std::shared_ptr<Element> element, const std::string& id);
    [[nodiscard]] float ReferenceLength(LengthAxis axis) const;
    [[nodiscard]] float ParseLengthAttribute(const XMLNode& node, const char* name, LengthAxis axis,
                                             float fallback = 0) const;
    [[nodiscard]] PointF ParsePoint(const XMLNode& node, const char* xName, const char* yName) const;
    [[nodiscard]] std::shared_ptr<Transform> ParseTransformAttribute(const XMLNode& node, const char* name) const;

    // Properties.cpp
    [[nodiscard]] ParsedNode ParseGraphic(const XMLNode& node) const;
    [[nodiscard]] static PropertyMap ParsePresentationAttributes(const XMLNode& node);
    void ParseCSSAttributes(const XMLNode& node, ParsedNode& parsed) const;
    void ParseStyle(const XMLNode& node);
    void ApplyExternalCSS(const ClassNames& classNames, Styles& styles) const;
    void ApplyProperties(Styles& styles, const PropertyMap& properties) const;
    void ParseGraphicProperties(GraphicStyle& style, const PropertyMap& properties) const;
    void ParseFillProperties(FillStyle& style, const PropertyMap& properties) const;
    void ParseStrokeProperties(StrokeStyle& style, const PropertyMap& properties) const;
    void ParsePaintProperty(std::optional<std::string_view> text, PaintImpl& paint, bool& hasPaint) const;

    // Shapes.cpp
    [[nodiscard]] std::unique_ptr<Path> ParseShape(const XMLNode& node) const;
    [[nodiscard]] std::unique_ptr<Path> ParseRect(const XMLNode& node) const;
    [[nodiscard]] std::unique_ptr<Path> ParseEllipse(const XMLNode& node, PointF radii) const;
    [[nodiscard]] std::unique_ptr<Path> ParsePolyline(const XMLNode& node, bool closed) const;
    [[nodiscard]] std::unique_ptr<Path> ParsePath(const XMLNode& node) const;
    [[nodiscard]] std::unique_ptr<Path> ParseLine(const XMLNode& node) const;

    // Gradients.cpp
    void ParseGradient(const XMLNode& node, GradientType type);
    void ParseColorStops(const XMLNode& node, GradientImpl& gradient) const;
    [[nodiscard]] GradientStop ParseColorStop(const XMLNode& node, float previousOffset) const;

    // Rendering.cpp
    void RenderElement(const Element& element, const ColorMap& colors, float width, float height);
    void TraverseTree(const ColorMap& colors, const Element& element);
    void DrawGraphic(const ColorMap& colors, const Graphic& graphic, Styles& styles);
    void DrawReference(const ColorMap& colors, const Reference& reference, const GraphicStyle& style);

    RectF mViewBoxRect{0, 0, 320, 200};
    std::shared_ptr<SVGRenderer> mRenderer;
    const CSSInfo* mExternalCSS = nullptr;
    CSSInfo mCSSInfo;
    std::shared_ptr<Group> mGroup = std::make_shared<Group>();
    std::map<std::string, std::shared_ptr<Element>> mElementsById;

    // While parsing.
    const XMLNode* mParseRootNode = nullptr;
    std::vector<StrokeStyle> mStrokeStyleStack{StrokeStyle()};
    std::vector<FillStyle> mFillStyleStack{FillStyle()};
    std::vector<std::shared_ptr<Group>> mGroupStack{mGroup};
    GradientMap mGradientMap;
    std::map<std::string, std::shared_ptr<ClippingPath>, std::less<>> mClippingPathMap;

    // While drawing.
    std::set<const Element*> mVisitedElements;
    int mDepth = 0;
    int mReferencedElements = 0;
};

/// Lengths smaller than this count as zero.
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::epsilon();

[[nodiscard]] inline bool IsZero(float length)
{
    return std::abs(length) < kFloatEpsilon;
}

} // namespace SVGTerse
