/*
 * Gives the layout selection's boss its suites for the clipboard, the reference point, stacking,
 * step and repeat, and the context menu. The suites that act on frames find the selection through
 * their own boss, read its items afresh at each call, and pass the work to the clipboard
 * controller, SelectionCommands or FrameCommands. Where frames are made or removed, a command
 * sequence is opened first and the selection changes inside it, so that one undo covers both. The
 * reference point and the last offset live in the suite objects and not in the document.
 */
#include "host/documents/FrameCommands.h"
#include "host/selection/FrameScrap.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/PasteFormatting.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/CScrapSuite_Extensible.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IContextMenuSuite.h"
#include "hostlib/selection/IReferencePointSuite.h"
#include "hostlib/selection/IStepAndRepeatSuite.h"
#include "hostlib/selection/IZOrderSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ISession.h"

#include <cmath>
#include <optional>

namespace {

// The suites of the layout selection: what the Edit menu, the context menu and the panels do to selected frames.

/// The selected frames of the suite's concrete selection.
class OnLayoutSelection {
protected:
    // Only stores the pointer: derived classes pass `this` while they are still being built, so
    // the interface must not be asked for until a later call.
    explicit OnLayoutSelection(const IZqUnknown* suite)
        : suite_(suite)
    {
    }

    [[nodiscard]] InterfacePtr<ILayoutSelection> Selection() const { return InterfacePtr<ILayoutSelection>(suite_); }
    [[nodiscard]] UIDList Items() const
    {
        // Without a layout selection the list is empty, so HasItems is false and the tests built
        // on it refuse.
        const auto selection = Selection();
        return selection ? selection->GetItems() : UIDList();
    }
    [[nodiscard]] bool HasItems() const { return Items().Length() > 0; }

private:
    // Points back at the object that this is a base of, so it stays valid for as long as the
    // helper does.
    const IZqUnknown* suite_;
};

// Clear and Cut share Remove; Paste and Duplicate open a sequence, make their frames and then
// select them. The acting methods check their own conditions, so a caller that skipped the
// matching test gets kFailure when nothing is selected to copy, cut, clear or duplicate.
class LayoutScrapSuite final : public CScrapSuite_Extensible, private OnLayoutSelection {
public:
    explicit LayoutScrapSuite(IZqUnknown* boss)
        : CScrapSuite_Extensible(boss)
        , OnLayoutSelection(this)
    {
    }

    bool CanClear() override { return HasItems(); }
    bool CanCopy(IClipboardController* clipboard) override { return clipboard && clipboard->IsValid() && HasItems(); }
    bool CanCut(IClipboardController* clipboard) override { return CanCopy(clipboard); }
    bool CanDuplicate() override { return HasItems(); }
    bool CanDeselectAll() override { return HasItems(); }
    // Only text from another program brings formatting to drop; a paste adds its copies to the document in front.
    bool CanPasteWithoutFormatting() const override
    {
        const auto clipboard = FromSession<IClipboardController>();
        return clipboard && clipboard->HasFormattedText();
    }
    bool CanPasteIntoDocument() const override { return DataBaseOf() != nullptr; }
    bool CanPasteInPlace() const override { return false; }
    bool IsPasteTargetAt(const IZqUnknown*, const ZqPoint&) const override { return false; }
    void PrepareDrop(const IZqUnknown*, const IZqUnknown*) override { }

