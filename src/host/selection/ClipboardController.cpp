#include "host/selection/FrameScrap.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/PasteFormatting.h"
#include "host/selection/PastePlacement.h"
#include "host/selection/SelectionCommands.h"
#include "host/selection/ViewSelectionManager.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/TextStyle.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IPasteModePrefs.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IOnCanvasOptionsWidgetHelper.h"
#include "hostlib/widgets/graphics/IViewCoordinates.h"
#include "platform/windows/input/Clipboard.h"

namespace {

/// The layout selection of the view, when the view shows that document.
InterfacePtr<ILayoutSelection> LayoutSelectionOf(const IZqUnknown* view, const IDataBase* dataBase)
{
    const auto manager = QueryViewSelectionManager(view);
    if (!manager || manager->GetPersistentStore() != dataBase)
        return {};
    return InterfacePtr<ILayoutSelection>(manager->QueryCSB(kLayoutCSBBoss).get());
}

/// The size of the text frame that text from another program comes in as, at the first page's top left inside its
/// margins, where a paste without a view leaves it.
constexpr ZqRect kPastedTextBounds{36, 36, 324, 180};

ZqRect BoundsOf(const std::vector<ScrapItem>& items)
{
    ZqRect bounds = kEmptyRect;
    for (const ScrapItem& item : items)
        bounds = bounds.IsEmpty() ? item.bounds : Union(bounds, item.bounds);
    return bounds;
}

/// The bounds of the items as they stand now; none once any of them has left the document.
std::optional<ZqRect> BoundsNow(const UIDList& items, IDataBase* dataBase)
{
    if (!dataBase || items.Length() == 0 || items.GetDataBase() != dataBase)
        return std::nullopt;
    ZqRect bounds = kEmptyRect;
    for (int32_t i = 0; i < items.Length(); ++i) {
        if (!dataBase->IsValidUID(items.At(i)))
            return std::nullopt;
        const InterfacePtr<IPageItemGeometry> geometry(items.GetRef(i));
        if (!geometry)
            return std::nullopt;
        bounds = i == 0 ? geometry->GetBoundingBox() : Union(bounds, geometry->GetBoundingBox());
    }
    return bounds;
}

/// The form of the pastes of the clipboard's page items: where the user is looking unless a paste in place says
/// otherwise.
class ClipboardPasteForm final : public CZqUnknown<IHandlerPasteFlag> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool KeepsItsOwnPlace() const override { return false; }
    void SetPastesInView(bool inView) override { inView_ = inView; }
    [[nodiscard]] bool PastesInView() const override { return inView_; }

private:
    bool inView_ = true;
};

/// Offers, beside the frame of text just pasted from another program, to paste it again with or without the
/// formatting it came with. At once, with the paste mode saying which of them this paste was, so that the options
/// highlight it: a paste without formatting is one even where the preferences keep formatting.
void OfferPasteOptions(const UIDList& pasted, const ZqRect& bounds, bool formatted, bool keptFormatting)
{
    const Utils<IOnCanvasOptionsWidgetHelper> options;
    if (!options)
        return;
    const auto mode = FromSession<IPasteModePrefs>();
    const int32_t before = mode ? mode->GetPasteMode() : IPasteModePrefs::kFollowPreferences;
    if (mode)
        mode->SetPasteMode(keptFormatting ? IPasteModePrefs::kWithFormatting : IPasteModePrefs::kTextOnly);
    options->ShowOptionsForText(pasted, IOnCanvasOptionsWidgetHelper::kPasteFrame, bounds, false, formatted);
    if (mode)
        mode->SetPasteMode(before);
}

