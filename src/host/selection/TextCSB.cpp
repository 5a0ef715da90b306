/*
 * Keeps a range of one text frame's characters as the selection and serves select-all and
 * clipboard commands on it. The story and range live in one place, the suite registered under
 * kAlternateIID; the selection object and the clipboard suite on the same boss hold no state of
 * their own and look that suite up for each request. Changes to the pair go through Change, which
 * broadcasts them. Edits of the text are handed to SelectionCommands::ReplaceText, and the range
 * moves only after that succeeds.
 */
#include "host/selection/SelectionCommands.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/IScrapSuite.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "platform/windows/input/Clipboard.h"

namespace {

/// The text selection of a layout view: a range of the text of one text frame. The program's frames hold plain text,
/// so a range is counted in its UTF-16 units.
class TextSelectionSuite final : public CZqUnknown<ITextSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ClassID GetCSBClass() const override { return kTextCSBBoss; }

    // Checks everything before touching the selection, so a refused call leaves the former one in
    // place. The anchor has to fit the text like the range, but it is not stored.
    ErrorCode SelectTextRange(const UIDRef& story, const TextRange& range, int32_t, const TextRange& anchor) override
    {
        const InterfacePtr<IFrameContent> content(story);
        if (!content || content->GetKind() != IFrameContent::Kind::kText)
            return kFailure;
        const int32_t length = content->GetContent().WCharLength();
        // With a length of 5, {2, 5} and the caret {5, 5} fit, while {3, 6} runs past the end and
        // {4, 2} is reversed.
        const auto within = [length](const TextRange& part) {
            return 0 <= part.start && part.start <= part.end && part.end <= length;
        };
        if (!within(range) || !within(anchor))
            return kFailure;
        Change(story, range);
        return kSuccess;
    }

    // On false, `story` and `range` are left as the caller passed them.
    bool GetTextTarget(UIDRef& story, TextRange& range) const override
    {
        if (!HoldsText())
            return false;
        story = story_;
        range = range_;
        return true;
    }

    /// The frame's text, while that frame is still in an open document.
    [[nodiscard]] bool HoldsText() const
    {
        // The stored reference can outlive its document, so the database is checked to be open
        // before an interface is asked of the story. The order of the three tests matters.
        return story_ && DBUtils::IsOpen(story_.GetDataBase()) && InterfacePtr<IFrameContent>(story_);
    }
    [[nodiscard]] const UIDRef& GetStory() const { return story_; }
    [[nodiscard]] const TextRange& GetRange() const { return range_; }

    // The one place where the selection is written. An unchanged pair returns early, so observers
    // hear of real changes only.
    void Change(const UIDRef& story, const TextRange& range)
    {
        if (story == story_ && range == range_)
            return;
        // Both fields are set before the broadcast, so an observer that asks for the target while
        // handling it gets the new story with its own range.
        story_ = story;
        range_ = range;
        SelectionMessage changed(SelectionMessage::Type::kSelectionChanged);
        // The inner message is passed by address and both live on this stack frame, so an observer
        // can read them only during the broadcast.
        InternalSelectionMessage message(InternalSelectionMessage::Type::kSelectionChanged, kInvalidIID, &changed,
                                         kTextCSBBoss);
        BroadcastChange(this, kTextCSBBoss, kInternalSelectionProtocol, &message);
    }

private:
    UIDRef story_;
    TextRange range_;
};

// Holds nothing itself: enabling, select-all and deselecting are all answered from the text suite
// beside it. Deselecting and shutting down go through Change, so observers are told unless nothing
// was selected.
class TextCSB final : public CZqUnknown<ICSBSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void Shutdown() override { Suite()->Change({}, {}); }
    bool NotifyPending(const IdleInterruption*) override { return true; }
    void DeselectAll() override { Suite()->Change({}, {}); }
    /// All of the text of the frame whose text is selected.
    void SelectAll(const IZqUnknown*) override
    {
        TextSelectionSuite* suite = Suite();
        if (!suite->HoldsText())
            return;
        // The interface is used without a test because HoldsText has just obtained the same one
        // from the same story.
        const int32_t length = InterfacePtr<IFrameContent>(suite->GetStory())->GetContent().WCharLength();
        suite->Change(suite->GetStory(), {0, length});
    }
    [[nodiscard]] bool IsEnabled() const override { return Suite()->HoldsText(); }
    void AfterUndoRedo() override { }
    void RequestNotification(int32_t) override { AskToNotifyAtIdle(*this); }

private:
    [[nodiscard]] TextSelectionSuite* Suite() const
    {
        // The downcast holds only while kTextCSB registers TextSelectionSuite under this ID;
        // registering another class there must change this and the twin lookup in TextScrapSuite.
        const InterfacePtr<ITextSelectionSuite> suite(this, ITextSelectionSuite::kAlternateIID);
        return static_cast<TextSelectionSuite*>(suite.get());
    }
};

