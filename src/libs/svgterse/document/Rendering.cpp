/*
 * Draws the parsed tree by walking it from the root group. Each element's styles are copied,
 * overlaid with the lent style sheet and passed to the renderer, with colours resolved just before
 * a path is drawn. References are followed through the id map during the walk. The set of open
 * references, the depth and the element count are shared by the whole walk, which Render resets
 * before it starts.
 */
#include "libs/svgterse/document/SVGDocumentImpl.h"
#include "platform/lumo/core/Assertions.h"

namespace SVGTerse {
namespace {

// References can chain without nesting, and can multiply one another, so a short text may describe an endless drawing.
constexpr int kMaxDepth = 512;
// Five levels of ten references each would already come to 100,000 elements.
constexpr int kMaxReferencedElements = 50'000;

/// Turns a parsed colour or paint into what the renderer takes.
struct PaintResolver {
    const ColorMap& colors;
    Color currentColor;

    Color operator()(const Color& color) const { return color; }
    Color operator()(CurrentColor) const { return currentColor; }

    // Looked up at each render, so one parsed document can be drawn with different colours.
    Color operator()(const VariableColor& variable) const
    {
        const auto entry = colors.find(variable.name);
        return entry == colors.end() ? variable.fallback : entry->second;
    }

    Gradient operator()(const GradientImpl& parsed) const
    {
        // Copies just the base part; the parsed stops are then converted one by one, with each
        // stop's opacity folded into its colour.
        Gradient gradient = parsed;
        for (const GradientStop& stop : parsed.parsedStops)
            gradient.colorStops.push_back({stop.offset, std::visit(*this, stop.color).Faded(stop.opacity)});
        return gradient;
    }
};

Paint ResolvePaintImpl(const ColorMap& colors, const PaintImpl& paint, Color currentColor)
{
    // The result type is spelled out because the overloads return either a colour or a gradient,
    // and a plain visit needs them all to return the same.
    return std::visit<Paint>(PaintResolver{colors, currentColor}, paint);
}

} // namespace

void SVGDocumentImpl::Render(const ColorMap& colors, float width, float height)
{
    mVisitedElements.clear(); // The last render may have ended in an exception.
    mDepth = 0;
    mReferencedElements = 0;
    RenderElement(*mGroup, colors, width, height);
}

void SVGDocumentImpl::RenderElement(const Element& element, const ColorMap& colors, float width, float height)
{
    // The scale below divides by both sizes.
    if (mViewBoxRect.width == 0 || mViewBoxRect.height == 0)
        return;

    // The smaller ratio makes both sides fit: a box of 320 by 200 in an area of 640 by 300 gets
    // min(1.5, 2) = 1.5 and covers 480 by 300.
    const float scale = std::min(height / mViewBoxRect.height, width / mViewBoxRect.width);
    const GraphicStyle style{.transform = mRenderer->CreateTransform(1, 0, 0, 1, 0, 0)};
    // The origin is moved first, in view box units; after scaling, the shift would have to be
    // scaled too.
    style.transform->Translate(-mViewBoxRect.x, -mViewBoxRect.y);
    style.transform->Scale(scale, scale);

    const RendererSaveScope saved(mRenderer, style);
    TraverseTree(colors, element);
    ASSERT(mVisitedElements.empty());
}

void SVGDocumentImpl::TraverseTree(const ColorMap& colors, const Element& element)
{
    if (const auto& clip = element.graphicStyle.clippingPath; clip && !clip->hasClipContent)
        return;
    // Only elements reached through a reference count towards the second limit, and the count runs
    // on over the whole render.
    if (mDepth >= kMaxDepth || (!mVisitedElements.empty() && ++mReferencedElements > kMaxReferencedElements))
        return;

    Styles styles{element.graphicStyle};
    if (element.Type() == ElementType::kGraphic) {
        styles.fill = static_cast<const Graphic&>(element).fillStyle;
        styles.stroke = static_cast<const Graphic&>(element).strokeStyle;
    }
    ApplyExternalCSS(element.classNames, styles);
    if (!styles.graphic.display)
        return;

    // Every early return lies above this line, and no case may return, or the depth would not be
    // lowered again.
    ++mDepth;
    switch (element.Type()) {
    case ElementType::kImage: {
        const auto& image = static_cast<const Image&>(element);
        mRenderer->DrawImage(*image.imageData, styles.graphic, image.clipArea, image.fillArea);
        break;
    }
    case ElementType::kGraphic:
        DrawGraphic(colors, static_cast<const Graphic&>(element), styles);
        break;
    case ElementType::kGroup: {
        const RendererSaveScope saved(mRenderer, styles.graphic);
        for (const auto& child : static_cast<const Group&>(element).children)
            TraverseTree(colors, *child);
        break;
    }
    case ElementType::kReference:
        DrawReference(colors, static_cast<const Reference&>(element), styles.graphic);
        break;
    }
    --mDepth;
}

void SVGDocumentImpl::DrawGraphic(const ColorMap& colors, const Graphic& graphic, Styles& styles)
{
    if (!styles.fill.visibility)
        return;

    // If the colour property itself refers to the current colour, black ends the chain.
    const Color currentColor = std::visit(PaintResolver{colors, lumoui::scrivet::kBlack}, styles.fill.color);
    styles.fill.paint = ResolvePaintImpl(colors, styles.fill.internalPaint, currentColor);
    styles.stroke.paint = ResolvePaintImpl(colors, styles.stroke.internalPaint, currentColor);
    mRenderer->DrawPath(*graphic.path, styles.graphic, styles.fill, styles.stroke);
}

/// A reference that leads back to itself draws nothing the second time.
void SVGDocumentImpl::DrawReference(const ColorMap& colors, const Reference& reference, const GraphicStyle& style)
{
    const auto target = mElementsById.find(reference.href);
    // The set holds only the references now being followed, so two references to one target both
    // draw. A missing target is tested first and never enters the set.
    if (target == mElementsById.end() || !mVisitedElements.insert(&reference).second)
        return;

    const RendererSaveScope saved(mRenderer, style);
    TraverseTree(colors, *target->second);
    mVisitedElements.erase(&reference);
}

} // namespace SVGTerse
