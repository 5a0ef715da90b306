// Closes one window of a document, asking nothing and saving nothing; the document stays open.
#include "hostlib/commands/Command.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/document/IPresentationCmdData.h"
#include "hostlib/observers/ISubject.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/document/api/DocumentCommandIds.h"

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
        BroadcastChange(closing.get(), kClosePresentationChange, IDocumentPresentation::kIID, this);
        data->SetPresentation(nullptr);
        closing->Close();
    }
};

} // namespace

constexpr ImplementationOf<ICommand> kClosePresentationCmdImpl{91244};
REGISTER_IMPLEMENTATION(ClosePresentationCmd, kClosePresentationCmdImpl);
constexpr ImplementationOf<IPresentationCmdData> kPresentationCmdDataImpl{91335};
REGISTER_IMPLEMENTATION(PresentationCmdData, kPresentationCmdDataImpl);
const BossClass kClosePresentationCmd{kClosePresentationCmdBoss, {kClosePresentationCmdImpl, kPresentationCmdDataImpl}};
