#pragma once

#include "platform/lumo/controls/Control.h"
#include "platform/lumo/controls/text/TextEditModel.h"

#include "platform/windows/core/Types.h"

#include <functional>

namespace lumoui::controls {

/// A field of one line of text in any script: a caret, a selection by mouse or by Shift and the arrows, the clipboard,
/// and a placeholder that says what belongs in it while it is empty.
class TextField : public Control {
public:
    explicit TextField(std::u16string_view text = {});
    ~TextField() override;

    void SetText(std::u16string_view text);
    [[nodiscard]] const std::u16string& GetText() const { return model_.GetText(); }
    void SetPlaceholder(std::u16string placeholder);
    [[nodiscard]] const std::u16string& GetPlaceholder() const { return placeholder_; }
    [[nodiscard]] TextEditModel& GetModel() { return model_; }
    [[nodiscard]] const TextEditModel& GetModel() const { return model_; }

    /// Told after each edit by the user.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
    /// Told when the user confirms the text: Enter, Tab or the focus moving on.
    void SetOnCommit(std::function<void()> onCommit) { onCommit_ = std::move(onCommit); }
    /// Asked before the text is confirmed: a field whose check refuses the text confirms nothing and keeps the focus.
    void SetCommitCheck(std::function<bool()> check) { commitCheck_ = std::move(check); }

    /// The caret blinks while the field has the focus, and shows steadily for a moment after each key or click.
    [[nodiscard]] bool IsCaretShown() const { return caretShown_; }
    static constexpr unsigned kCaretBlinkMilliseconds = 530;

    SizeF GetPreferredSize() const override;
    bool StretchesAlong() const override { return true; }

    bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseMove(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseUp(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseDoubleClick(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;
    void UI_DoFocusChanged(bool focused) override;

protected:
    void UI_DrawContent(Scrivet& context) override;
    void UI_DrawFocusRing(Scrivet& context) override;

    /// Answers whether the text may be confirmed; a field that refuses keeps the focus.
    virtual bool UI_Commit();
    /// Whether losing the focus confirms the text; not while the field's own list has it.
    [[nodiscard]] virtual bool CommitsOnFocusLoss() const { return true; }
    /// Keys that a kind of field gives a meaning of its own, before the editing keys.
    virtual bool UI_DoFieldKey(const KeyboardEvent&) { return false; }
    /// Room at the right end for a button or an arrow, in layout units.
    [[nodiscard]] virtual float TrailingRoom() const { return 0; }
    void NotifyChanged();
    void NotifyCommitted();
    /// Confirms the text if the user changed it since it was last confirmed.
    bool CommitIfEdited();

private:
    bool HandleKey(UI_Node& target, const KeyboardEvent& event);
    bool EditKey(const KeyboardEvent& event);
    bool ClipboardKey(const KeyboardEvent& event);
    [[nodiscard]] RectF TextBox() const;
    [[nodiscard]] std::size_t IndexAt(PointF local) const;
    /// Keeps the caret in view.
    void ScrollToCaret();
    [[nodiscard]] RectF CaretRect() const;
    void InvalidateCaret();
    /// Shows the caret and starts its blinking afresh; with `blink` false, stops it.
    void RestartBlink(bool blink = true);
    static void OnBlink(HWND, UINT, UINT_PTR timer, DWORD);

    TextEditModel model_;
    std::u16string placeholder_;
    std::function<void()> onChange_;
    std::function<void()> onCommit_;
    std::function<bool()> commitCheck_;
    float scroll_ = 0;
    bool selecting_ = false;
    bool edited_ = false;
    bool caretShown_ = false;
    UINT_PTR blinkTimer_ = 0;
};

} // namespace lumoui::controls
