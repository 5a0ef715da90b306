#pragma once

#include "platform/fenlab/serialize/JsonValue.h"
#include "plugin/extensions/client/api/NapiValues.h"

#include <array>
#include <string>
#include <vector>

/// The review panel's annotations: comments and marks on the document, with who wrote them and where they sit. They
/// are read from the panel's script values into plain records on the calling thread, which the main thread then
/// writes out as JSON for the host's review utility. A value of the wrong shape, at any level, reads as that level's
/// empty record, and the read goes on.
namespace review {

/// Four numbers in the panel's order.
using AnnotationRect = std::array<float, 4>;

struct AnnotationPoint {
    float x = 0;
    float y = 0;
};

using AnnotationStroke = std::vector<AnnotationPoint>;

struct AnnotationNodeIndex {
    int32_t index = 0;
    AnnotationRect rect{};
    AnnotationRect boundingBox{};
    std::vector<float> quadPoints;
};

/// The node, that is the spread, that an annotation belongs to.
struct AnnotationNode {
    int32_t index = 0;
    int32_t id = 0;
    bool clientAdjustedIndexToId = false;
    std::vector<AnnotationNodeIndex> indices;
};

/// An annotation's geometry and drawing style.
struct AnnotationSelector {
    std::string type;
    std::string subtype;
    std::string strokeColor;
    int32_t opacity = 0;
    float noteX = 0;
    float noteY = 0;
    float strokeWidth = 0;
    std::vector<float> quadPoints;
    AnnotationRect boundingBox{};
    AnnotationRect rect{};
    AnnotationNode node;
    std::vector<AnnotationStroke> inkList;
};

struct AnnotationTarget {
    std::string source;
    std::string state;
    AnnotationSelector selector;
};

struct AnnotationCreator {
    std::string affiliation;
    std::string name;
    std::string id;
    std::string type;
    std::string email;
};

struct ReviewAnnotation {
    std::string type;
    std::string id;
    /// Never read from the panel: always written empty.
    std::string assetId;
    std::string status;
    std::string created;
    std::string modified;
    std::string motivation;
    std::string etag;
    std::string bodyValue;
    std::string annotationType;
    AnnotationTarget target;
    AnnotationCreator creator;
    bool unmapped = false;
};

/// What the panel hands over to be applied to the front document.
struct AnnotationPayload {
    std::string assetId;
    std::vector<ReviewAnnotation> commentData;
};

/// The annotations that changed, as a comment-count update reports them.
struct CommentChanges {
    std::vector<ReviewAnnotation> added;
    std::vector<ReviewAnnotation> visibleComments;
    std::vector<ReviewAnnotation> modified;
    std::vector<ReviewAnnotation> deleted;
};

// Reading, in the calling script's context.

[[nodiscard]] std::vector<ReviewAnnotation> ParseReviewAnnotations(zekclient::Context& context, napi_value value);
[[nodiscard]] AnnotationTarget ParseAnnotationTarget(zekclient::Context& context, napi_value value);
[[nodiscard]] AnnotationSelector ParseAnnotationSelector(zekclient::Context& context, napi_value value);
[[nodiscard]] AnnotationNode ParseAnnotationNode(zekclient::Context& context, napi_value value);
[[nodiscard]] std::vector<AnnotationNodeIndex> ParseAnnotationNodeIndices(zekclient::Context& context,
                                                                          napi_value value);
[[nodiscard]] AnnotationNodeIndex ParseAnnotationNodeIndex(zekclient::Context& context, napi_value value);
[[nodiscard]] AnnotationRect ParseAnnotationRect(zekclient::Context& context, napi_value value);
[[nodiscard]] std::vector<float> ParseFloatList(zekclient::Context& context, napi_value value);
[[nodiscard]] AnnotationStroke ParseAnnotationPoints(zekclient::Context& context, napi_value value);
[[nodiscard]] std::vector<AnnotationStroke> ParseAnnotationInkList(zekclient::Context& context, napi_value value);
[[nodiscard]] AnnotationCreator ParseAnnotationCreator(zekclient::Context& context, napi_value value);
[[nodiscard]] CommentChanges ParseCommentChanges(zekclient::Context& context, napi_value value);

/// A property of an object-like value; null, after logging any exception, when it cannot be read.
[[nodiscard]] napi_value NapiGetProperty(zekclient::Context& context, napi_value object, const std::string& key);

// Writing. Every key is written, also when its value is empty, zero or false.

using fenlab::serialize::JsonValue;

[[nodiscard]] JsonValue AnnotationPayloadToJson(const AnnotationPayload& payload);
[[nodiscard]] JsonValue ReviewAnnotationToJson(const ReviewAnnotation& annotation);
[[nodiscard]] JsonValue AnnotationTargetToJson(const AnnotationTarget& target);
[[nodiscard]] JsonValue AnnotationSelectorToJson(const AnnotationSelector& selector);
[[nodiscard]] JsonValue AnnotationNodeToJson(const AnnotationNode& node);
[[nodiscard]] JsonValue AnnotationNodeIndicesToJson(const std::vector<AnnotationNodeIndex>& indices);
[[nodiscard]] JsonValue AnnotationRectToJson(const AnnotationRect& rect);
[[nodiscard]] JsonValue FloatListToJson(const std::vector<float>& values);
[[nodiscard]] JsonValue AnnotationPointsToJson(const AnnotationStroke& stroke);
[[nodiscard]] JsonValue AnnotationCreatorToJson(const AnnotationCreator& creator);
[[nodiscard]] JsonValue CommentChangesToJson(const CommentChanges& changes);

} // namespace review