    ErrorCode Clear() override { return Remove(ZqString::Literal("Clear")); }
    ErrorCode Copy(IClipboardController* clipboard) override
    {
        return CanCopy(clipboard) ? clipboard->CopyItems(Items()) : kFailure;
    }
    ErrorCode Cut(IClipboardController* clipboard) override
    {
        // The copy comes first and its failure ends the cut, so no frame is removed that the
        // clipboard did not take.
        if (const ErrorCode copied = Copy(clipboard); copied != kSuccess)
            return copied;
        return Remove(ZqString::Literal("Cut"));
    }
    /// The pasted frames become the selection, where the view shows them unless the paste is in place. Flags of 1 drop
    /// the formatting of text from another program.
    ErrorCode Paste(IClipboardController* clipboard, const IZqUnknown* view, int16_t flags) override
    {
        IDataBase* dataBase = DataBaseOf();
        if (!clipboard || !dataBase)
            return kFailure;
        UIDList pasted(dataBase);
        // The selection of the copies is part of the step, so that its undo gives back the selection from before.
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Paste"));
        // Only the lowest bit of the flags counts: 3 acts as 1 does, and 2 as 0. A failure returns
        // before Select, so the old selection is not replaced here.
        if (const ErrorCode result =
                clipboard->PasteIntoWithFormatting(dataBase, view, pasted, PasteKeepsFormatting((flags & 1) != 0));
            result != kSuccess)
            return result;
        Selection()->Select(pasted, ILayoutSelection::Mode::kReplace);
        return kSuccess;
    }
    /// Copies of the frames, `offset` from them, as one step that leaves the clipboard as it was.
    ErrorCode Duplicate(const ZqPoint& offset, const IZqUnknown*, uint8_t selectCopies) override
    {
        const UIDList items = Items();
        // An offset that is not finite would give the copies coordinates that are not finite
        // either. The length test also guards the database dereferenced below: a list with items
        // in it has one.
        if (items.Length() == 0 || !std::isfinite(offset.x) || !std::isfinite(offset.y))
            return kFailure;
        UIDList placed(items.GetDataBase());
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Duplicate"));
        if (const ErrorCode result =
                SelectionCommands::Repeat(*items.GetDataBase(), {{offset, FrameScrap::Take(items)}}, placed);
            result != kSuccess)
            return result;
        // Zero leaves the originals selected. Otherwise the selection changes while the sequence
        // is still open, so the undo that removes the copies selects the originals again.
        if (selectCopies)
            Selection()->Select(placed, ILayoutSelection::Mode::kReplace);
        return kSuccess;
    }
    ErrorCode DeselectAll() override
    {
        Selection()->Clear();
        return kSuccess;
    }
    // Without a data exchange, a drag neither takes frames out nor brings any in at a point.
    ErrorCode CopyToScrap(IDataExchangeController*) override { return kFailure; }
    ErrorCode PasteFromScrapAt(IDataExchangeController*, const IZqUnknown*, const ZqPoint&) override
    {
        return kFailure;
    }

private:
    [[nodiscard]] IDataBase* DataBaseOf() const override
    {
        // The list carries its database even when no item is selected, so a paste needs an open
        // document but no selection. The open test keeps a closed database from being used.
        IDataBase* dataBase = Items().GetDataBase();
        return DBUtils::IsOpen(dataBase) ? dataBase : nullptr;
    }

    ErrorCode Remove(const ZqString& name)
    {
        // Taken before the selection is cleared, since Items() would be empty afterwards.
        const UIDList items = Items();
        if (items.Length() == 0)
            return kFailure;
        const CmdUtils::SequenceContext sequence(name);
        // Cleared inside the sequence and while the items still exist, so that the undo which
        // brings the frames back also selects them again.
        Selection()->Clear();
        return SelectionCommands::RemoveItems(items, name);
    }
};

// Numbers the points of the selection's bounds row by row from the top left, three to a row. The
// points are worked out from the current bounds at each call, so only the chosen number is stored.
class LayoutReferencePointSuite final : public CZqUnknown<IReferencePointSuite>, private OnLayoutSelection {
public:
    explicit LayoutReferencePointSuite(IZqUnknown* boss)
        : CZqUnknown(boss)
        , OnLayoutSelection(this)
    {
    }

    bool CanShowReferencePoint(const IZqUnknown*) const override { return HasItems(); }
    int32_t GetReferencePoint(const IZqUnknown*) override { return position_; }
    int32_t GetPositionCount(const IZqUnknown*) override { return kPositionCount; }
    bool CanMoveReferencePoint(const IZqUnknown*) const override { return HasItems(); }
    // Frames are boxes, never lines.
    int32_t IsLine(const IZqUnknown*) override { return 0; }
    ZqLine GetReferenceLine(const IZqUnknown* view) override { return {0, GetReferencePosition(view, position_).y}; }

    /// Left, centre or right by the column; top, middle or bottom by the row.
    ZqPoint GetReferencePosition(const IZqUnknown*, int32_t position) override
    {
        // A number out of range falls back on the current point instead of failing.
        // SetReferencePoint refuses such numbers, so position_ itself stays in range.
        if (!IsPosition(position))
            position = position_;
        const ZqRect bounds = Selection() ? Selection()->GetBounds() : kEmptyRect;
        // Column and row each run from 0 to 2 and count halves of the box. Position 5 is column 2,
        // row 1: for a box at (10, 20), 100 wide and 40 high, that is (10 + 100 * 2 / 2, 20 + 40 *
        // 1 / 2) = (110, 40), the middle of the right side.
        const int32_t column = position % 3;
        const int32_t row = position / 3;
        return {bounds.left + bounds.Width() * column / 2, bounds.top + bounds.Height() * row / 2};
    }

