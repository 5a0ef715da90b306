/*
 * Turns the XML node tree into the tree of elements that the document draws. The root fixes the
 * view box first, because percentages are measured against it, and then ParseChild walks down
 * recursively and picks a handler by element name. The group stack says where a new element goes,
 * while the fill and stroke stacks carry inherited styles down. Elements with an id are also
 * recorded by it, so content can be kept without being drawn in place. Gradients and clipping
 * paths are collected in maps that are emptied once the parse is over.
 */
#include "libs/svgterse/document/SVGDocumentImpl.h"
#include "libs/svgterse/strings/SVGStringParser.h"

namespace SVGTerse {
namespace {

using enum LengthAxis;
using namespace SVGStringParser;

template <class Kind>
std::shared_ptr<Kind> MakeElement(const auto& parsed)
{
    auto element = std::make_shared<Kind>();
    element->graphicStyle = parsed.graphic;
    element->classNames = parsed.classNames;
    // The test is made at compile time, so a Kind without a fillStyle member still compiles and
    // just gets no fill or stroke.
    if constexpr (requires { element->fillStyle; }) {
        element->fillStyle = parsed.fill;
        element->strokeStyle = parsed.stroke;
    }
    return element;
}

std::optional<RectF> ParseViewBox(const xml::XMLNode& node)
{
    const auto viewBox = node.Attribute("viewBox");
    std::vector<float> numbers;
    // All four numbers are needed; three or five count as no view box at all.
    if (!viewBox || !ParseListOfNumbers(viewBox.value, numbers) || numbers.size() != 4)
        return std::nullopt;
    return RectF{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::unique_ptr<ImageData> ParseEmbeddedImage(const xml::XMLNode& node, SVGRenderer& renderer)
{
    static constexpr std::pair<std::string_view, ImageEncoding> kPrefixes[] = {
        {"data:image/png;base64,", ImageEncoding::kPNG},
        {"data:image/jpg;base64,", ImageEncoding::kJPEG},
        {"data:image/jpeg;base64,", ImageEncoding::kJPEG},
    };
    const auto href = node.Attribute("href", "xlink");
    const std::string_view url = href ? href.value : "";
    // Only these embedded forms are accepted, and the match is exact to the letter case. Any other
    // address, such as a link to a file, gives null, and ParseImage then skips the element.
    for (const auto& [prefix, encoding] : kPrefixes) {
        if (url.starts_with(prefix))
            return renderer.CreateImageData(url.substr(prefix.size()), encoding);
    }
    return nullptr;
}

/// The share of the spare room that goes to the left of and above an image.
PointF AlignmentOf(std::string_view align)
{
    // xMidYMid is left to the fallback below, which also serves empty and unknown names.
    static constexpr std::pair<std::string_view, PointF> kAlignments[] = {
        {"xMinYMin", {0, 0}},   {"xMidYMin", {0.5, 0}}, {"xMaxYMin", {1, 0}},   {"xMinYMid", {0, 0.5}},
        {"xMaxYMid", {1, 0.5}}, {"xMinYMax", {0, 1}},   {"xMidYMax", {0.5, 1}}, {"xMaxYMax", {1, 1}},
    };
    for (const auto& [name, share] : kAlignments) {
        if (name == align)
            return share;
    }
    return {0.5, 0.5};
}

// Scales the image into the area with its proportions kept, unless the first word is "none". The
// image must have a width and height other than zero, since both are divisors; ParseImage checks
// this beforehand.
RectF FitImage(const xml::XMLNode& node, const ImageData& image, const RectF& area)
{
    std::vector<std::string> words;
    if (const auto aspect = node.Attribute("preserveAspectRatio"))
        ParseListOfStrings(aspect.value, words);
    if (words.size() > 2)
        words.clear();
    // Makes both indexes valid. Empty words mean centred and scaled to fit inside the area.
    words.resize(2);
    if (words[0] == "none")
        return area;

    const float scaleX = area.width / image.Width();
    const float scaleY = area.height / image.Height();
    // A 200 by 100 image in a 100 by 100 area has scales 0.5 and 1. Normally 0.5 wins, giving 100
    // by 50 with 25 above it when centred. With "slice" 1 wins, giving 200 by 100 that starts 50
    // to the left of the area.
    const float scale = words[1] == "slice" ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    const float width = scale * image.Width();
    const float height = scale * image.Height();
    const PointF share = AlignmentOf(words[0]);
    return {area.x + (area.width - width) * share.x, area.y + (area.height - height) * share.y, width, height};
}

} // namespace

/// Hands an element's fill and stroke down to whatever is parsed during the scope.
class SVGDocumentImpl::InheritanceScope {
public:
    InheritanceScope(SVGDocumentImpl& document, const Styles& styles)
        : document_(document)
    {
        document_.mFillStyleStack.push_back(styles.fill);
        document_.mStrokeStyleStack.push_back(styles.stroke);
    }

    // Popping in the destructor keeps both stacks level even when parsing a child throws.
    ~InheritanceScope()
    {
        document_.mFillStyleStack.pop_back();
        document_.mStrokeStyleStack.pop_back();
    }

    InheritanceScope(const InheritanceScope&) = delete;
    InheritanceScope& operator=(const InheritanceScope&) = delete;

private:
    SVGDocumentImpl& document_;
};

SVGDocumentImpl::SVGDocumentImpl(std::shared_ptr<SVGRenderer> renderer)
    : mRenderer(std::move(renderer))
{
}

void SVGDocumentImpl::ParseRootElement(const XMLNode& root)
{
    if (std::string_view(root.Name()) != "svg")
        return;

    // Lets ParseChild treat this one node as a group. The comparison is by address, so an svg
    // element nested deeper does not match it.
    mParseRootNode = &root;
    // Must come before the children, whose percentage lengths read the view box.
    ParseViewport(root);
    ParseChild(root);
    mGradientMap.clear();
    mClippingPathMap.clear();
    mParseRootNode = nullptr;
}

void SVGDocumentImpl::ParseViewport(const XMLNode& root)
{
    RectF& box = mViewBoxRect;
    if (root.Attribute("viewBox")) {
        // Once the attribute is present, width and height are ignored; a malformed value leaves
        // the box as it was.
        box = ParseViewBox(root).value_or(box);
        return;
    }
    box.x = ParseLengthAttribute(root, "x", kHorizontal, box.x);
    box.y = ParseLengthAttribute(root, "y", kVertical, box.y);
    // The box is also what a percentage refers to, so "50%" gives half of the width it held
    // before.
    box.width = ParseLengthAttribute(root, "width", kHorizontal, box.width);
    box.height = ParseLengthAttribute(root, "height", kVertical, box.height);
}

// The group is the target of AddChildToCurrentGroup while its child nodes are parsed, and the pop
// gives the place back to the enclosing group.
void SVGDocumentImpl::ParseChildren(const XMLNode& node, std::shared_ptr<Group> group)
{
    mGroupStack.push_back(std::move(group));
    for (auto child = node.FirstChild(); child; child = child->NextSibling())
        ParseChild(*child);
    mGroupStack.pop_back();
}

void SVGDocumentImpl::ParseChild(const XMLNode& child)
{
    const std::string_view name = child.Name();
    // Text and comment nodes have no name.
    if (name.empty())
        return;

    const ParsedNode parsed = ParseGraphic(child);
    if (auto path = ParseShape(child)) {
        const auto graphic = MakeElement<Graphic>(parsed);
        graphic->path = std::move(path);
        AddChildToCurrentGroup(graphic, parsed.id);
    } else if (name == "g" || name == "defs" || &child == mParseRootNode) {
        // Opened after ParseGraphic has read this element's own styles, and open until its
        // children are done.
        const InheritanceScope inherited(*this, parsed);
        const auto group = MakeElement<Group>(parsed);
        // A defs group stays out of the tree and is released after this branch. Its children live
        // on only where something else holds them, such as the record of elements by id.
        if (name != "defs")
            AddChildToCurrentGroup(group, parsed.id);
        ParseChildren(child, group);
    } else if (name == "linearGradient" || name == "radialGradient") {
        const InheritanceScope inherited(*this, parsed);
        ParseGradient(child, name == "linearGradient" ? GradientType::kLinearGradient : GradientType::kRadialGradient);
    } else if (name == "image") {
        ParseImage(child, parsed);
    } else if (name == "use") {
        ParseUse(child, parsed);
    } else if (name == "symbol") {
        ParseSymbol(child, parsed);
    } else if (name == "style") {
        ParseStyle(child);
    } else if (name == "clipPath") {
        ParseClipPath(child, parsed);
    }
}

void SVGDocumentImpl::ParseImage(const XMLNode& node, const ParsedNode& parsed)
{
    auto data = ParseEmbeddedImage(node, *mRenderer);
    // Also protects FitImage from dividing by zero.
    if (!data || data->Width() == 0 || data->Height() == 0)
        return;

    const auto image = MakeElement<Image>(parsed);
    image->clipArea =
        RectF::At(ParsePoint(node, "x", "y"), {ParseLengthAttribute(node, "width", kHorizontal, data->Width()),
                                               ParseLengthAttribute(node, "height", kVertical, data->Height())});
    image->fillArea = FitImage(node, *data, image->clipArea);
    image->imageData = std::move(data);

    const auto hasArea = [](const RectF& rect) { return rect.width != 0 && rect.height != 0; };
    // An image without area is neither drawn nor recorded under its id.
    if (hasArea(image->clipArea) && hasArea(image->fillArea))
        AddChildToCurrentGroup(image, parsed.id);
}

void SVGDocumentImpl::ParseUse(const XMLNode& node, ParsedNode parsed)
{
    const auto href = node.Attribute("href", "xlink");
    // Only references within the same document count. An empty value fails the test too, as its
    // first character is the terminator.
    if (!href || *href.value != '#')
        return;

    if (const PointF offset = ParsePoint(node, "x", "y"); !IsZero(offset.x) || !IsZero(offset.y)) {
        if (!parsed.graphic.transform)
            parsed.graphic.transform = mRenderer->CreateTransform(1, 0, 0, 1, 0, 0);
        // The position acts as a translation joined to the element's own transform: x="5" y="3"
        // adds 1, 0, 0, 1, 5, 3. An identity is made first when there is none to extend.
        parsed.graphic.transform->Concat(1, 0, 0, 1, offset.x, offset.y);
    }
    const auto reference = MakeElement<Reference>(parsed);
    // Drops the '#', so "#icon" is kept as "icon". The target is not looked up here, so it may
    // come later in the text.
    reference->href = href.value + 1;
    AddChildToCurrentGroup(reference, parsed.id);
}

/// A symbol's view box becomes the document's: an icon file is typically one symbol and one `use` of it.
void SVGDocumentImpl::ParseSymbol(const XMLNode& node, ParsedNode parsed)
{
    if (const auto viewBox = ParseViewBox(node)) {
        // Moves the corner of the box to the origin: a view box of "10 20 24 24" gives a shift of
        // -10, -20. This replaces any transform that the symbol had.
        parsed.graphic.transform = mRenderer->CreateTransform(1, 0, 0, 1, -viewBox->x, -viewBox->y);
        mViewBoxRect = *viewBox;
    }
    const auto group = MakeElement<Group>(parsed);
    // Recorded but not added to the current group, so the symbol is not drawn where it stands, and
    // without an id it cannot be found.
    RecordElement(group, parsed.id);
    ParseChildren(node, group);
}

/// Only the first shape counts.
void SVGDocumentImpl::ParseClipPath(const XMLNode& node, const ParsedNode& parsed)
{
    // The id is the only key to a clipping path, so one without it could never be used.
    if (!node.Attribute("id"))
        return;

    ClippingPath clip;
    for (auto child = node.FirstChild(); child && !clip.hasClipContent; child = child->NextSibling()) {
        if (auto path = ParseShape(*child))
            clip = {true, parsed.fill.clipRule, std::move(path), ParseTransformAttribute(*child, "transform")};
    }
    // A clipPath without a shape is stored as well, with hasClipContent false.
    mClippingPathMap[parsed.id] = std::make_shared<ClippingPath>(std::move(clip));
}

void SVGDocumentImpl::AddChildToCurrentGroup(std::shared_ptr<Element> element, const std::string& id)
{
    // Needs an open group, since back() on an empty stack is undefined.
    mGroupStack.back()->children.push_back(element);
    RecordElement(std::move(element), id);
}

/// The first element with an id keeps it.
void SVGDocumentImpl::RecordElement(std::shared_ptr<Element> element, const std::string& id)
{
    if (id.empty())
        return;
    if (auto [entry, added] = mElementsById.try_emplace(id); added)
        entry->second = std::move(element);
}

float SVGDocumentImpl::ReferenceLength(LengthAxis axis) const
{
    if (axis == kDiagonal)
        return std::hypot(mViewBoxRect.width, mViewBoxRect.height);
    // With a view box 200 wide, a horizontal "25%" comes to 50. ParseSymbol can change the box
    // midway, and later percentages then follow the new one.
    return axis == kHorizontal ? mViewBoxRect.width : mViewBoxRect.height;
}

float SVGDocumentImpl::ParseLengthAttribute(const XMLNode& node, const char* name, LengthAxis axis,
                                            float fallback) const
{
    float length = fallback;
    if (const auto attribute = node.Attribute(name))
        ParseLengthOrPercentage(attribute.value, ReferenceLength(axis), length);
    return length;
}

PointF SVGDocumentImpl::ParsePoint(const XMLNode& node, const char* xName, const char* yName) const
{
    return {ParseLengthAttribute(node, xName, kHorizontal), ParseLengthAttribute(node, yName, kVertical)};
}

/// Null when the attribute is absent or has an error.
std::shared_ptr<Transform> SVGDocumentImpl::ParseTransformAttribute(const XMLNode& node, const char* name) const
{
    const auto attribute = node.Attribute(name);
    if (!attribute)
        return nullptr;
    // ParseTransform fills in an identity; on an error the partly filled result is dropped, so no
    // half-read transform is applied.
    std::shared_ptr<Transform> transform = mRenderer->CreateTransform(1, 0, 0, 1, 0, 0);
    return ParseTransform(attribute.value, *transform) ? transform : nullptr;
}

} // namespace SVGTerse
