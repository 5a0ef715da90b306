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
    std::vector<ReviewAnnotation> annotations;
    ForEachElement(context, value, [&](napi_value element) {
        const napi_value object = ObjectOf(context, element);
        if (!object)
            return;
        ReviewAnnotation annotation;
        annotation.type = Text(context, object, keys::kType);
        annotation.id = Text(context, object, keys::kId);
        annotation.status = Text(context, object, keys::kStatus);
        annotation.created = Text(context, object, keys::kCreated);
        annotation.modified = Text(context, object, keys::kModified);
        annotation.motivation = Text(context, object, keys::kMotivation);
        annotation.etag = Text(context, object, keys::kEtag);
        annotation.bodyValue = Text(context, object, keys::kBodyValue);
        annotation.unmapped = Flag(context, object, keys::kUnmapped);
        annotation.annotationType = Text(context, object, keys::kAnnotationType);
        annotation.target = ParseAnnotationTarget(context, NapiGetProperty(context, object, keys::kTarget));
        annotation.creator = ParseAnnotationCreator(context, NapiGetProperty(context, object, keys::kCreator));
        annotations.push_back(std::move(annotation));
    });
    return annotations;
}

AnnotationTarget ParseAnnotationTarget(Context& context, napi_value value)
{
    AnnotationTarget target;
    const napi_value object = ObjectOf(context, value);
    if (!object)
        return target;
    target.state = Text(context, object, keys::kState);
    target.source = Text(context, object, keys::kSource);
    target.selector = ParseAnnotationSelector(context, NapiGetProperty(context, object, keys::kSelector));
    return target;
}

AnnotationSelector ParseAnnotationSelector(Context& context, napi_value value)
{
    AnnotationSelector selector;
    const napi_value object = ObjectOf(context, value);
    if (!object)
        return selector;
    selector.type = Text(context, object, keys::kType);
    selector.subtype = Text(context, object, keys::kSubtype);
    selector.strokeColor = Text(context, object, keys::kStrokeColor);
    selector.strokeWidth = Float(context, object, keys::kStrokeWidth);
    selector.opacity = Integer(context, object, keys::kOpacity);
    selector.noteX = Float(context, object, keys::kNoteX);
    selector.noteY = Float(context, object, keys::kNoteY);
    selector.boundingBox = ParseAnnotationRect(context, NapiGetProperty(context, object, keys::kBoundingBox));
    selector.node = ParseAnnotationNode(context, NapiGetProperty(context, object, keys::kNode));
    selector.quadPoints = ParseFloatList(context, NapiGetProperty(context, object, keys::kQuadPoints));
    selector.inkList = ParseAnnotationInkList(context, NapiGetProperty(context, object, keys::kInkList));
    selector.rect = ParseAnnotationRect(context, NapiGetProperty(context, object, keys::kRect));
    return selector;
}

AnnotationNode ParseAnnotationNode(Context& context, napi_value value)
{
    AnnotationNode node;
    const napi_value object = ObjectOf(context, value);
    if (!object)
        return node;
    node.index = Integer(context, object, keys::kIndex);
    node.id = Integer(context, object, keys::kId);
    node.clientAdjustedIndexToId = Flag(context, object, keys::kClientAdjustedIndexToId);
    node.indices = ParseAnnotationNodeIndices(context, NapiGetProperty(context, object, keys::kIndices));
    return node;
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
    AnnotationNodeIndex entry;
    const napi_value object = ObjectOf(context, value);
    if (!object)
        return entry;
    entry.index = Integer(context, object, keys::kIndex);
    entry.boundingBox = ParseAnnotationRect(context, NapiGetProperty(context, object, keys::kBoundingBox));
    entry.rect = ParseAnnotationRect(context, NapiGetProperty(context, object, keys::kRect));
    entry.quadPoints = ParseFloatList(context, NapiGetProperty(context, object, keys::kQuadPoints));
    return entry;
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
        const napi_value object = ObjectOf(context, element);
        if (!object)
            return points.push_back({});
        points.push_back({Float(context, object, keys::kX), Float(context, object, keys::kY)});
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
    AnnotationCreator creator;
    const napi_value object = ObjectOf(context, value);
    if (!object)
        return creator;
    creator.affiliation = Text(context, object, keys::kAffiliation);
    creator.name = Text(context, object, keys::kName);
    creator.id = Text(context, object, keys::kId);
    creator.type = Text(context, object, keys::kType);
    creator.email = Text(context, object, keys::kEmail);
    return creator;
}

CommentChanges ParseCommentChanges(Context& context, napi_value value)
{
    CommentChanges changes;
    const napi_value object = ObjectOf(context, value);
    if (!object)
        return changes;
    changes.added = ParseReviewAnnotations(context, NapiGetProperty(context, object, keys::kNew));
    changes.visibleComments = ParseReviewAnnotations(context, NapiGetProperty(context, object, keys::kVisibleComments));
    changes.modified = ParseReviewAnnotations(context, NapiGetProperty(context, object, keys::kModified));
    changes.deleted = ParseReviewAnnotations(context, NapiGetProperty(context, object, keys::kDeleted));
    return changes;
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
