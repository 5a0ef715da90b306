#pragma once

#include "libs/torv_layout/PlimDeclaration.h"
#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/controls/pictures/ControlIcons.h"
#include "platform/lumo/scrivet/Image.h"

#include <optional>

namespace lumotorvplim {

using lumocore::IntrusivePtr;
using lumocore::MakeRef;
using lumoui::SizeF;

/// The node of a row, column, group or panel. It draws only a group's frame and title; the layout places its children.
class PlimBox : public lumoui::controls::Control {
public:
    PlimBox(PlimNodeKind kind, std::u16string title);

    [[nodiscard]] PlimNodeKind GetKind() const { return kind_; }
    [[nodiscard]] const std::u16string& GetTitle() const { return title_; }
    /// Room that a group's title takes above its children.
    [[nodiscard]] float TitleHeight() const;
    SizeF GetPreferredSize() const override { return GetBounds().Size(); }
    bool ShowsHover() const override { return false; }

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;
    bool UI_HitTestSelf(lumoui::PointF local) const override;

private:
    PlimNodeKind kind_;
    std::u16string title_;
};

/// A square button with a picture: one of the controls' own icons or an image that the layout's resources give. As
/// a toggle it shows whether it is on.
class PlimIconButton : public lumoui::controls::ButtonBase {
public:
    PlimIconButton(std::optional<lumoui::controls::ControlIcon> builtIn,
                   IntrusivePtr<lumoui::scrivet::ImageInterface> image, std::u16string title);

    void SetToggle(bool toggle) { toggle_ = toggle; }
    [[nodiscard]] bool IsToggle() const { return toggle_; }
    void SetOn(bool on);
    [[nodiscard]] bool IsOn() const { return on_; }
    [[nodiscard]] bool HasPicture() const { return builtIn_ || image_; }
    /// The picture from the layout's resources; null for one of the controls' own icons, or none.
    [[nodiscard]] const lumoui::scrivet::ImageInterface* GetImage() const { return image_.get(); }

    SizeF GetPreferredSize() const override;

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;

private:
    std::optional<lumoui::controls::ControlIcon> builtIn_;
    IntrusivePtr<lumoui::scrivet::ImageInterface> image_;
    std::u16string title_;
    bool toggle_ = false;
    bool on_ = false;
};

/// One of the controls' own icons by its file name ("gear", "chevron-down"), if there is one.
[[nodiscard]] std::optional<lumoui::controls::ControlIcon> FindControlIcon(std::string_view name);

} // namespace lumotorvplim
