#include "plugin/clouddocs/review/ReviewAnnotations.h"

#include "platform/zek/seal/Context.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"

namespace review {
namespace {

namespace keys = cloudkeys::review;
using zekclient::Context;
using Map = JsonValue::Map;
using Array = JsonValue::Array;

std::string Text(Context& context, napi_value object, const std::string& key)
{
    return zekclient::NapiGetString(context, NapiGetProperty(context, object, key));
}

float Float(Context& context, napi_value object, const std::string& key)
{
    return zekclient::NapiGetFloat(context, NapiGetProperty(context, object, key));
}

int32_t Integer(Context& context, napi_value object, const std::string& key)
{
    return zekclient::NapiGetInt32(context, NapiGetProperty(context, object, key));
}

bool Flag(Context& context, napi_value object, const std::string& key)
{
    return zekclient::NapiGetBool(context, NapiGetProperty(context, object, key));
}

/// The array's length; 0 for anything that is not an array.
uint32_t ArrayLength(Context& context, napi_value value)
{
    if (!zekclient::NapiIsArray(context, value))
        return 0;
    uint32_t length = 0;
    const napi_status status = napi_get_array_length(context.env, value, &length);
    zekclient::LogNapiFailure(context, status);
    return status == napi_ok ? length : 0;
}

napi_value Element(Context& context, napi_value array, uint32_t index)
{
    napi_value element = nullptr;
    const napi_status status = napi_get_element(context.env, array, index, &element);
    zekclient::LogNapiFailure(context, status);
    return status == napi_ok ? element : nullptr;
}

/// Calls `read` with each element of an array value, in order; nothing for any other value.
template <typename Read>
void ForEachElement(Context& context, napi_value value, Read read)
{
    const uint32_t length = ArrayLength(context, value);
    for (uint32_t index = 0; index < length; ++index)
        read(Element(context, value, index));
}

/// The object of an object-like value; null for any other.
napi_value ObjectOf(Context& context, napi_value value)
{
    return zekclient::NapiIsObjectLike(context, value) ? zekclient::NapiToObject(context, value) : nullptr;
}

/// The members of one object of the panel's, read by their keys.
struct Members {
    Context& context;
    napi_value object;

