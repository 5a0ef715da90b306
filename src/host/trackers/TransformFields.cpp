#include "host/trackers/TransformFields.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/transform_feedback/IUIFeedbackUtils.h"
#include "hostlib/widgets/ITextControlData.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "platform/lumo/controls/Box.h"
#include "platform/lumo/controls/Label.h"

#include <cstdio>
#include <string>

namespace {

constexpr WidgetID kFields[] = {FeedbackFields::kX, FeedbackFields::kY, FeedbackFields::kWidth,
                                FeedbackFields::kHeight};

ZqString Points(ZqReal value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f pt", value);
    return ZqString::Literal(text);
}

} // namespace

TransformFields::TransformFields()
{
    auto box = lumoui::MakeRef<lumoui::controls::Box>(lumoui::controls::Box::Axis::kColumn);
    for (const WidgetID field : kFields) {
        auto label = lumoui::MakeRef<lumoui::controls::Label>();
        label->SetNodeId(std::to_string(ToNumber(field)));
        box->AddChild(label);
    }
    panel_ = WidgetFactory::MakeWidgetTree(box);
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
