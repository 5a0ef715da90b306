/*
 * Loads an icon by its resource number into the hosted image view and shows or hides the widget by
 * whether one was found.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "platform/lumo/controls/pictures/ImageView.h"

namespace {

class PictureControlData final : public CZqUnknown<IPictureControlData> {
public:
    using CZqUnknown::CZqUnknown;

    bool SetPictureResource(ResourceID picture, bool invalidate) override
    {
        // Stored before the early return, so the number is remembered even without a view.
        picture_ = picture;
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        auto* view = hosted ? hosted->GetControl<lumoui::controls::ImageView>() : nullptr;
        if (!view)
            return false;
        auto image = LoadResourceIcon(picture);
        // Read before the move below, after which the image can no longer tell.
        const bool found = bool(image);
        view->SetImage(std::move(image));
        if (const InterfacePtr<IControlView> widget{this})
            widget->Show(found);
        if (invalidate)
            view->Invalidate();
        return found;
    }

    [[nodiscard]] ResourceID GetPictureResource() const override { return picture_; }

private:
    ResourceID picture_{};
};

REGISTER_IMPLEMENTATION(PictureControlData, kPictureControlDataImpl);

} // namespace
