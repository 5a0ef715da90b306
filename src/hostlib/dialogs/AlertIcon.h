#pragma once

#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/scrivet/SVGImage.h"

class IControlView;

/// The picture of an alert's kind, in colours that read on a dark and a light face alike: every dialog that warns,
/// reports a failure, informs or asks shows it. Empty when the build lost its file, so that the dialog still shows its
/// message.
[[nodiscard]] lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadAlertIcon(CAlert::Kind kind);

/// Shows the picture of an alert's kind in a dialog's picture widget; a view that holds no picture is left as it is.
void ShowAlertIcon(IControlView* view, CAlert::Kind kind);

// The alert icons by their resource numbers, as dialogs name them.
inline constexpr int32_t kErrorIconResource = 280;
inline constexpr int32_t kWarningIconResource = 264;
inline constexpr int32_t kInformationIconResource = 276;

/// Shows the alert icon of that resource number in a dialog's picture widget; any other number is no icon of the
/// application's, and the widget shows none.
void ShowAlertIconResource(IControlView* view, int32_t resource);
