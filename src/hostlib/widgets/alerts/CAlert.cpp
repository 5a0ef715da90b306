/*
 * Sends every alert through `ModalAlert`, which lets the first that applies answer it: the unseen
 * answer when alerts are off, the dialog presenter, the message presenter, or the error output.
 * The presenters and flags are shared by the whole process.
 */
#include "hostlib/widgets/alerts/CAlert.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace {

// Made at the first call, so a presenter can be installed even while other files' globals are
// still being set up.
CAlert::Presenter& CurrentPresenter()
{
    static CAlert::Presenter presenter;
    return presenter;
}

CAlert::DialogPresenter& CurrentDialogPresenter()
{
    static CAlert::DialogPresenter presenter;
    return presenter;
}

} // namespace

int32_t CAlert::WarningAlert(const ZqString& message)
{
    return ModalAlert({.kind = Kind::kWarning, .message = message}).button;
}

int32_t CAlert::InformationAlert(const ZqString& message)
{
    return ModalAlert({.kind = Kind::kInformation, .message = message}).button;
}

int32_t CAlert::ErrorAlert(const ZqString& message)
{
    return ModalAlert({.kind = Kind::kError, .message = message}).button;
}

CAlert::Kind CAlert::KindOf(const Request& request)
{
    if (request.kind)
        return *request.kind;
    return request.buttons.size() > 1 ? Kind::kQuestion : Kind::kWarning;
}

namespace {
// A count, not a flag, because one alert's modal loop can raise another; closing the inner one
// must not report that none is left.
int gAlertsShown = 0;
bool gShowAlerts = true;
bool gLastEventCausedAlert = false;
} // namespace

bool CAlert::GetShowAlerts()
{
    return gShowAlerts;
}

bool CAlert::SetShowAlerts(bool show)
{
    return std::exchange(gShowAlerts, show);
}

bool CAlert::GetIsAlertShown()
{
    return gAlertsShown > 0;
}

void CAlert::SetLastEventCausedAlert(bool caused)
{
    gLastEventCausedAlert = caused;
}

bool CAlert::LastEventCausedAlert()
{
    return gLastEventCausedAlert;
}

int32_t CAlert::UnseenAnswer(const Request& request)
{
    if (request.defaultButton != kNoDefaultButton)
        return request.defaultButton;
    // No choice was offered as the usual one: the alert is answered as if the user backed out of it.
    const auto count = int32_t(std::clamp<std::size_t>(request.buttons.size(), 1, kMaxButtons));
    // With three buttons, a cancel button of 2 gives 2, while 0 or 5 gives the last, 3. An empty
    // list counts as one button and gives 1.
    return request.cancelButton >= 1 && request.cancelButton <= count ? request.cancelButton : count;
}

CAlert::Answer CAlert::ModalAlert(const Request& request)
{
    // Leaves before the count and the event flag are touched, so a suppressed alert does not look
    // like one that was shown.
    if (!gShowAlerts)
        return {.button = UnseenAnswer(request)};
    ++gAlertsShown;
    gLastEventCausedAlert = true;
    // Lowers the count on every way out below, also when a presenter throws.
    struct Shown {
        ~Shown() { --gAlertsShown; }
    } shown;
    if (const auto& presenter = CurrentDialogPresenter())
        return presenter(request);
    // This presenter sees the message alone, so the request's buttons are lost and `dontShowAgain`
    // stays false.
    if (const auto& presenter = CurrentPresenter())
        return {.button = presenter(request.message)};
    std::cerr << "Warning: " << request.message.Translated().GetUTF8String() << '\n';
    return {.button = UnseenAnswer(request)};
}

CAlert::Presenter CAlert::SetPresenter(Presenter presenter)
{
    // Handing back the one before lets a caller restore it later.
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

CAlert::DialogPresenter CAlert::SetDialogPresenter(DialogPresenter presenter)
{
    return std::exchange(CurrentDialogPresenter(), std::move(presenter));
}
