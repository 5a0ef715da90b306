#include "hostlib/dialogs/AlertIcon.h"

#include "hostlib/widgets/graphics/ResourceImage.h"

lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadAlertIcon(CAlert::Kind kind)
{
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