    int32_t MoveReferencePointTo(const IZqUnknown* view, int32_t position, const ZqPoint* to, ZqPoint* moved) override
    {
        // Zeroed at once, so that a caller reads no movement after a failure or when the point
        // lies at the target already.
        if (moved)
            *moved = {};
        if (!to || !std::isfinite(to->x) || !std::isfinite(to->y) || !HasItems())
            return kFailure;
        // The whole selection moves by the way from the point to the target: a point at (110, 40)
        // sent to (100, 50) moves all selected frames by (-10, 10).
        const ZqPoint delta = *to - GetReferencePosition(view, position);
        // Already there: a success that skips MoveItems, so that no move is made for nothing.
        if (delta == ZqPoint{})
            return kSuccess;
        const ErrorCode result = FrameCommands::MoveItems(Items(), delta);
        if (moved && result == kSuccess)
            *moved = delta;
        return result;
    }

    int32_t SetReferencePoint(const IZqUnknown*, int32_t position) override
    {
        if (!IsPosition(position))
            return kFailure;
        position_ = position;
        return kSuccess;
    }

private:
    static bool IsPosition(int32_t position) { return position >= 0 && position < kPositionCount; }

    // Starts at the top left. Undo does not touch it, as it is changed outside any command.
    int32_t position_ = 0;
};

// The four stacking moves differ only in the Stacking value they give to Can and Move; the unnamed
// parameters have no influence. Moves between layers are refused by the test and the action alike.
class LayoutZOrderSuite final : public CZqUnknown<IZOrderSelectionSuite>, private OnLayoutSelection {
public:
    using Stacking = SelectionCommands::Stacking;

    explicit LayoutZOrderSuite(IZqUnknown* boss)
        : CZqUnknown(boss)
        , OnLayoutSelection(this)
    {
    }

    bool CanBringToFront(const IZqUnknown*, int32_t, const IZqUnknown*, const IZqUnknown*) override
    {
        return Can(Stacking::kToFront);
    }
    bool CanBringForward(const IZqUnknown*, int32_t, const IZqUnknown*, const IZqUnknown*) override
    {
        return Can(Stacking::kForward);
    }
    bool CanSendBackward(const IZqUnknown*, int32_t, const IZqUnknown*, const IZqUnknown*) override
    {
        return Can(Stacking::kBackward);
    }
    bool CanSendToBack(const IZqUnknown*, int32_t, const IZqUnknown*, const IZqUnknown*) override
    {
        return Can(Stacking::kToBack);
    }
    // Frames here stay on the layer they were made on: no command moves them to another.
    bool CanMoveToLayerAbove(const IZqUnknown*) override { return false; }
    bool CanMoveToLayerBelow(const IZqUnknown*) override { return false; }
    bool CanMoveToLayer(const IZqUnknown*, int32_t) override { return false; }

    ErrorCode BringToFront(const IZqUnknown*, int32_t, const IZqUnknown*, const IZqUnknown*) override
    {
        return Move(Stacking::kToFront);
    }
    ErrorCode BringForward(const IZqUnknown*, int32_t, const IZqUnknown*, const IZqUnknown*) override
    {
        return Move(Stacking::kForward);
    }
    ErrorCode SendBackward(const IZqUnknown*, int32_t, const IZqUnknown*, const IZqUnknown*) override
    {
        return Move(Stacking::kBackward);
    }
    ErrorCode SendToBack(const IZqUnknown*, int32_t, const IZqUnknown*, const IZqUnknown*) override
    {
        return Move(Stacking::kToBack);
    }
    ErrorCode MoveToLayerAbove(const IZqUnknown*) override { return kFailure; }
    ErrorCode MoveToLayerBelow(const IZqUnknown*) override { return kFailure; }
    ErrorCode MoveToLayer(const IZqUnknown*, int32_t) override { return kFailure; }

private:
    // An empty selection is answered here without asking CanRestack. Move passes its list on as it
    // is and returns what Restack answers.
    [[nodiscard]] bool Can(Stacking move) const { return HasItems() && SelectionCommands::CanRestack(Items(), move); }
    ErrorCode Move(Stacking move) const { return SelectionCommands::Restack(Items(), move); }
};

// Both ways of repeating end in Place, which makes the copies and selects them, so a further
// repeat starts from the newest copies and not from the originals.
class LayoutStepAndRepeatSuite final : public CZqUnknown<IStepAndRepeatSuite>, private OnLayoutSelection {
public:
    /// So that one request cannot fill the document beyond use.
    static constexpr int32_t kMaxCopies = 1000;

    explicit LayoutStepAndRepeatSuite(IZqUnknown* boss)
        : CZqUnknown(boss)
        , OnLayoutSelection(this)
    {
    }

    bool CanStepAndRepeat() override { return HasItems(); }
    // Also needs an earlier grid, as only StepAndRepeat sets the offset.
    bool CanRepeatLastStep() override { return HasItems() && lastOffset_.has_value(); }
    // Frames here are never grouped.
    bool CanKeepGroups() override { return false; }

