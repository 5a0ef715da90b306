// The sign-in kit's about box as this machine shows it: the maker's kit draws a window of its own, which is not here,
// so the texts that it is given are shown as the application's alerts.
#include "hostlib/base/ZqString.h"
#include "hostlib/signin/PlvLib.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/core/Unicode.h"

namespace {

ZqString Plain(const std::u16string& text)
{
    return ZqString::Literal(lumocore::ToUTF8(text));
}

/// The kit keeps its credits and legal texts under their names.
ZqString Named(const std::u16string& name)
{
    return ZqString(lumocore::ToUTF8(name).c_str()).Translated();
}

std::u16string Message(const PlvAboutBoxContent& box)
{
    std::u16string message = box.appName + u"\n" + box.build;
    if (!box.copyright.empty())
        message += u"\n\n" + box.copyright;
    return message;
}

/// The about box as an alert: the application, its build and copyright, with the legal notices and the credits a
/// button away; the third button closes it. All of them are for the user's information, whatever buttons they have.
void ShowAboutBox(const PlvAboutBoxContent& box)
{
    enum Button : int32_t { kLegal = 1, kCredits = 2, kClose = 3 };
    const CAlert::Request about{
        .kind = CAlert::Kind::kInformation,
        .message = Plain(Message(box)),
        .buttons = {Plain(box.legalButton), Plain(box.creditsButton), ZqString("$$$/Dialog/OK")},
        .defaultButton = kClose,
        .cancelButton = kClose,
    };
    for (;;) {
        const int32_t answer = CAlert::ModalAlert(about).button;
        if (answer == kLegal)
            CAlert::InformationAlert(Named(box.legal));
        else if (answer == kCredits)
            CAlert::InformationAlert(Named(box.credits));
        else
            return;
    }
}

const bool kInstalled = (PlvSetAboutBoxPresenter(ShowAboutBox), true);

} // namespace
