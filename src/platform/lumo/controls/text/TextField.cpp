/*
 * Turns mouse, key and focus events into calls on a TextEditModel, and draws its text shifted left
 * by scroll_. Hit testing, the caret and the drawing share that offset and the same layout, so
 * they must change together. An edit by the user goes through NotifyChanged, which sets edited_;
 * NotifyCommitted clears it, and Tab and the loss of focus ask for a commit only while it is set.
 * The caret blinks by a Windows timer that finds its field through a static map, so RestartBlink
 * keeps the timer and its map entry in step.
 */
#include "platform/lumo/controls/text/TextField.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/windows/input/Clipboard.h"
#include "platform/windows/messages/Messages.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace lumoui::controls {

using theme::ColorRole;
using Unit = TextEditModel::Unit;
namespace keys = ui::keys;

namespace {
constexpr int kKeyA = 0x41;
constexpr int kKeyC = 0x43;
constexpr int kKeyV = 0x56;
constexpr int kKeyX = 0x58;

/// The fields whose caret blinks, by their timers: a timer's procedure has no other way to find its field.
std::map<UINT_PTR, WeakPtr<TextField>>& BlinkingFields()
{
    static std::map<UINT_PTR, WeakPtr<TextField>> fields;
    return fields;
}
} // namespace

TextField::TextField(std::u16string_view text)
    : model_(text)
{
    SetFocusable(true);
}

TextField::~TextField()
{
    // Ends the timer and takes its entry out of the map. Virtual calls reached from here, such as
    // TrailingRoom, already resolve to this class and not to a derived one.
    RestartBlink(false);
}

void TextField::RestartBlink(bool blink)
{
    // The old timer ends first, so a field has at most one, and the caret then stays shown for a
    // full 530 ms before the next tick hides it.
    if (blinkTimer_) {
        KillTimer(nullptr, blinkTimer_);
        BlinkingFields().erase(blinkTimer_);
        blinkTimer_ = 0;
    }
    const bool shown = blink;
    // Skips the redraw only when the caret was hidden and stays hidden.
    if (shown != caretShown_ || shown) {
        caretShown_ = shown;
        InvalidateCaret();
    }
    if (!blink)
        return;
    // Without a window, Windows ignores the id passed in and answers a new one, which OnBlink
    // later receives as its key into the map. Zero means that no timer was made; the caret then
    // stays shown without blinking.
    blinkTimer_ = SetTimer(nullptr, 0, kCaretBlinkMilliseconds, &TextField::OnBlink);
    if (blinkTimer_)
        BlinkingFields()[blinkTimer_] = this;
}

void TextField::OnBlink(HWND, UINT, UINT_PTR timer, DWORD)
{
    auto& fields = BlinkingFields();
    const auto found = fields.find(timer);
    TextField* field = found == fields.end() ? nullptr : found->second.get();
    // A tick already in the message queue can arrive after KillTimer, when the map no longer holds
    // its id, and an entry can also outlive its field. Both cases end here, with nothing drawn.
    if (!field) {
        KillTimer(nullptr, timer);
        if (found != fields.end())
            fields.erase(found);
        return;
    }
    field->caretShown_ = !field->caretShown_;
    field->InvalidateCaret();
}

void TextField::InvalidateCaret()
{
    // A pixel either side, for the caret snapped to pixels at any scale.
    Invalidate(CaretRect().Inset({-1, 0, -1, 0}).Intersected(TextBox().Inset({-1, 0, -1, 0})));
}

RectF TextField::CaretRect() const
{
    const RectF box = TextBox();
    const auto layout = scrivet::TextLayout::Cached(model_.GetText(), BodyFont());
    // With the box at 8 and a scroll of 20, the text starts at -12, so a caret at 50 in the layout
    // shows at 38. UI_DrawContent builds the same origin.
    const PointF origin{box.x - scroll_, box.Centered(layout->GetSize()).y};
    RectF caret = layout->GetCaretRect(model_.GetCaret()).Translated(origin);
    caret.width = 1;
    return caret;
}

void TextField::SetText(std::u16string_view text)
{
    // Text set by the program neither sets edited_ nor calls onChange_. The model puts the caret
    // at the end, so a text wider than the box shows its last part.
    model_.SetText(text);
    scroll_ = 0;
    ScrollToCaret();
    Invalidate();
}

void TextField::SetPlaceholder(std::u16string placeholder)
{
    placeholder_ = std::move(placeholder);
    Invalidate();
}

SizeF TextField::GetPreferredSize() const
{
    return {Metrics().Spacing(40), Metrics().controlHeight};
}

RectF TextField::TextBox() const
{
    const float side = Metrics().Spacing(2);
    return GetLocalBounds().Inset({side, 0, side + TrailingRoom(), 0});
}

