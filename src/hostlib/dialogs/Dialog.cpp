#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <memory>

using namespace lumoui;

namespace {

constexpr int32_t kClosed = 1;
constexpr int32_t kCancelled = 2;

/// A dialog's window over its panel, from its opening to its close.
class Dialog final : public CZqUnknown<IDialog> {
public:
    using CZqUnknown::CZqUnknown;

    /// Only the end of the application ends an open dialog so; its boss can no longer be asked for its observer.
    ~Dialog() override
    {
        auto& open = OpenDialogs();
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
    }

    void Prepare(Kind kind, HWND owner, std::u16string title) override
    {
        kind_ = kind;
        owner_ = owner;
        title_ = std::move(title);
    }

    void Open() override
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        auto* content = hosted ? hosted->GetNode() : nullptr;
        if (window_ || !content)
            return;
        if (const InterfacePtr<IDialogController> controller{this})
            controller->InitializeDialogFields();
        // Hidden rather than gone: Escape and the close box still press it.
        if (const auto panel = ownCancelAnswer_ ? GetDialogPanel() : InterfacePtr<IPanelControlData>{})
            if (const auto cancel = panel->FindWidget(kCancelButtonWidgetID, kSearchAllLevels))
                cancel->Hide();
        auto root = MakeRef<ui::UI_RootNode>();
        root->AddChild(IntrusivePtr<ui::UI_Node>(content));
        window_ = std::make_unique<DialogWindow>(
            owner_, title_, root, kind_ == Kind::kModal ? DialogWindow::Mode::kModal : DialogWindow::Mode::kModeless);
        if (!window_->GetWindow()) {
            Finish();
            return;
        }
        window_->SetDefaultButton(DefaultButton());
        window_->SetCancelButton(ButtonOf(kCancelButtonWidgetID));
        cancelled_ = false;
        OpenDialogs().push_back(this);
        if (const InterfacePtr<IObserver> observer{this})
            observer->AutoAttach();
        if (kind_ == Kind::kModeless) {
            // Open until it closes, whoever holds it meanwhile.
            self_ = InterfacePtr<IDialog>::Retain(this);
            window_->SetOnEnd([this](int32_t) { Finish(); });
            return;
        }
        const auto keep = InterfacePtr<IDialog>::Retain(this);
        (void)window_->RunModal();
        Finish();
    }

    void FitToContent() override
    {
        if (window_ && window_->GetWindow())
            window_->SizeToContent();
    }

    void CloseDialog(bool cancelled) override
    {
        if (!window_ || !window_->GetWindow())
            return;
        cancelled_ = cancelled;
        window_->EndModal(cancelled ? kCancelled : kClosed);
    }

    void SetTitle(const ZqString& title) override
    {
        title_ = title.Translated().GetWideString();
        if (window_ && window_->GetWindow())
            SetWindowTextW(window_->GetWindow(), title_.c_str());
    }
    [[nodiscard]] ZqString GetTitle() const override { return ZqString::Literal(title_); }

    void SetOwnCancelAnswer(bool own) override { ownCancelAnswer_ = own; }
    [[nodiscard]] bool HasOwnCancelAnswer() const override { return ownCancelAnswer_; }

    [[nodiscard]] bool IsOpen() const override { return window_ != nullptr; }
    [[nodiscard]] bool WasCancelled() const override { return cancelled_; }
    [[nodiscard]] InterfacePtr<IPanelControlData> GetDialogPanel() const override
    {
        return InterfacePtr<IPanelControlData>(this);
    }
    [[nodiscard]] Kind GetKind() const override { return kind_; }
    [[nodiscard]] HWND GetWindow() const override { return window_ ? window_->GetWindow() : nullptr; }

private:
    [[nodiscard]] controls::Button* ButtonOf(WidgetID widget) const
    {
        const auto panel = GetDialogPanel();
        const InterfacePtr<IHostedWidgetNode> hosted(panel ? panel->FindWidget(widget, kSearchAllLevels).get()
                                                           : nullptr);
        return hosted ? hosted->GetControl<controls::Button>() : nullptr;
    }

    /// OK, unless the dialog has made Cancel its default.
    [[nodiscard]] controls::Button* DefaultButton() const
    {
        auto* cancel = ButtonOf(kCancelButtonWidgetID);
        return cancel && cancel->IsDefault() ? cancel : ButtonOf(kOKButtonWidgetID);
    }

    /// The panel's node leaves the window, so that the dialog can open again.
    void Finish()
    {
        const bool wasOpen = IsListed();
        if (const InterfacePtr<IObserver> observer{this}; observer && wasOpen)
            observer->AutoDetach();
        if (const InterfacePtr<IDialogController> controller{this}; controller && wasOpen)
            controller->ClosingDialog();
        auto& open = OpenDialogs();
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
        if (const InterfacePtr<IHostedWidgetNode> hosted{this}; hosted && hosted->GetNode())
            hosted->GetNode()->RemoveFromParent();
        ReleaseWindow();
        // Last: it may hold the last reference.
        auto self = std::move(self_);
    }

    /// A modeless dialog ends inside one of its window's own messages, a click on its OK button say, so while the
    /// program's loop runs, the window goes once that message has been handled.
    void ReleaseWindow()
    {
        if (kind_ != Kind::kModeless || !window_ || !lumocore::threads::GetRegisteredMainThread()) {
            window_.reset();
            return;
        }
        if (window_->GetWindow())
            ShowWindow(window_->GetWindow(), SW_HIDE);
        lumocore::threads::AsyncCallFromMainThread([window = std::shared_ptr<DialogWindow>(std::move(window_))] {});
    }

    [[nodiscard]] bool IsListed() const
    {
        const auto& open = OpenDialogs();
        return std::find(open.begin(), open.end(), this) != open.end();
    }

    Kind kind_ = Kind::kModal;
    HWND owner_ = nullptr;
    std::u16string title_;
    std::unique_ptr<DialogWindow> window_;
    InterfacePtr<IDialog> self_;
    bool cancelled_ = false;
    bool ownCancelAnswer_ = false;
};

REGISTER_IMPLEMENTATION(Dialog, kDialogImpl);

} // namespace

std::vector<IDialog*>& OpenDialogs()
{
    static std::vector<IDialog*> open;
    return open;
}
