#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// A utility of the host: the review panel's comments as the host takes them in. The texts are JSON, as the panel's
/// host functions write them.
class ReviewCommentsUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134460};

    /// Which comments the review service took and which it refused: {"assetId", "updatedIds", "failedIds"}.
    virtual void ReceiveCommentsSyncResult(const std::string& json) = 0;
    /// The panel was shown or hidden.
    virtual void SetPanelVisibility(bool visible) = 0;
    /// The user chose the annotation with that id in the panel.
    virtual void SelectAnnotation(const std::string& id) = 0;
    /// The comments that changed: {"data": {"new", "visibleComments", "modified", "deleted"}, "reason",
    /// "showAnnotations"}.
    virtual void UpdateCommentCounts(const std::string& json) = 0;
    /// Annotations to apply to the front document: {"assetId", "commentData"}.
    virtual void ApplyAnnotations(const std::string& json) = 0;
};
