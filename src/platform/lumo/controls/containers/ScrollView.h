#pragma once

#include "platform/lumo/controls/Control.h"
#include "platform/lumo/controls/containers/ScrollBar.h"

namespace lumoui::controls {

/// Shows part of a content node that is larger than the view, scrolled by the wheel or by dragging the scroll bar. The
/// content keeps its preferred size, widened to the view.
class ScrollView : public Control {
public:
    ScrollView();

    void SetContent(IntrusivePtr<UI_Node> content);
    [[nodiscard]] UI_Node* GetContent() const { return content_.get(); }

    void ScrollTo(PointF offset);
    [[nodiscard]] PointF GetScrollOffset() const { return offset_; }
    /// Scrolls as little as it must to show the rectangle, in the content's coordinates.
    void ScrollIntoView(const RectF& rect);
    /// Sizes the content again, as after it changed.
    void LayoutContent();

    void SetPreferredSize(SizeF size) { preferred_ = size; }
    SizeF GetPreferredSize() const override { return preferred_; }
    bool StretchesAlong() const override { return true; }
    bool StretchesAcross() const override { return true; }

    bool UI_DoMouseWheel(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseMove(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseUp(UI_Node& target, const MouseEvent& event) override;

protected:
    void UI_DoBoundsChanged() override { LayoutContent(); }
    void UI_Draw(Scrivet& context) override;

private:
    [[nodiscard]] SizeF ContentSize() const;
    [[nodiscard]] ScrollBarGeometry Vertical() const;
    [[nodiscard]] ScrollBarGeometry Horizontal() const;
    /// Where the vertical bar's thumb runs, in the view's coordinates.
    [[nodiscard]] RectF VerticalTrack() const;

    IntrusivePtr<UI_Node> content_;
    PointF offset_;
    SizeF preferred_{160, 120};
    ScrollThumbDrag thumbDrag_;
};

} // namespace lumoui::controls