    bool CanStepAndRepeatGrid(const IZqUnknown*, int32_t rows, int32_t columns) override
    {
        if (rows < 1 || columns < 1 || !HasItems())
            return false;
        // Widened before multiplying, since 100000 rows of 100000 columns would overflow 32 bits.
        const int64_t places = int64_t{rows} * columns;
        // The originals take one place, so copies are places less one: 7 rows of 143 are 1001
        // places and 1000 copies, just allowed, while 1 by 1 makes no copy and is refused.
        return places > 1 && places - 1 <= kMaxCopies;
    }

    ErrorCode StepAndRepeat(const IZqUnknown* view, int32_t rows, int32_t columns, const ZqPoint* offset) override
    {
        // The pointer is tested before it is read. The grid test is repeated here because it
        // bounds the loops below, whether or not the caller asked first.
        if (!offset || !std::isfinite(offset->x) || !std::isfinite(offset->y)
            || !CanStepAndRepeatGrid(view, rows, columns))
            return kFailure;
        // Read once, before anything is placed, so that all copies show the frames as they were at
        // the start.
        const std::vector<ScrapItem> taken = FrameScrap::Take(Items());
        Copies copies;
        for (int32_t row = 0; row < rows; ++row) {
            for (int32_t column = 0; column < columns; ++column) {
                // Skips the originals' own place. Offsets are measured from the originals, not
                // from the copy before: 2 rows of 3 columns by (10, 20) give (10, 0), (20, 0), (0,
                // 20), (10, 20) and (20, 20).
                if (row != 0 || column != 0)
                    copies.emplace_back(ZqPoint{column * offset->x, row * offset->y}, taken);
            }
        }
        if (const ErrorCode result = Place(copies); result != kSuccess)
            return result;
        // Kept only after success, so a failed grid does not change what RepeatLastStep does. It
        // holds the single step, not the extent of the grid.
        lastOffset_ = *offset;
        return kSuccess;
    }

    /// One copy, the last offset on from the selection.
    ErrorCode RepeatLastStep(const IZqUnknown*) override
    {
        if (!CanRepeatLastStep())
            return kFailure;
        // Since the copy becomes the selection, calls add up: with an offset of (10, 0), a frame
        // at 0 is copied to 10, and the next call copies that one to 20.
        return Place({{*lastOffset_, FrameScrap::Take(Items())}});
    }

private:
    using Copies = std::vector<std::pair<ZqPoint, std::vector<ScrapItem>>>;

    /// Makes the copies, and selects them, as one step.
    ErrorCode Place(const Copies& copies)
    {
        // Both callers have checked that something is selected, so the list has a database to
        // dereference below.
        const UIDList items = Items();
        UIDList placed(items.GetDataBase());
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Step and Repeat"));
        if (const ErrorCode result = SelectionCommands::Repeat(*items.GetDataBase(), copies, placed);
            result != kSuccess)
            return result;
        // Done before the sequence closes, so that undoing the copies selects the originals again.
        Selection()->Select(placed, ILayoutSelection::Mode::kReplace);
        return kSuccess;
    }

    // Empty until the first grid succeeds, and then replaced by each later one. Undoing the grid
    // leaves it set.
    std::optional<ZqPoint> lastOffset_;
};

/// A right click on selected frames opens the layout menu.
class LayoutContextMenuSuite final : public CZqUnknown<IContextMenuSuite> {
public:
    using CZqUnknown::CZqUnknown;

    // A fixed answer: the selection is not consulted.
    int16_t HasContextMenu() override { return 1; }
    ZqString GetContextMenuName() override { return ZqString::Literal("RtMouseLayout"); }
};

/// A right click in selected text opens the text menu.
class TextContextMenuSuite final : public CZqUnknown<IContextMenuSuite> {
public:
    using CZqUnknown::CZqUnknown;

    int16_t HasContextMenu() override { return 1; }
    ZqString GetContextMenuName() override { return ZqString::Literal("RtMouseText"); }
};

// Puts the suites on the boss that carries the layout selection, which is why OnLayoutSelection
// finds it by asking the suite itself. On a boss without one, the item list would be empty.
const AddIn kOnLayoutCSB{kLayoutCSBBoss,
                         {Implementation<LayoutScrapSuite>(), Implementation<LayoutReferencePointSuite>(),
                          Implementation<LayoutZOrderSuite>(), Implementation<LayoutStepAndRepeatSuite>(),
                          Implementation<LayoutContextMenuSuite>()}};
// Only the menu suite goes on the text selection's boss: it is the one for text, and it uses no
// layout selection.
const AddIn kOnTextCSB{kTextCSBBoss, {Implementation<TextContextMenuSuite>()}};

} // namespace
