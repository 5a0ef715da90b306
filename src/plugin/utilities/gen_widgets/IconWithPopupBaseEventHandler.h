#pragma once

#include "hostlib/widgets/views/LmControlEventHandler.h"
#include "platform/lumo/controls/popups/PopupModalDialog.h"
#include "platform/lumo/ui/UI_SubView.h"
#include "platform/windows/core/Types.h"

/// The event handler of a small icon of the context bar that opens a popup: a press on the icon opens a modal popup
/// beside it, lets the subclass fill it, runs it until it closes and lets it go. The release of that click is taken
/// too. The content view stays until the next click, so that what it showed can still be read.
class IconWithPopupBaseEventHandler : public LmControlEventHandler {
public:
    /// The popup's title, which no one translates.
    static constexpr char16_t kPopupTitle[] = u"CBPopupDialog";
    /// Room that the popup leaves beyond the click, in points.
    static constexpr float kMargin = 24;

    explicit IconWithPopupBaseEventHandler(IZqUnknown* boss);
    ~IconWithPopupBaseEventHandler() override;

    bool LButtonDn(IEvent* event) override;
    bool LButtonUp(IEvent*) override { return true; }

    /// The popup's top left on the screen, in pixels: under the icon when the work area has room for it below the
    /// click, else above; right-aligned with the icon when there is room to the left of the click, else left-aligned.
    [[nodiscard]] virtual lumoui::PointF ComputePopupPosition(IEvent* event, float popupHeight);
    /// Called once a click's content view exists and has its size: adds the popup's views to it.
    virtual void BuildPopupContent() = 0;

protected:
    void SetPopupSize(float width, float height)
    {
        popupWidth_ = width;
        popupHeight_ = height;
    }
    [[nodiscard]] float GetPopupWidth() const { return popupWidth_; }
    [[nodiscard]] float GetPopupHeight() const { return popupHeight_; }

    /// Both throw the framework's null-pointer exception, naming the type, when there is none.
    [[nodiscard]] lumoui::controls::UI_PopupModalDialog& GetPopup() const;
    [[nodiscard]] lumoui::ui::UI_SubView& GetContent() const;
    [[nodiscard]] bool HasPopup() const { return popup_ != nullptr; }
    /// Ends the popup's run and closes it, when one is open.
    void ClosePopup();

    /// The icon's node; null before the widget has one.
    [[nodiscard]] lumoui::ui::UI_Node* GetIconNode() const;
    /// Pixels to the point where the icon is shown.
    [[nodiscard]] float GetViewScale() const;
    /// The icon's bounds on the screen, in pixels.
    [[nodiscard]] lumoui::RectF GetIconFrameOnScreen() const;
    /// Where the event happened, on the screen, in pixels.
    [[nodiscard]] lumoui::PointF GetEventPointOnScreen(const IEvent& event) const;
    /// The work area of the monitor that holds the point, from the application's monitor information.
    [[nodiscard]] static RECT GetWorkAreaAt(lumoui::PointF screen);

private:
    /// The window of the icon's tree, which owns the popup.
    [[nodiscard]] HWND GetIconWindow() const;

    float popupWidth_ = 0;
    float popupHeight_ = 0;
    lumoui::IntrusivePtr<lumoui::controls::UI_PopupModalDialog> popup_;
    lumoui::IntrusivePtr<lumoui::ui::UI_SubView> content_;
};
