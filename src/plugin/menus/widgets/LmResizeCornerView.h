#pragma once

#include "hostlib/widgets/views/LmIconSuiteView.h"
#include "platform/windows/core/Types.h"

#include <optional>

/// The corner of a window that the user drags to resize it. It looks the same in every state: the interface's fill
/// with its icon on it. As it is set up it hands the application's hand-over to its own receiver, through which a
/// drag resizes its window and the mouse over it shows the resize cursor.
class LmResizeCornerView final : public LmIconSuiteView {
public:
    using LmIconSuiteView::LmIconSuiteView;
    ~LmResizeCornerView() override;

    void Init(WidgetID widget, const ZqRect& frame, ResourceID resource) override;
    void ReadWrite(IZqStream& stream, ImplementationID implementation) override;

    void DrawHilited(lumoui::scrivet::Scrivet& context) override { DrawUnselected(context); }
    void DrawSelected(lumoui::scrivet::Scrivet& context) override { DrawUnselected(context); }
    void DrawUnselected(lumoui::scrivet::Scrivet& context) override;
    void DrawDisabled(lumoui::scrivet::Scrivet& context) override { DrawUnselected(context); }
    void DrawWell(lumoui::scrivet::Scrivet&) override { }
    void CommonInit() override;

protected:
    bool HandleMouse(const lumoui::ui::MouseEvent& event) override;

private:
    /// The window that the corner is in.
    [[nodiscard]] HWND Window() const;
    void ShowCursor(const lumoui::ui::MouseEvent& event);

    /// One drag: where the mouse was at the press, and the window's size then.
    struct Drag {
        POINT pressedAt{};
        SIZE size{};
    };
    std::optional<Drag> drag_;
};
