/*
 * Draws one image centred in the control, shrunk if need be and dimmed to half while the control
 * is disabled.
 */
#include "platform/lumo/controls/pictures/ImageView.h"

#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>

namespace lumoui::controls {

ImageView::ImageView(IntrusivePtr<scrivet::ImageInterface> image)
    : image_(std::move(image))
{
}

void ImageView::SetImage(IntrusivePtr<scrivet::ImageInterface> image)
{
    image_ = std::move(image);
    Invalidate();
}

SizeF ImageView::GetPreferredSize() const
{
    return image_ ? image_->GetSize() : SizeF{};
}

void ImageView::UI_DrawContent(Scrivet& context)
{
    if (!image_)
        return;
    // An empty image would make the fit below divide by zero.
    const SizeF natural = image_->GetSize();
    if (natural.width <= 0 || natural.height <= 0)
        return;
    const RectF bounds = GetLocalBounds();
    // The 1 keeps a small picture from being enlarged. A 200 by 100 picture in bounds of 100 by
    // 100 gets min(1, 0.5, 1) = 0.5 and is drawn 100 by 50.
    const float fit = std::min({1.f, bounds.width / natural.width, bounds.height / natural.height});
    context.DrawImage(*image_, bounds.Centered({natural.width * fit, natural.height * fit}),
                      IsEnabledInTree() ? 1.f : 0.5f);
}

} // namespace lumoui::controls