std::size_t TextField::IndexAt(PointF local) const
{
    const RectF box = TextBox();
    const auto layout = scrivet::TextLayout::Cached(model_.GetText(), BodyFont());
    const float top = box.Centered(layout->GetSize()).y;
    // Undoes the origin of CaretRect: with the box at 8 and a scroll of 20, a click at 38 asks the
    // layout for 38 - 8 + 20 = 50.
    return layout->GetIndexAt({local.x - box.x + scroll_, local.y - top});
}

// Moves the view no further than the caret needs, then limits it to the text. In a box 100 wide, a
// caret at 180 in a text of 250 scrolls from 0 to 80. If the text then shrinks to 120 with the
// caret at its end, the limit of 120 + 1 - 100 brings the scroll back to 21. A text shorter than
// the box gives a negative limit, which becomes 0.
void TextField::ScrollToCaret()
{
    const float width = TextBox().width;
    if (width <= 0)
        return;
    const auto layout = scrivet::TextLayout::Cached(model_.GetText(), BodyFont());
    const float caret = layout->GetCaretRect(model_.GetCaret()).x;
    const float end = layout->GetSize().width;
    if (caret - scroll_ > width)
        scroll_ = caret - width;
    if (caret < scroll_)
        scroll_ = caret;
    // No empty room after the text while some of it is hidden before.
    scroll_ = std::max(0.f, std::min(scroll_, end + 1 - width));
}

void TextField::NotifyChanged()
{
    // Set before the listener runs, so a commit made from inside onChange_ already sees the edit.
    // The field must outlive that call, since HandleKey may go on to scroll and redraw.
    edited_ = true;
    ScrollToCaret();
    Invalidate();
    if (onChange_)
        onChange_();
}

bool TextField::CommitIfEdited()
{
    // Answers false only when UI_Commit refuses; a field with no edit since the last commit passes
    // without being asked.
    return !edited_ || UI_Commit();
}

void TextField::NotifyCommitted()
{
    // Cleared before the listener runs, so that if the listener moves the focus away, the loss of
    // focus does not commit the same text again.
    edited_ = false;
    if (onCommit_)
        onCommit_();
}

bool TextField::UI_Commit()
{
    // A refusal leaves edited_ as it was, so after an edit the next Tab or loss of focus asks
    // again.
    if (commitCheck_ && !commitCheck_())
        return false;
    NotifyCommitted();
    return true;
}

bool TextField::UI_DoMouseDown(UI_Node&, const MouseEvent& event)
{
    if (event.button != ui::MouseButton::kLeft)
        return false;
    model_.SetCaret(IndexAt(event.position), (event.modifiers & ui::kShift) != 0);
    selecting_ = true;
    Invalidate();
    if (HasKeyboardFocus())
        RestartBlink();
    return true;
}

bool TextField::UI_DoMouseMove(UI_Node&, const MouseEvent& event)
{
    if (!selecting_)
        return false;
    // The anchor stays where the press put it. ScrollToCaret then changes scroll_, and the next
    // move is measured against the new offset.
    model_.SetCaret(IndexAt(event.position), true);
    ScrollToCaret();
    Invalidate();
    return true;
}

bool TextField::UI_DoMouseUp(UI_Node&, const MouseEvent& event)
{
    if (event.button != ui::MouseButton::kLeft)
        return false;
    selecting_ = false;
    return true;
}

bool TextField::UI_DoMouseDoubleClick(UI_Node&, const MouseEvent& event)
{
    model_.SelectWordAt(IndexAt(event.position));
    Invalidate();
    // The press that comes with it must not put the caret back down.
    selecting_ = false;
    return true;
}

bool TextField::UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    if (event.type == KeyboardEvent::Type::kKeyUp)
        return false;
    // The caret shows while the user types or moves it, and blinks again from then on.
    if (HasKeyboardFocus())
        RestartBlink();
    return HandleKey(target, event);
}

bool TextField::HandleKey(UI_Node&, const KeyboardEvent& event)
{
    if (event.type == KeyboardEvent::Type::kText) {
        if (event.text.empty() || (event.modifiers & (ui::kControl | ui::kAlt)))
            return false;
        // The key counts as handled even when the model takes nothing, as when the field is full.
        if (model_.Insert(event.text))
            NotifyChanged();
        return true;
    }
    if (event.type != KeyboardEvent::Type::kKeyDown)
        return false;
    // A derived field gets its keys before Enter, Tab and the editing keys, so what it handles
    // here never commits or edits.
    if (UI_DoFieldKey(event))
        return true;
    // Enter confirms the text and goes on to the dialog, for its default button, unless the text is refused.
    if (event.key == keys::kReturn)
        return !UI_Commit();
    // A field that refuses its text keeps the focus: Tab goes no further.
    if (event.key == keys::kTab && !(event.modifiers & (ui::kControl | ui::kAlt)))
        return !CommitIfEdited();
    // True also when nothing moved, such as Left at the start of the text, so the arrow is not
    // left for others to act on.
    if (ClipboardKey(event) || EditKey(event)) {
        ScrollToCaret();
        Invalidate();
        return true;
    }
    return false;
}

