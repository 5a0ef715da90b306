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