/// The clipboard of the text selection: its characters go to the desktop's clipboard as plain text, and plain text
/// from there takes their place.
class TextScrapSuite final : public CZqUnknown<IScrapSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanClear() override { return HasCharacters(); }
    bool CanCopy(IClipboardController*) override { return HasCharacters(); }
    bool CanCut(IClipboardController*) override { return HasCharacters(); }
    // A caret is enough to paste at, unlike copying, cutting and clearing, which need characters
    // in the range.
    bool CanPaste(IClipboardController*) override { return Text()->HoldsText() && !windows::ClipboardText().empty(); }
    // Text holds no other items, cannot be copied beside itself, and takes only the clipboard's plain text.
    bool CanPasteInside(IClipboardController*, const IZqUnknown*, const ZqPoint&) override { return false; }
    bool CanDuplicate() override { return false; }
    bool CanDeselectAll() override { return Text()->HoldsText(); }
    bool CanPasteWithoutFormatting() const override { return Text()->HoldsText(); }
    bool CanPasteIntoDocument() const override { return false; }
    bool CanPasteInPlace() const override { return false; }
    bool IsPasteTargetAt(const IZqUnknown*, const ZqPoint&) const override { return false; }
    void PrepareDrop(const IZqUnknown*, const IZqUnknown*) override { }
    void BuildFlavorListForInternalize(IDataExchangeController*, std::vector<int16_t>&) const override { }

    ErrorCode Clear() override { return HasCharacters() ? Replace({}, "Clear") : kFailure; }
    ErrorCode Copy(IClipboardController*) override
    {
        if (!HasCharacters())
            return kFailure;
        const TextRange& range = Text()->GetRange();
        const ZqString& all = InterfacePtr<IFrameContent>(Text()->GetStory())->GetContent();
        // Substring takes a start and a length, so the range {2, 5} is copied as Substring(2, 3).
        windows::SetClipboardText(all.Substring(range.start, range.end - range.start).GetWideString());
        return kSuccess;
    }
    ErrorCode Cut(IClipboardController* clipboard) override
    {
        // Copying comes first, so the characters are removed only once the copy has reported
        // success. If the removal then fails, the clipboard still holds the copied text.
        if (const ErrorCode copied = Copy(clipboard); copied != kSuccess)
            return copied;
        return Replace({}, "Cut");
    }
    using IScrapSuite::Paste;
    ErrorCode Paste(IClipboardController* clipboard, const IZqUnknown*, int16_t) override
    {
        if (!CanPaste(clipboard))
            return kFailure;
        return Replace(ZqString::Literal(windows::ClipboardText()), "Paste");
    }
    ErrorCode Duplicate(const ZqPoint&, const IZqUnknown*, uint8_t) override { return kFailure; }
    ErrorCode DeselectAll() override
    {
        Text()->Change({}, {});
        return kSuccess;
    }
    ErrorCode PasteInside(IClipboardController*, const IZqUnknown*, const ZqPoint&) override { return kFailure; }
    // Without a data exchange, no text is dragged out or dropped in.
    ErrorCode CopyToScrap(IDataExchangeController*) override { return kFailure; }
    ErrorCode PasteFromScrap(IDataExchangeController*, const IZqUnknown*, int16_t) override { return kFailure; }
    ErrorCode PasteFromScrapAt(IDataExchangeController*, const IZqUnknown*, const ZqPoint&) override
    {
        return kFailure;
    }

private:
    [[nodiscard]] TextSelectionSuite* Text() const
    {
        const InterfacePtr<ITextSelectionSuite> suite(this, ITextSelectionSuite::kAlternateIID);
        return static_cast<TextSelectionSuite*>(suite.get());
    }
    // HoldsText comes first, so a range left over from a closed document does not count.
    [[nodiscard]] bool HasCharacters() const { return Text()->HoldsText() && !Text()->GetRange().IsEmpty(); }

    /// The caret follows what took the selection's place.
    ErrorCode Replace(const ZqString& text, const char* name)
    {
        TextSelectionSuite* selection = Text();
        const UIDRef story = selection->GetStory();
        // Story and range are copied before the edit, because ReplaceText announces the change on
        // the document. The caret is then worked out from the range that was replaced, even if
        // something reacting to the edit moves the selection.
        const TextRange range = selection->GetRange();
        const ErrorCode result =
            SelectionCommands::ReplaceText(story, range.start, range.end, text, ZqString::Literal(name));
        if (result != kSuccess)
            return result;
        // Replacing {2, 5} with four units puts the caret at {6, 6}; clearing the same range
        // passes empty text and leaves it at {2, 2}.
        const int32_t caret = range.start + text.WCharLength();
        selection->Change(story, {caret, caret});
        return kSuccess;
    }
};

class TextCSBProvider final : public CZqUnknown<ICSBProvider> {
public:
    using CZqUnknown::CZqUnknown;

    // Answers only for a layout selection that has a database; for others it gives null. The
    // database is merely tested, and the new object starts without a story.
    InterfacePtr<ICSBSelection> CreateCSB(IDataBase* store, const UIDRef&, ClassID asbClass) override
    {
        if (asbClass != kLayoutSelectionBoss || !store)
            return nullptr;
        return CreateObject<ICSBSelection>(kTextCSBBoss);
    }
};

// These belong on one boss: the selection and clipboard classes find the text suite through their
// own object, and Change broadcasts from it, which needs the subject.
const BossClass kTextCSB{kTextCSBBoss,
                         {Implementation<TextCSB>(), kSubjectImpl,
                          Implementation<TextSelectionSuite>(ITextSelectionSuite::kAlternateIID),
                          Implementation<TextScrapSuite>()}};

const BossClass kTextCSBProvider{IdFromName<ClassID>("TextCSBProviderBoss"),
                                 {Provides<kCSBProviderService>(), Implementation<TextCSBProvider>()}};

} // namespace