    [[nodiscard]] std::string Text(const std::string& key) const { return review::Text(context, object, key); }
    [[nodiscard]] float Float(const std::string& key) const { return review::Float(context, object, key); }
    [[nodiscard]] int32_t Integer(const std::string& key) const { return review::Integer(context, object, key); }
    [[nodiscard]] bool Flag(const std::string& key) const { return review::Flag(context, object, key); }
    [[nodiscard]] napi_value Value(const std::string& key) const { return NapiGetProperty(context, object, key); }
};

/// A record read from an object-like value by `read`; the record's defaults for any other value.
template <typename Record, typename Read>
Record ReadObject(Context& context, napi_value value, Read read)
{
    Record record{};
    if (const napi_value object = ObjectOf(context, value))
        read(Members{context, object}, record);
    return record;
}

template <typename Item, typename Write>
JsonValue ArrayOf(const std::vector<Item>& items, Write write)
{
    Array array;
    array.reserve(items.size());
    for (const Item& item : items)
        array.push_back(write(item));
    return array;
}

JsonValue Number(float value)
{
    return static_cast<double>(value);
}

JsonValue AnnotationsToJson(const std::vector<ReviewAnnotation>& annotations)
{
    return ArrayOf(annotations, ReviewAnnotationToJson);
}

} // namespace

napi_value NapiGetProperty(Context& context, napi_value object, const std::string& key)
{
    if (!object)
        return nullptr;
    napi_value name = zekclient::NapiCreateString(context, key);
    napi_value value = nullptr;
    const napi_status status = napi_get_property(context.env, object, name, &value);
    zekclient::LogNapiFailure(context, status);
    return status == napi_ok ? value : nullptr;
}

std::vector<ReviewAnnotation> ParseReviewAnnotations(Context& context, napi_value value)
{
    const auto read = [&](const Members& in, ReviewAnnotation& annotation) {
        annotation.type = in.Text(keys::kType);
        annotation.id = in.Text(keys::kId);
        annotation.status = in.Text(keys::kStatus);
        annotation.created = in.Text(keys::kCreated);
        annotation.modified = in.Text(keys::kModified);
        annotation.motivation = in.Text(keys::kMotivation);
        annotation.etag = in.Text(keys::kEtag);
        annotation.bodyValue = in.Text(keys::kBodyValue);
        annotation.unmapped = in.Flag(keys::kUnmapped);
        annotation.annotationType = in.Text(keys::kAnnotationType);
        annotation.target = ParseAnnotationTarget(context, in.Value(keys::kTarget));
        annotation.creator = ParseAnnotationCreator(context, in.Value(keys::kCreator));
    };
    std::vector<ReviewAnnotation> annotations;
    // An element that is no object is passed over, not read as an empty annotation.
    ForEachElement(context, value, [&](napi_value element) {
        if (const napi_value object = ObjectOf(context, element)) {
            ReviewAnnotation& annotation = annotations.emplace_back();
            read(Members{context, object}, annotation);
        }
    });
    return annotations;
}

AnnotationTarget ParseAnnotationTarget(Context& context, napi_value value)
{
    return ReadObject<AnnotationTarget>(context, value, [&](const Members& in, AnnotationTarget& target) {
        target.state = in.Text(keys::kState);
        target.source = in.Text(keys::kSource);
        target.selector = ParseAnnotationSelector(context, in.Value(keys::kSelector));
    });
}

AnnotationSelector ParseAnnotationSelector(Context& context, napi_value value)
{
    return ReadObject<AnnotationSelector>(context, value, [&](const Members& in, AnnotationSelector& selector) {
        selector.type = in.Text(keys::kType);
        selector.subtype = in.Text(keys::kSubtype);
        selector.strokeColor = in.Text(keys::kStrokeColor);
        selector.strokeWidth = in.Float(keys::kStrokeWidth);
        selector.opacity = in.Integer(keys::kOpacity);
        selector.noteX = in.Float(keys::kNoteX);
        selector.noteY = in.Float(keys::kNoteY);
        selector.boundingBox = ParseAnnotationRect(context, in.Value(keys::kBoundingBox));
        selector.node = ParseAnnotationNode(context, in.Value(keys::kNode));
        selector.quadPoints = ParseFloatList(context, in.Value(keys::kQuadPoints));
        selector.inkList = ParseAnnotationInkList(context, in.Value(keys::kInkList));
        selector.rect = ParseAnnotationRect(context, in.Value(keys::kRect));
    });
}

AnnotationNode ParseAnnotationNode(Context& context, napi_value value)
{
    return ReadObject<AnnotationNode>(context, value, [&](const Members& in, AnnotationNode& node) {
        node.index = in.Integer(keys::kIndex);
        node.id = in.Integer(keys::kId);
        node.clientAdjustedIndexToId = in.Flag(keys::kClientAdjustedIndexToId);
        node.indices = ParseAnnotationNodeIndices(context, in.Value(keys::kIndices));
    });
}

std::vector<AnnotationNodeIndex> ParseAnnotationNodeIndices(Context& context, napi_value value)
{
    std::vector<AnnotationNodeIndex> indices;
    ForEachElement(context, value,
                   [&](napi_value element) { indices.push_back(ParseAnnotationNodeIndex(context, element)); });
    return indices;
}

AnnotationNodeIndex ParseAnnotationNodeIndex(Context& context, napi_value value)
{
    return ReadObject<AnnotationNodeIndex>(context, value, [&](const Members& in, AnnotationNodeIndex& entry) {
        entry.index = in.Integer(keys::kIndex);
        entry.boundingBox = ParseAnnotationRect(context, in.Value(keys::kBoundingBox));
        entry.rect = ParseAnnotationRect(context, in.Value(keys::kRect));
        entry.quadPoints = ParseFloatList(context, in.Value(keys::kQuadPoints));
    });
}

AnnotationRect ParseAnnotationRect(Context& context, napi_value value)
{
    AnnotationRect rect{};
    const uint32_t length = ArrayLength(context, value);
    for (uint32_t index = 0; index < rect.size() && index < length; ++index)
        rect[index] = zekclient::NapiGetFloat(context, Element(context, value, index));
    return rect;
}

std::vector<float> ParseFloatList(Context& context, napi_value value)
{
    std::vector<float> values;
    ForEachElement(context, value,
                   [&](napi_value element) { values.push_back(zekclient::NapiGetFloat(context, element)); });
    return values;
}

AnnotationStroke ParseAnnotationPoints(Context& context, napi_value value)
{
    AnnotationStroke points;
    ForEachElement(context, value, [&](napi_value element) {
        points.push_back(ReadObject<AnnotationPoint>(context, element, [](const Members& in, AnnotationPoint& point) {
            point = {in.Float(keys::kX), in.Float(keys::kY)};
        }));
    });
    return points;
}

std::vector<AnnotationStroke> ParseAnnotationInkList(Context& context, napi_value value)
{
    std::vector<AnnotationStroke> strokes;
    ForEachElement(context, value, [&](napi_value element) {
        if (zekclient::NapiIsArray(context, element))
            strokes.push_back(ParseAnnotationPoints(context, element));
    });
    return strokes;
}

AnnotationCreator ParseAnnotationCreator(Context& context, napi_value value)
{
    return ReadObject<AnnotationCreator>(context, value, [](const Members& in, AnnotationCreator& creator) {
        creator.affiliation = in.Text(keys::kAffiliation);
        creator.name = in.Text(keys::kName);
        creator.id = in.Text(keys::kId);
        creator.type = in.Text(keys::kType);
        creator.email = in.Text(keys::kEmail);
    });
}

CommentChanges ParseCommentChanges(Context& context, napi_value value)
{
    return ReadObject<CommentChanges>(context, value, [&](const Members& in, CommentChanges& changes) {
        changes.added = ParseReviewAnnotations(context, in.Value(keys::kNew));
        changes.visibleComments = ParseReviewAnnotations(context, in.Value(keys::kVisibleComments));
        changes.modified = ParseReviewAnnotations(context, in.Value(keys::kModified));
        changes.deleted = ParseReviewAnnotations(context, in.Value(keys::kDeleted));
    });
}

JsonValue AnnotationPayloadToJson(const AnnotationPayload& payload)
{
    return Map{{keys::kAssetId, payload.assetId}, {keys::kCommentData, AnnotationsToJson(payload.commentData)}};
}

JsonValue ReviewAnnotationToJson(const ReviewAnnotation& annotation)
{
    return Map{{keys::kType, annotation.type},
               {keys::kId, annotation.id},
               {keys::kAssetId, annotation.assetId},
               {keys::kStatus, annotation.status},
               {keys::kCreated, annotation.created},
               {keys::kModified, annotation.modified},
               {keys::kMotivation, annotation.motivation},
               {keys::kEtag, annotation.etag},
               {keys::kBodyValue, annotation.bodyValue},
               {keys::kAnnotationType, annotation.annotationType},
               {keys::kTarget, AnnotationTargetToJson(annotation.target)},
               {keys::kCreator, AnnotationCreatorToJson(annotation.creator)},
               {keys::kUnmapped, annotation.unmapped}};
}

JsonValue AnnotationTargetToJson(const AnnotationTarget& target)
{
    return Map{{keys::kSource, target.source},
               {keys::kState, target.state},
               {keys::kSelector, AnnotationSelectorToJson(target.selector)}};
}

JsonValue AnnotationSelectorToJson(const AnnotationSelector& selector)
{
    return Map{{keys::kType, selector.type},
               {keys::kSubtype, selector.subtype},
               {keys::kStrokeColor, selector.strokeColor},
               {keys::kOpacity, static_cast<int>(selector.opacity)},
               {keys::kNoteX, Number(selector.noteX)},
               {keys::kNoteY, Number(selector.noteY)},
               {keys::kStrokeWidth, Number(selector.strokeWidth)},
               {keys::kQuadPoints, FloatListToJson(selector.quadPoints)},
               {keys::kBoundingBox, AnnotationRectToJson(selector.boundingBox)},
               {keys::kRect, AnnotationRectToJson(selector.rect)},
               {keys::kNode, AnnotationNodeToJson(selector.node)},
               {keys::kInkList, ArrayOf(selector.inkList, AnnotationPointsToJson)}};
}

JsonValue AnnotationNodeToJson(const AnnotationNode& node)
{
    return Map{{keys::kIndex, static_cast<int>(node.index)},
               {keys::kId, static_cast<int>(node.id)},
               {keys::kClientAdjustedIndexToId, node.clientAdjustedIndexToId},
               {keys::kIndices, AnnotationNodeIndicesToJson(node.indices)}};
}

JsonValue AnnotationNodeIndicesToJson(const std::vector<AnnotationNodeIndex>& indices)
{
    return ArrayOf(indices, [](const AnnotationNodeIndex& entry) -> JsonValue {
        return Map{{keys::kIndex, static_cast<int>(entry.index)},
                   {keys::kBoundingBox, AnnotationRectToJson(entry.boundingBox)},
                   {keys::kRect, AnnotationRectToJson(entry.rect)},
                   {keys::kQuadPoints, FloatListToJson(entry.quadPoints)}};
    });
}

JsonValue AnnotationRectToJson(const AnnotationRect& rect)
{
    return Array{Number(rect[0]), Number(rect[1]), Number(rect[2]), Number(rect[3])};
}

JsonValue FloatListToJson(const std::vector<float>& values)
{
    return ArrayOf(values, Number);
}

JsonValue AnnotationPointsToJson(const AnnotationStroke& stroke)
{
    return ArrayOf(stroke, [](const AnnotationPoint& point) -> JsonValue {
        return Map{{keys::kX, Number(point.x)}, {keys::kY, Number(point.y)}};
    });
}

JsonValue AnnotationCreatorToJson(const AnnotationCreator& creator)
{
    return Map{{keys::kAffiliation, creator.affiliation},
               {keys::kName, creator.name},
               {keys::kId, creator.id},
               {keys::kType, creator.type},
               {keys::kEmail, creator.email}};
}

JsonValue CommentChangesToJson(const CommentChanges& changes)
{
    return Map{{keys::kNew, AnnotationsToJson(changes.added)},
               {keys::kVisibleComments, AnnotationsToJson(changes.visibleComments)},
               {keys::kModified, AnnotationsToJson(changes.modified)},
               {keys::kDeleted, AnnotationsToJson(changes.deleted)}};
}

} // namespace review
