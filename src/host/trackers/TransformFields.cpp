/*
 * Writes a box's left, top, width and height as text into four fields of one panel. The
 * constructor takes that panel from the feedback service once and leaves it null without the
 * service. Show then looks up each field under it and skips a field that is not found.
 */
#include "host/trackers/TransformFields.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/transform_feedback/IUIFeedbackUtils.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/control_data/ITextControlData.h"

#include <cstdio>

namespace {

// Show pairs these by index with its own array of values, so both must keep the same order and
// length.
constexpr WidgetID kFields[] = {FeedbackFields::kX, FeedbackFields::kY, FeedbackFields::kWidth,
                                FeedbackFields::kHeight};

ZqString Points(ZqReal value)
{
    char text[32];
    // A value of 12.5 reads "12.50 pt".
    std::snprintf(text, sizeof text, "%.2f pt", value);
    return ZqString::Literal(text);
}

} // namespace

TransformFields::TransformFields()
{
    // The panel is the readout service's, so that what the readout reads is where the drag writes it.
    if (const Utils<IUIFeedbackUtils> feedback; feedback)
        panel_ = feedback->InitCursor();
}

void TransformFields::Show(const ZqRect& box)
{
    const Utils<IWidgetUtils> widgets;
    if (!widgets)
        return;
    const ZqReal values[] = {box.left, box.top, box.Width(), box.Height()};
    for (size_t i = 0; i < std::size(kFields); ++i) {
        if (const auto text = widgets->QueryRelatedWidget<ITextControlData>(panel_.get(), kFields[i]))
            text->SetString(Points(values[i]), false, false, false);
    }
}

InterfacePtr<IControlView> TransformFields::GetPanel() const
{
    return panel_;
}
