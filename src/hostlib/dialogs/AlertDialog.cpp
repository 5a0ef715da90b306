#include "hostlib/dialogs/AlertDialog.h"

#include "hostlib/dialogs/AlertIcon.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/session/application/GoToURLUtils.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/controls/text/Label.h"

#include <algorithm>
#include <iostream>

using namespace lumoui;
using namespace lumoui::controls;

namespace {

/// The widest a message runs before it wraps, in layout units.
constexpr float kMessageWidth = 360;

std::u16string TextOf(const ZqString& text)
{
    return text.Translated().GetWideString();
}

/// The request's titles, one to three of them: an alert always has a way out.
std::vector<ZqString> ButtonTitles(const CAlert::Request& request)
{
    std::vector<ZqString> titles = request.buttons;
    if (titles.empty())
        titles.push_back(ZqString::Key(u"$$$/Dialog/OK"));
    if (titles.size() > CAlert::kMaxButtons)
        titles.resize(CAlert::kMaxButtons);
    return titles;
}

/// A button number within 1 to count, or the fallback.
int32_t Within(int32_t number, std::size_t count, int32_t fallback)
{
    return number >= 1 && std::size_t(number) <= count ? number : fallback;
}

class AlertLayout {
public:
    AlertLayout(const CAlert::Request& request, std::vector<ZqString> titles)
        : titles_(std::move(titles))
    {
        content_->SetPadding(4);
        content_->SetSpacing(3);
        content_->SetStretch(true, true);
        // The icon of its kind, then the message, read from the left; the buttons sit at the right, as in every other
        // dialog.
        auto top = MakeRef<Row>();
        top->SetSpacing(3);
        top->SetCrossAlignment(Box::CrossAlignment::kStart);
        top->SetStretch(false, true);
        content_->AddChild(top);
        auto icon = MakeRef<ImageView>();
        icon->SetNodeId("icon");
        icon->SetImage(LoadAlertIcon(CAlert::KindOf(request)));
        top->AddChild(icon);
        auto text = MakeRef<Column>();
        text->SetSpacing(3);
        top->AddChild(text);
        auto message = MakeRef<Label>(TextOf(request.message));
        message->SetWrapWidth(kMessageWidth);
        message->SetNodeId("message");
        text->AddChild(message);
        if (!request.linkAddress.empty()) {
            // The page opens beside the alert, which stays for the user's answer.
            auto link = MakeRef<Link>(
                TextOf(request.linkText.IsEmpty() ? ZqString::Key(u"$$$/Dialog/LearnMore") : request.linkText));
            link->SetNodeId("learn-more");
            link->SetOnActivate([address = request.linkAddress] { GoToURLUtils::GoToURL(address, true); });
            text->AddChild(link);
        }
        if (request.offerDontShowAgain) {
            dontShowAgain_ = MakeRef<CheckBox>(TextOf(ZqString::Key(u"$$$/Dialog/DontShowAgain")));
            dontShowAgain_->SetNodeId("dont-show-again");
            text->AddChild(dontShowAgain_);
        }
        buttonRow_->SetSpacing(2);
        content_->AddChild(buttonRow_);
        for (std::size_t i = 0; i < titles_.size(); ++i) {
            auto button = MakeRef<Button>(TextOf(titles_[i]));
            button->SetNodeId("button-" + std::to_string(i + 1));
            buttonRow_->AddChild(button);
            buttons_.push_back(button);
        }
        content_->SetCrossAlignment(Box::CrossAlignment::kEnd);
        root_->AddChild(content_);
    }

    IntrusivePtr<ui::UI_RootNode> root_ = MakeRef<ui::UI_RootNode>();
    IntrusivePtr<Column> content_ = MakeRef<Column>();
    IntrusivePtr<Row> buttonRow_ = MakeRef<Row>();
    IntrusivePtr<CheckBox> dontShowAgain_;
    std::vector<IntrusivePtr<Button>> buttons_;

private:
    std::vector<ZqString> titles_;
};

} // namespace

CAlert::Answer AlertDialog::Run(HWND owner, const CAlert::Request& request, const ShownListener& onShown)
{
    AlertLayout layout(request, ButtonTitles(request));
    const std::size_t count = layout.buttons_.size();
    // An alert without a default button makes the user choose: Enter presses nothing.
    Button* defaultButton = request.defaultButton == CAlert::kNoDefaultButton
                                ? nullptr
                                : layout.buttons_[std::size_t(Within(request.defaultButton, count, 1) - 1)].get();
    const int32_t cancelButton = Within(request.cancelButton, count, int32_t(count));
    if (defaultButton)
        defaultButton->SetDefault(true);

    DialogWindow dialog(
        owner, TextOf(request.title.IsEmpty() ? ZqString::Key(u"$$$/Dialog/AlertTitle") : request.title), layout.root_);
    if (!dialog.GetWindow()) {
        // With no display to show it on, the message still reaches someone, and the safe choice is taken.
        std::cerr << "Alert: " << request.message.Translated().GetUTF8String() << '\n';
        return {.button = cancelButton};
    }
    for (std::size_t i = 0; i < count; ++i)
        layout.buttons_[i]->SetOnActivate([&dialog, i] { dialog.EndModal(int32_t(i + 1)); });
    dialog.SetCancelButton(layout.buttons_[std::size_t(cancelButton - 1)].get());
    // The focus starts on the default button, so that Space presses it as well as Enter. Without one it starts on
    // nothing, where neither key presses a button; Tab reaches them.
    if (defaultButton)
        dialog.SetDefaultButton(defaultButton);
    layout.root_->SetFocusedNode(defaultButton, ui::FocusReason::kProgram);
    if (onShown)
        onShown(dialog);

    CAlert::Answer answer;
    answer.button = dialog.RunModal();
    answer.dontShowAgain = layout.dontShowAgain_ && layout.dontShowAgain_->IsChecked();
    return answer;
}

CAlert::DialogPresenter AlertDialog::Install(std::function<HWND()> owner)
{
    return CAlert::SetDialogPresenter(
        [owner = std::move(owner)](const CAlert::Request& request) { return Run(owner ? owner() : nullptr, request); });
}
