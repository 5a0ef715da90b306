#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// On a view's boss: how large the view shows its document. A scale of 1 shows a point of the document as a pixel of
/// a screen of 72 pixels an inch.
///
/// The view's subject tells its lazy observers under this interface's id when the scale or the spread shown has
/// changed, with a `ListLazyNotificationData<ClassID>` that names which of the two.
class IViewScale : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1554};
    static constexpr ClassID kScaleChanged{1951};
    static constexpr ClassID kShownSpreadChanged{1952};
    /// Told to the view's regular observers under this interface's id: the page that the view shows most of, or the
    /// spread that it shows, is another.
    static constexpr ClassID kShownPageChangedMessage{1949};
    static constexpr ClassID kShownSpreadChangedMessage{1953};

    [[nodiscard]] virtual ZqReal GetScale() const = 0;
    /// About the view's centre; a scale beyond what the view can show is brought within it.
    virtual void SetScale(ZqReal scale) = 0;
};
