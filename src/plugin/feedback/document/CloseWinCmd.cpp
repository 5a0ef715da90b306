// Closes a window or a dialog named by its command data, and brings a document's first window to the front. None of
// them asks the user anything, saves anything or makes a step of its own in the history.
#include "hostlib/commands/Command.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/ITouchWSController.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/window/ICloseWinCmdData.h"
#include "hostlib/window/IWindow.h"
#include "platform/windows/window/Windows.h"
#include "plugin/feedback/document/api/DocumentCommandIds.h"

namespace {

/// Set while the front document is to stay as it is whatever is asked, as while the context bar moves it.
constexpr TessarySessionDataStoreKeyType kKeepFrontDocumentKey{36};

class CloseWinCmdData final : public CZqUnknown<ICloseWinCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetWindow(IWindow* window) override { window_ = InterfacePtr<IWindow>(window); }
    [[nodiscard]] IWindow* GetWindow() const override { return window_.get(); }
    void SetDialog(IDialog* dialog) override { dialog_ = InterfacePtr<IDialog>(dialog); }
    [[nodiscard]] IDialog* GetDialog() const override { return dialog_.get(); }

private:
    InterfacePtr<IWindow> window_;
    InterfacePtr<IDialog> dialog_;
};

class CloseWinCmd : public Command {
public:
    explicit CloseWinCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

protected:
    void Do() override
    {
        const InterfacePtr<ICloseWinCmdData> data{this};
        if (IWindow* window = data ? data->GetWindow() : nullptr)
            window->CloseWindow();
    }
    void DoNotify() override
    {
        if (const InterfacePtr<ICloseWinCmdData> data{this})
            data->SetWindow(nullptr);
    }
};

/// Closes the dialog of its data as its own buttons would, without applying or cancelling its fields. A dialog that had
/// the focus hands it to the dialog opened before it, unless a modal one is still running, which keeps it.
class CloseDialogCmd final : public CloseWinCmd {
public:
    using CloseWinCmd::CloseWinCmd;

private:
    void Do() override
    {
        CloseWinCmd::Do();
        const InterfacePtr<ICloseWinCmdData> data{this};
        IDialog* dialog = data ? data->GetDialog() : nullptr;
        if (!dialog || !dialog->IsOpen())
            return;
        hadFocus_ = dialog->GetWindow() && GetActiveWindow() == dialog->GetWindow();
        dialog->CloseDialog(false);
    }
    void DoNotify() override
    {
        CloseWinCmd::DoNotify();
        if (const InterfacePtr<ICloseWinCmdData> data{this})
            data->SetDialog(nullptr);
        const auto dialogs = FromApplication<IDialogManager>();
        if (!hadFocus_ || !dialogs || dialogs->IsModalDialogUp())
            return;
        if (const auto front = dialogs->GetFrontDialog(); front && front->GetWindow())
            SetActiveWindow(front->GetWindow());
    }

    bool hadFocus_ = false;
};

class SetFrontDocCmd final : public Command {
public:
    explicit SetFrontDocCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

private:
    static bool KeepsFront() { return GetSessionShortValue(kKeepFrontDocumentKey, 0) != 0; }

    void Do() override
    {
        if (KeepsFront() || GetItemList().Length() == 0)
            return;
        IDataBase* dataBase = GetItemList().GetDataBase();
        if (!dataBase)
            return;
        const InterfacePtr<IPresentationList> windows{dataBase->Instantiate(GetItemList().At(0)).get()};
        IDocumentPresentation* first = windows ? windows->At(0) : nullptr;
        if (!first)
            return;
        // The touch workspace shows one document at a time, in its container.
        const Utils<ITouchWSUtils> touch;
        const Utils<ITouchWSController> touchViews;
        if (touch && touchViews && touch->IsAppInTouchWSMode())
            touchViews->ShowPresentation(first, 0);
        else
            first->Activate();
    }
    void DoNotify() override
    {
        // Without a document the front one may have gone: who follows the document list hears of it.
        if (KeepsFront() || GetItemList().Length() != 0)
            return;
        if (const auto documents = FromApplication<IOpenDocumentList>())
            BroadcastChange(documents.get(), kFrontDocumentChange, IOpenDocumentList::kIID, this);
    }
};

} // namespace

constexpr ImplementationOf<ICommand> kCloseWinCmdImpl{304};
REGISTER_IMPLEMENTATION(CloseWinCmd, kCloseWinCmdImpl);
constexpr ImplementationOf<ICloseWinCmdData> kCloseWinCmdDataImpl{305};
REGISTER_IMPLEMENTATION(CloseWinCmdData, kCloseWinCmdDataImpl);
const BossClass kCloseWinCmd{kCloseWinCmdBoss, {kCloseWinCmdImpl, kCloseWinCmdDataImpl}};

constexpr ImplementationOf<ICommand> kCloseDialogCmdImpl{387};
REGISTER_IMPLEMENTATION(CloseDialogCmd, kCloseDialogCmdImpl);
const BossClass kCloseDialogCmd{kCloseDialogCmdBoss, {kCloseDialogCmdImpl, kCloseWinCmdDataImpl}};

constexpr ImplementationOf<ICommand> kSetFrontDocCmdImpl{3596};
REGISTER_IMPLEMENTATION(SetFrontDocCmd, kSetFrontDocCmdImpl);
const BossClass kSetFrontDocCmd{kSetFrontDocCmdBoss, {kSetFrontDocCmdImpl}};
