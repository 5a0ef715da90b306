#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/Ids.h"
#include "platform/lumo/controls/buttons/ButtonBase.h"

namespace lumoui::scrivet {
class SVGImage;
}

/// One button of the options on the canvas: the nudge, an option or the tray's close button. It shows one of our own
/// icons, and an option stands out while it is the one that the nudge would apply. It takes no focus, so that the
/// keys stay with the document.
class OnCanvasOptionButton final : public lumoui::controls::ButtonBase {
public:
    /// `name` is its node id; `tip` a string key, or a text.
    OnCanvasOptionButton(WidgetID widget, ResourceID icon, std::string name, const ZqString& tip);
    ~OnCanvasOptionButton() override;

    [[nodiscard]] WidgetID GetWidgetID() const { return widget_; }
    void SetIcon(ResourceID icon);
    [[nodiscard]] ResourceID GetIcon() const { return icon_; }
    void Hilite(bool hilite);
    [[nodiscard]] bool IsHilited() const { return hilited_; }

    /// A square of seven grid steps: 28 units at scale 1.
    [[nodiscard]] lumoui::SizeF GetPreferredSize() const override;
    [[nodiscard]] bool ShowsHover() const override { return true; }

    static constexpr float kSizeSteps = 7;

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;

private:
    WidgetID widget_;
    ResourceID icon_{};
    lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> image_;
    bool hilited_ = false;
};
