#pragma once

#include "platform/lumo/controls/Control.h"
#include "platform/windows/core/Types.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumoui::ui {
class UI_PopupWindow;
}

namespace lumoui::controls {

/// A small note above the window's other nodes that says what the control under the mouse does. It takes no input.
class ToolTip : public Control {
public:
    /// Its text wraps at `wrapWidth`, or at the tool tips' own width when none is given.
    explicit ToolTip(std::u16string text, std::optional<float> wrapWidth = {});
    ~ToolTip() override;

    /// Shows the control's tool tip below it, or above where there is no room, inside its window; in a window of its
    /// own on the screen where its window has no room for it beside the control, as a small pop-up's has not. Null when
    /// the control has none or is in no window.
    static IntrusivePtr<ToolTip> ShowFor(Control& control);
    /// Shows `text` in a window of its own that `owner` owns, for what is drawn without controls, as a library's tabs:
    /// below `anchor`, a rectangle on the screen in layout units of `scale`, or above it where the screen has no room
    /// below, and within the screen. `onDismiss` is told when the owner moves or is deactivated. Null when there is no
    /// text or no window for it.
    static IntrusivePtr<ToolTip> ShowAt(HWND owner, std::u16string text, const RectF& anchor, float scale,
                                        std::function<void()> onDismiss);
    void Hide();

    /// The mouse has come to rest on the control: its tool tip shows after a moment, while the mouse stays.
    static void ShowSoon(Control& control);
    /// The mouse has left: the tool tip that shows, or is about to, goes.
    static void HideAll();
    /// What the tool tip that shows after the mouse came to rest says; empty while none shows.
    [[nodiscard]] static std::u16string ShownText();
    /// All tool tips of the application on or off, as the user prefers; turning them off hides the one that shows.
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();

    /// Where tip texts come from besides the controls themselves, such as a registry of the application's; an empty
    /// answer leaves the control's own tip. An empty source takes it away.
    using TextSource = std::function<std::u16string(const Control&)>;
    static void SetTextSource(TextSource source);
    /// What the control's tool tip says; empty for none.
    [[nodiscard]] static std::u16string TextFor(const Control& control);
    static constexpr unsigned kDelayMilliseconds = 600;

    [[nodiscard]] const std::u16string& GetText() const { return text_; }
    SizeF GetPreferredSize() const override;

protected:
    bool UI_HitTestSelf(PointF) const override { return false; }
    void UI_DrawContent(Scrivet& context) override;

private:
    [[nodiscard]] float WrapWidth() const { return wrapWidth_.value_or(Metrics().Spacing(64)); }

    /// Opens it in a window of its own beside the control, on the screen; false when that cannot be.
    bool ShowOnScreen(const Control& control);
    /// Opens it in a window of its own below `at` on the screen, beside it or above it, within `room` and clear of
    /// `avoid` where it can; false when that cannot be.
    bool OpenBeside(HWND owner, const RectF& at, const RectF& room, float scale, std::function<void()> onDismiss,
                    const std::vector<RectF>& avoid = {});

    std::u16string text_;
    std::optional<float> wrapWidth_;
    std::unique_ptr<ui::UI_PopupWindow> window_;
};

} // namespace lumoui::controls
