#pragma once

#include "platform/lumo/controls/Control.h"
#include "platform/lumo/scrivet/Image.h"

namespace lumoui::controls {

/// A picture at its natural size, or fitted into the bounds it is given with its proportions kept.
class ImageView : public Control {
public:
    explicit ImageView(IntrusivePtr<scrivet::ImageInterface> image = {});

    void SetImage(IntrusivePtr<scrivet::ImageInterface> image);
    [[nodiscard]] scrivet::ImageInterface* GetImage() const { return image_.get(); }

    SizeF GetPreferredSize() const override;

protected:
    void UI_DrawContent(Scrivet& context) override;

private:
    IntrusivePtr<scrivet::ImageInterface> image_;
};

} // namespace lumoui::controls