/// The application's clipboard of page items. The scrap stays in the program, so that frames keep all that they
/// are between documents; the desktop's clipboard gets their text, for other programs. Text that another program
/// put there since the scrap was taken is newer: a paste takes it in first, as a scrap of one text frame that keeps
/// the formatting it came with until a paste without formatting drops it. A paste into a view sets the copies where
/// the view shows them, each paste of the same scrap a step on from the one before while that is in view.
class ClipboardController final : public CZqUnknown<IClipboardController> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsValid() const override { return true; }
    void SetCutting(bool cutting) override { cutting_ = cutting; }
    [[nodiscard]] bool IsCutting() const override { return cutting_; }

    [[nodiscard]] bool HasScrap() const override { return NeedsInternalize() || FrameScrap::Read(scrap_).has_value(); }

    [[nodiscard]] bool NeedsInternalize() const override
    {
        return (desktopChanged_ && fromDesktop_ && !windows::ClipboardText().empty()) || !ForeignText().empty();
    }

    void ClipboardChanged(bool changed) override { desktopChanged_ = changed; }

    [[nodiscard]] InterfacePtr<IHandlerPasteFlag> QueryActiveHandler() override
    {
        return InterfacePtr<IHandlerPasteFlag>(this);
    }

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
        desktopChanged_ = false;
        copied_ = items;
        pastes_.clear();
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
        const ZqPoint offset = OffsetInto(view, dataBase, BoundsOf(items));
        for (ScrapItem& item : items)
            Move(item, offset);
        {
            const CmdUtils::SequenceContext sequence(ZqString::Literal("Paste"));
            if (const ErrorCode result = SelectionCommands::PasteItems(*dataBase, items, pasted); result != kSuccess)
                return result;
            if (const auto selection = LayoutSelectionOf(view, dataBase))
                selection->Select(pasted, ILayoutSelection::Mode::kReplace);
        }
        if (pastes_.size() == kPastesKept)
            pastes_.erase(pastes_.begin());
        pastes_.push_back(pasted);
        if (fromDesktop_)
            OfferPasteOptions(pasted, BoundsOf(items), formatted, keepFormatting);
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
        desktopChanged_ = false;
        copied_ = {};
        pastes_.clear();
        desktopAtScrap_ = windows::ClipboardText();
    }

    [[nodiscard]] ZqString GetClipboardDescription() const override
    {
        if (NeedsInternalize() || (fromDesktop_ && FrameScrap::Read(scrap_)))
            return ZqString::Literal(u"Text");
        return FrameScrap::Read(scrap_) ? ZqString::Literal(u"Page Items") : ZqString();
    }

private:
    /// Where a paste into the view moves the scrap's items: nowhere for a paste in place, or without a view.
    ZqPoint OffsetInto(const IZqUnknown* view, IDataBase* dataBase, const ZqRect& items) const
    {
        const InterfacePtr<IHandlerPasteFlag> form(this);
        const InterfacePtr<IViewCoordinates> coordinates(view);
        if (!form || !form->PastesInView() || !coordinates)
            return {};
        return PastePlacement::OffsetFor({.items = items,
                                          .fromDocument = !fromDesktop_,
                                          .originalThere = BoundsNow(copied_, dataBase).has_value(),
                                          .visible = coordinates->GetVisibleArea(),
                                          .lastPasted = LastPasteStanding(dataBase)});
    }

    /// Where the latest paste of the scrap that is still whole in the document stands: one that was undone is passed
    /// over for the one before it.
    [[nodiscard]] std::optional<ZqRect> LastPasteStanding(IDataBase* dataBase) const
    {
        for (auto paste = pastes_.rbegin(); paste != pastes_.rend(); ++paste) {
            if (auto bounds = BoundsNow(*paste, dataBase))
                return bounds;
        }
        return std::nullopt;
    }

    static void Move(ScrapItem& item, ZqPoint offset)
    {
        item.bounds.MoveRel(offset);
        for (ScrapItem& child : item.children)
            Move(child, offset);
    }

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
        // The same text taken in afresh is still the same scrap: its pastes step on from the last one.
        if (!fromDesktop_ || text != desktopAtScrap_)
            pastes_.clear();
        scrap_ = FrameScrap::Write({item});
        fromDesktop_ = true;
        desktopChanged_ = false;
        copied_ = {};
        desktopAtScrap_ = std::move(text);
    }

    std::string scrap_;
    /// How many of the scrap's pastes are remembered to step on from.
    static constexpr size_t kPastesKept = 64;
    /// The items that the scrap was copied from, and what its pastes made, the latest last: a paste steps on from
    /// them.
    UIDList copied_;
    std::vector<UIDList> pastes_;
    /// What the desktop's clipboard held once the scrap was taken.
    std::u16string desktopAtScrap_;
    /// Whether the scrap is text taken in from another program, rather than items copied here.
    bool fromDesktop_ = false;
    /// Told since the scrap was taken that the desktop's clipboard changed.
    bool desktopChanged_ = false;
    bool cutting_ = false;
};

const AddIn kOnSession{kSessionBoss,
                       {Implementation<ClipboardController>(), Implementation<ClipboardPasteForm>(),
                        Implementation<DataHolder<IOnCanvasOptionsTrigger>>()}};

} // namespace