bool TextField::EditKey(const KeyboardEvent& event)
{
    const bool extend = (event.modifiers & ui::kShift) != 0;
    const bool control = (event.modifiers & ui::kControl) != 0;
    // With Control held, the arrows, Backspace and Delete work by words; Home and End ignore it.
    const Unit unit = control ? Unit::kWord : Unit::kCharacter;
    switch (event.key) {
    case keys::kLeft:
    case keys::kRight:
        model_.Move(unit, event.key == keys::kRight, extend);
        return true;
    case keys::kHome:
    case keys::kEnd:
        model_.Move(Unit::kAll, event.key == keys::kEnd, extend);
        return true;
    case keys::kBackspace:
    case keys::kDelete:
        if (extend && event.key == keys::kDelete)
            return false; // Shift+Delete cuts, below.
        if (model_.Delete(unit, event.key == keys::kDelete))
            NotifyChanged();
        return true;
    default:
        return false;
    }
}

bool TextField::ClipboardKey(const KeyboardEvent& event)
{
    // Compared for equality, not by bit, so Control+Shift+C is not a copy.
    const bool control = event.modifiers == ui::kControl;
    const bool shift = event.modifiers == ui::kShift;
    if (control && event.key == kKeyA) {
        model_.SelectAll();
        return true;
    }
    const bool copy = (control && (event.key == kKeyC || event.key == keys::kInsert));
    const bool cut = (control && event.key == kKeyX) || (shift && event.key == keys::kDelete);
    const bool paste = (control && event.key == kKeyV) || (shift && event.key == keys::kInsert);
    // The clipboard is filled before the cut deletes, because the deletion also ends the
    // selection. With nothing selected, the clipboard keeps what it had.
    if ((copy || cut) && model_.HasSelection())
        windows::SetClipboardText(model_.GetSelectedText());
    if (cut && model_.Delete(Unit::kCharacter, true))
        NotifyChanged();
    if (paste && model_.Insert(windows::ClipboardText()))
        NotifyChanged();
    return copy || cut || paste;
}

void TextField::UI_DoFocusChanged(bool focused)
{
    selecting_ = false;
    // The tests run in this order so that a commit is tried only on a loss of focus, and only if
    // the derived field allows it. A refusal returns early, with the blinking still on and the
    // base class not told of the loss.
    if (!focused && CommitsOnFocusLoss() && !CommitIfEdited()) {
        // The focus comes back to a field whose text is refused, so that the user can mend it.
        UI_GainKeyboardFocus(FocusReason::kProgram);
        return;
    }
    if (focused)
        model_.SelectAll();
    RestartBlink(focused);
    Control::UI_DoFocusChanged(focused);
}

void TextField::UI_DrawFocusRing(Scrivet&)
{
    // A field shows the focus by its accent outline, whatever moved the focus there.
}

void TextField::UI_DrawContent(Scrivet& context)
{
    const auto look = GetLook();
    const RectF face = GetLocalBounds();
    const float radius = Metrics().cornerRadius;
    context.FillRect(face, look.enabled ? Color(ColorRole::kFill) : Color(ColorRole::kBackground), radius);
    const bool focused = look.focused && look.enabled;
    const auto outline = focused                        ? ColorRole::kAccent
                         : look.hovered && look.enabled ? ColorRole::kDisabledText
                                                        : ColorRole::kOutline;
    // A focused outline is three quarters of the ring's width: a ring of 2 gives 1.5.
    context.FrameRect(face, Color(outline), radius, focused ? Metrics().focusRingWidth / 2 * 1.5f : 1);

    const RectF box = TextBox();
    const auto saved = context.Save();
    context.ClipToRect(box);
    if (model_.GetText().empty()) {
        context.DrawText(placeholder_, box, BodyFont(), Color(ColorRole::kDisabledText));
    } else {
        const auto layout = scrivet::TextLayout::Cached(model_.GetText(), BodyFont());
        const PointF origin{box.x - scroll_, box.Centered(layout->GetSize()).y};
        // Filled before the text is drawn, so the letters lie on top. Without the focus the model
        // keeps its selection, but it is not shown.
        if (focused && model_.HasSelection()) {
            for (const RectF& rect : layout->GetSelectionRects(model_.SelectionStart(), model_.SelectionEnd()))
                context.FillRect(rect.Translated(origin), Color(ColorRole::kSelection));
        }
        context.DrawText(*layout, origin, InkColor());
    }
    if (focused && caretShown_) {
        RectF caret = CaretRect();
        // Replaces the plain width of 1 from CaretRect with one fitted to the display's pixels.
        caret.width = context.SnapLineWidth(1);
        context.FillRect(caret, Color(ColorRole::kText));
    }
}

} // namespace lumoui::controls
