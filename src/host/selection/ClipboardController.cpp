#include "host/selection/FrameScrap.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/PasteFormatting.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/TextStyle.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IPasteModePrefs.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IOnCanvasOptionsWidgetHelper.h"
#include "platform/windows/Clipboard.h"

namespace {

/// The layout selection of the view, when the view shows that document.
InterfacePtr<ILayoutSelection> LayoutSelectionOf(const IZqUnknown* view, const IDataBase* dataBase)
{
    const InterfacePtr<IViewSelection> holder(view);
    if (!holder || !holder->IsInitialized())
        return {};
    const auto manager = holder->QuerySelectionManager();
    if (!manager || manager->GetPersistentStore() != dataBase)
        return {};
    return InterfacePtr<ILayoutSelection>(manager->QueryCSB(kLayoutCSBBoss).get());
}

/// Where text from another program lands as a new text frame: the first page's top left, inside its margins.
constexpr ZqRect kPastedTextBounds{36, 36, 324, 180};

/// Offers, beside the frame of text just pasted from another program, to paste it again with or without the
/// formatting it came with. At once, with the paste mode saying which of them this paste was, so that the options
/// highlight it: a paste without formatting is one even where the preferences keep formatting.
void OfferPasteOptions(const UIDList& pasted, bool formatted, bool keptFormatting)
{
    const Utils<IOnCanvasOptionsWidgetHelper> options;
    if (!options)
        return;
    const auto mode = FromSession<IPasteModePrefs>();
    const int32_t before = mode ? mode->GetPasteMode() : IPasteModePrefs::kFollowPreferences;
    if (mode)
        mode->SetPasteMode(keptFormatting ? IPasteModePrefs::kWithFormatting : IPasteModePrefs::kTextOnly);
    options->ShowOptionsForText(pasted, IOnCanvasOptionsWidgetHelper::kPasteFrame, kPastedTextBounds, false, formatted);
    if (mode)
        mode->SetPasteMode(before);
}

/// The application's clipboard of page items. The scrap stays in the program, so that frames keep all that they
/// are between documents; the desktop's clipboard gets their text, for other programs. Text that another program
/// put there since the scrap was taken is newer: a paste takes it in first, as a scrap of one text frame that keeps
/// the formatting it came with until a paste without formatting drops it.
class ClipboardController final : public CZqUnknown<IClipboardController> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsValid() const override { return true; }
    void SetCutting(bool cutting) override { cutting_ = cutting; }
    [[nodiscard]] bool IsCutting() const override { return cutting_; }

    [[nodiscard]] bool HasScrap() const override { return NeedsInternalize() || FrameScrap::Read(scrap_).has_value(); }

    [[nodiscard]] bool NeedsInternalize() const override { return !ForeignText().empty(); }

    ErrorCode PrepareToPaste() override
    {
        if (NeedsInternalize())
            Internalize();
        return FrameScrap::Read(scrap_) ? kSuccess : kFailure;
    }

    ErrorCode CopyItems(const UIDList& items) override
    {
        const std::vector<ScrapItem> taken = FrameScrap::Take(items);
        if (taken.empty())
            return kFailure;
        scrap_ = FrameScrap::Write(taken);
        fromDesktop_ = false;
        if (const std::u16string text = FrameScrap::TextOf(taken); !text.empty())
            windows::SetClipboardText(text);
        desktopAtScrap_ = windows::ClipboardText();
        return kSuccess;
    }

    ErrorCode PasteInto(IDataBase* dataBase, const IZqUnknown* view, UIDList& pasted) override
    {
        return PasteIntoWithFormatting(dataBase, view, pasted, PasteKeepsFormatting(false));
    }

    ErrorCode PasteIntoWithFormatting(IDataBase* dataBase, const IZqUnknown* view, UIDList& pasted,
                                      bool keepFormatting) override
    {
        // Read whole before anything is made, so that a damaged scrap leaves the document as it was.
        if (PrepareToPaste() != kSuccess || !dataBase)
            return kFailure;
        std::vector<ScrapItem> items = *FrameScrap::Read(scrap_);
        const bool formatted = HasFormattedText();
        if (fromDesktop_ && !keepFormatting) {
            for (ScrapItem& item : items)
                item.style = {};
        }
        {
            const CmdUtils::SequenceContext sequence(ZqString::Literal("Paste"));
            if (const ErrorCode result = SelectionCommands::PasteItems(*dataBase, items, pasted); result != kSuccess)
                return result;
            if (const auto selection = LayoutSelectionOf(view, dataBase))
                selection->Select(pasted, ILayoutSelection::Mode::kReplace);
        }
        if (fromDesktop_)
            OfferPasteOptions(pasted, formatted, keepFormatting);
        return kSuccess;
    }

    [[nodiscard]] bool HasFormattedText() const override
    {
        if (NeedsInternalize())
            return !ParseTextStyle(windows::ClipboardFormattedText()).IsDefault();
        if (!fromDesktop_)
            return false;
        const auto items = FrameScrap::Read(scrap_);
        return items && !items->empty() && !items->front().style.IsDefault();
    }

    [[nodiscard]] std::string GetScrap() const override { return scrap_; }
    void SetScrap(std::string scrap) override
    {
        scrap_ = std::move(scrap);
        fromDesktop_ = false;
        desktopAtScrap_ = windows::ClipboardText();
    }

    [[nodiscard]] ZqString GetClipboardDescription() const override
    {
        if (NeedsInternalize() || (fromDesktop_ && FrameScrap::Read(scrap_)))
            return ZqString::Literal(u"Text");
        return FrameScrap::Read(scrap_) ? ZqString::Literal(u"Page Items") : ZqString();
    }

private:
    /// The desktop's text when another program changed it after the scrap was taken; empty otherwise.
    [[nodiscard]] std::u16string ForeignText() const
    {
        std::u16string text = windows::ClipboardText();
        return text != desktopAtScrap_ ? text : std::u16string();
    }

    /// The desktop's text becomes the scrap: one text frame, with the formatting it came with.
    void Internalize()
    {
        std::u16string text = windows::ClipboardText();
        const ScrapItem item{.bounds = kPastedTextBounds,
                             .kind = IFrameContent::Kind::kText,
                             .content = ZqString::Literal(text),
                             .style = ParseTextStyle(windows::ClipboardFormattedText())};
        scrap_ = FrameScrap::Write({item});
        fromDesktop_ = true;
        desktopAtScrap_ = std::move(text);
    }

    std::string scrap_;
    /// What the desktop's clipboard held once the scrap was taken.
    std::u16string desktopAtScrap_;
    /// Whether the scrap is text taken in from another program, rather than items copied here.
    bool fromDesktop_ = false;
    bool cutting_ = false;
};

const AddIn kOnSession{kSessionBoss, {Implementation<ClipboardController>()}};

} // namespace
