#pragma once

// The application bar's call to share the front document: a blue pill with a white label, lighter under the pointer
// and darker while pressed, with an optional dot in a notch at its top left that tells of something new.

#include "platform/lumo/controls/Control.h"

#include <functional>
#include <string>

class UI_TextCTAButton final : public lumoui::controls::Control {
public:
    static constexpr float kDefaultWidth = 74;
    static constexpr float kDefaultHeight = 26;

    void SetLabel(std::u16string label);
    [[nodiscard]] const std::u16string& GetLabel() const { return label_; }
    void SetIndicator(bool on);
    /// The control's own down state, which others set while what the button opened is up; the drawing follows the
    /// mouse alone.
    void SetDownState(bool down) { SetPressed(down); }
    [[nodiscard]] bool HasIndicator() const { return indicator_; }
    /// The size that the drawing takes; the node's bounds stay as they are.
    void SetDrawingSize(float width, float height);
    /// Runs on the left press, not on the release: the share sheet comes up at once.
    void SetOnPress(std::function<void()> onPress) { onPress_ = std::move(onPress); }

    [[nodiscard]] bool IsHovered() const { return hover_; }
    [[nodiscard]] bool IsDrawnPressed() const { return pressed_; }
    /// The fill for the present state.
    [[nodiscard]] lumoui::ColorRGBA FillColor() const;

    bool UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseUp(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    void UI_DoMouseEnter(const lumoui::ui::MouseEvent& event) override;
    void UI_DoMouseLeave() override;

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;

private:
    bool hover_ = false;
    bool pressed_ = false;
    std::u16string label_;
    float width_ = kDefaultWidth;
    float height_ = kDefaultHeight;
    bool indicator_ = false;
    std::function<void()> onPress_;
};

/// Puts the share button in place of its placeholder the first time, and then shows and enables it from the
/// application: shown unless the home screen is, enabled while a document is open. Only the layout application (or
/// one offering every product) has it.
void UpdateAppBarTextShareButton();
/// The bar's share button; null before it is built.
[[nodiscard]] UI_TextCTAButton* GetAppBarTextShareButton();
/// Each does nothing before the button is built.
void SetTextShareButtonIndicator(bool on);
void SetTextShareButtonDownState(bool down);
/// Has the share button's area redrawn at the next paint.
void InvalidateAppBarShareButton();
void ReleaseAppBarTextShareButton();
/// The front document's share sheet or, for one that the cloud does not hold yet, the sheet that saves it there first.
void OnShareButtonPressed();
