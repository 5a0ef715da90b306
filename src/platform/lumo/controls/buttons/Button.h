#pragma once

#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/scrivet/Image.h"

namespace lumoui::controls {

/// A push button with a title, a picture before it, or both. The button that Enter presses is drawn in the accent
/// colour: the focused push button, or the dialog's default button while no push button has the focus.
class Button : public ButtonBase {
public:
    explicit Button(std::u16string title = {});

    void SetTitle(std::u16string title);
    [[nodiscard]] const std::u16string& GetTitle() const { return title_; }
    /// Shown at its natural size, or smaller to fit the face, in its own colours; none takes it away.
    void SetPicture(IntrusivePtr<scrivet::ImageInterface> picture);
    [[nodiscard]] scrivet::ImageInterface* GetPicture() const { return picture_.get(); }
    void SetDefault(bool isDefault);
    [[nodiscard]] bool IsDefault() const { return default_; }
    /// Whether it is drawn as the button that Enter presses.
    [[nodiscard]] bool LooksDefault() const;
    /// Marks it as what Escape presses in a dialog that has no Cancel button.
    void SetEscape(bool pressedByEscape) { escape_ = pressedByEscape; }
    [[nodiscard]] bool IsEscape() const { return escape_; }

    SizeF GetPreferredSize() const override;

protected:
    void UI_DrawContent(Scrivet& context) override;
    void UI_DoFocusChanged(bool focused) override;

private:
    /// The picture's size on the face: its natural size within the room the face leaves it.
    [[nodiscard]] SizeF PictureSize(const RectF& room) const;

    std::u16string title_;
    IntrusivePtr<scrivet::ImageInterface> picture_;
    bool default_ = false;
    bool escape_ = false;
};

} // namespace lumoui::controls
