// Closes one window of a document, asking the user nothing and saving nothing; the document stays open. Who responds
// to the window's signals hears of it before and after, and may keep it open.
#include "hostlib/commands/Command.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/document/IPresentationCmdData.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/document/api/DocumentCommandIds.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

namespace {

class PresentationCmdData final : public CZqUnknown<IPresentationCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetPresentation(IDocumentPresentation* presentation) override
    {
        presentation_ = InterfacePtr<IDocumentPresentation>(presentation);
    }
    [[nodiscard]] IDocumentPresentation* GetPresentation() const override { return presentation_.get(); }
    void SetOption(std::uint16_t option) override { option_ = option; }
    [[nodiscard]] std::uint16_t GetOption() const override { return option_; }

private:
    InterfacePtr<IDocumentPresentation> presentation_;
    std::uint16_t option_ = kStayWhenAsked;
};

class ClosePresentationCmd final : public Command {
public:
    explicit ClosePresentationCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        const InterfacePtr<IPresentationCmdData> data{this};
        IDocumentPresentation* presentation = data ? data->GetPresentation() : nullptr;
        if (!presentation) {
            ASSERT_FAIL("ClosePresentationCmd :: Do: cmdData has no presentation to close!");
            return;
        }
        // Held until the window is closed: the data lets go of it first.
        const InterfacePtr<IDocumentPresentation> closing(presentation);
        IDocument* document = closing->GetDocument();
        const Utils<IDocumentUIUtils> utils;
        if (utils && !MayClose(*utils, *data, document, *closing))
            return;
        BroadcastChange(closing.get(), kClosePresentationChange, IDocumentPresentation::kIID, this);
        data->SetPresentation(nullptr);
        if (utils)
            utils->SignalPresentationResponders(document, closing.get(), kPresentationClosingSignal);
        closing->Close();
        if (utils)
            utils->SignalPresentationResponders(document, nullptr, kPresentationClosedSignal);
    }

    /// Asks the window's responders first. One that cancels keeps the window open when the data's option says that
    /// a window asked to stay stays; otherwise the cancel is forgotten. Any other failure keeps it open.
    static bool MayClose(IDocumentUIUtils& utils, const IPresentationCmdData& data, IDocument* document,
                         IDocumentPresentation& closing)
    {
        const ErrorCode answer = utils.SignalPresentationResponders(document, &closing, kPresentationWillCloseSignal);
        if (answer == kSuccess)
            return true;
        if (answer != kCancel || data.GetOption() == IPresentationCmdData::kStayWhenAsked)
            return false;
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        return true;
    }
};

} // namespace

constexpr ImplementationOf<ICommand> kClosePresentationCmdImpl{91244};
REGISTER_IMPLEMENTATION(ClosePresentationCmd, kClosePresentationCmdImpl);
constexpr ImplementationOf<IPresentationCmdData> kPresentationCmdDataImpl{91335};
REGISTER_IMPLEMENTATION(PresentationCmdData, kPresentationCmdDataImpl);
const BossClass kClosePresentationCmd{kClosePresentationCmdBoss, {kClosePresentationCmdImpl, kPresentationCmdDataImpl}};
