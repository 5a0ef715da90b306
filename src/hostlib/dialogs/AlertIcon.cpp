/*
 * Picks the picture for an alert's kind and puts it into a dialog's picture widget, chosen either
 * by kind or by resource number. Both ways end in the same loader, so a number and its kind show
 * the same drawing.
 */
#include "hostlib/dialogs/AlertIcon.h"

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "platform/lumo/controls/pictures/ImageView.h"

lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadAlertIcon(CAlert::Kind kind)
{
    // The warning picture is the starting value, so a kind that matches no case gets it too.
    const char* name = "alert-warning.svg";
    switch (kind) {
    case CAlert::Kind::kWarning:
        break;
    case CAlert::Kind::kError:
        name = "alert-error.svg";
        break;
    case CAlert::Kind::kInformation:
        name = "alert-information.svg";
        break;
    case CAlert::Kind::kQuestion:
        name = "alert-question.svg";
        break;
    }
    return LoadResourceSVG("hostlib", name);
}

void ShowAlertIcon(IControlView* view, CAlert::Kind kind)
{
    const InterfacePtr<IHostedWidgetNode> hosted(view);
    // Two steps can fail here: the view may host no widget, or its control may be something other
    // than a picture.
    if (auto* picture = hosted ? hosted->GetControl<lumoui::controls::ImageView>() : nullptr)
        picture->SetImage(LoadAlertIcon(kind));
}

void ShowAlertIconResource(IControlView* view, int32_t resource)
{
    const InterfacePtr<IHostedWidgetNode> hosted(view);
    auto* picture = hosted ? hosted->GetControl<lumoui::controls::ImageView>() : nullptr;
    if (!picture)
        return;
    switch (resource) {
    case kErrorIconResource:
        picture->SetImage(LoadAlertIcon(CAlert::Kind::kError));
        break;
    case kWarningIconResource:
        picture->SetImage(LoadAlertIcon(CAlert::Kind::kWarning));
        break;
    case kInformationIconResource:
        picture->SetImage(LoadAlertIcon(CAlert::Kind::kInformation));
        break;
    default:
        // Clears the picture, so that one set earlier does not stay.
        picture->SetImage(nullptr);
        break;
    }
}
