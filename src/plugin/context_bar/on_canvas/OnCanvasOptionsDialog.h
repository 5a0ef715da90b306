#pragma once

#include "hostlib/widgets/AbstractOnCanvasOptionsHandler.h"
#include "platform/lumo/scrivet/Types.h"
#include "platform/windows/core/Types.h"

#include <memory>
#include <vector>

namespace lumoui::ui {
class UI_Node;
class UI_PopupWindow;
class UI_RootNode;
} // namespace lumoui::ui

class ApplicationMenus;
class OnCanvasOptionsTrayView;
class OnCanvasOptionsExpandedTrayWindowEH;

/// The options of one paste or import on the canvas: a small window of its own beside the new content, above the
/// document, that shows the nudge and opens into the tray. It owns its handler. It closes when an option is chosen,
/// and on a press outside it, a key or the wheel, which all go on to do what they would have done, and before any
/// action that its options do not perform themselves; then the handler reports, carries out an option it kept for
/// later, and goes with the window.
class OnCanvasOptionsDialog {
public:
    /// Opens the handler's nudge at its place over the window of `over`, in place of any options open before. False,
    /// and the handler gone, when it has no place or no window can be made.
    static bool Open(std::unique_ptr<AbstractOnCanvasOptionsHandler> handler, lumoui::ui::UI_RootNode& over);
    /// The options that are open, oldest first; they go from here as they close.
    [[nodiscard]] static std::vector<OnCanvasOptionsDialog*> OpenDialogs();
    /// Closes every one, as the application does before its windows go.
    static void CloseAll();

    ~OnCanvasOptionsDialog();
    OnCanvasOptionsDialog(const OnCanvasOptionsDialog&) = delete;
    OnCanvasOptionsDialog& operator=(const OnCanvasOptionsDialog&) = delete;

    void Close();
    [[nodiscard]] bool IsCollapsed() const;
    [[nodiscard]] HWND GetWindow() const;
    [[nodiscard]] const AbstractOnCanvasOptionsHandler& GetHandler() const { return *handler_; }
    [[nodiscard]] OnCanvasOptionsTrayView& GetView() const { return *view_; }

private:
    friend class OnCanvasOptionsExpandedTrayWindowEH;

    OnCanvasOptionsDialog(std::unique_ptr<AbstractOnCanvasOptionsHandler> handler, HWND owner, float scale,
                          const lumoui::RectF& room);
    [[nodiscard]] bool MakeWindow();
    void OnClicked(WidgetID widget);
    void Expand();
    /// Beside the nudge's place, at the view's present size.
    [[nodiscard]] lumoui::RectF Placed() const;
    void StopFiltering();
    /// Whether a press there is on the option that stands out in the open tray: it is that option already.
    [[nodiscard]] bool IsOnSelectedOption(const lumoui::ui::UI_Node& target, lumoui::PointF where) const;
    [[nodiscard]] bool IsInside(const lumoui::ui::UI_Node& target, lumoui::PointF where) const;

    std::unique_ptr<AbstractOnCanvasOptionsHandler> handler_;
    HWND owner_;
    float scale_;
    lumoui::RectF room_;
    lumoui::IntrusivePtr<OnCanvasOptionsTrayView> view_;
    lumoui::IntrusivePtr<OnCanvasOptionsExpandedTrayWindowEH> filter_;
    std::unique_ptr<lumoui::ui::UI_PopupWindow> window_;
    /// The actions it watches, and its number there; none once it stops watching.
    ApplicationMenus* menus_ = nullptr;
    int32_t performObserver_ = 0;
    /// While the handler carries out an option, whose own actions leave the options open.
    bool handlingOption_ = false;
    bool closed_ = false;
};
