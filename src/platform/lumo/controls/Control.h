#pragma once

#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_Node.h"

#include <functional>
#include <optional>
#include <string>

namespace lumoui::controls {

using scrivet::kWhite;
using ui::FocusReason;
using ui::KeyboardEvent;
using ui::MouseEvent;
using ui::UI_Node;

/// What a control shows of the user's hand on it. Drawing asks for it; the rules never do.
struct ControlLook {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
};

/// A node that the user operates: it knows its preferred size, whether the mouse is over it or pressing it, and draws
/// those states in the theme's colours.
///
/// A control repaints itself alone when the mouse enters or leaves it, so that moving the pointer over a dialog costs
/// the controls it crosses and nothing else.
class Control : public UI_Node {
public:
    /// The size that shows all of it, in layout units. Rows and columns lay controls out by it.
    [[nodiscard]] virtual SizeF GetPreferredSize() const;
    /// A size that rows and columns give it in place of its preferred one, as a control that something else draws
    /// at a size of its own needs; none puts the preferred size back.
    void SetFixedSize(std::optional<SizeF> size) { fixedSize_ = size; }
    [[nodiscard]] const std::optional<SizeF>& GetFixedSize() const { return fixedSize_; }
    /// Whether a row or a column may make it wider or taller than its preferred size.
    [[nodiscard]] virtual bool StretchesAcross() const { return false; }
    [[nodiscard]] virtual bool StretchesAlong() const { return false; }
    /// Whether a row or a column that has less room than its children ask for may make it shorter along its axis,
    /// down to nothing; a label drawn shorter than its text ends it in an ellipsis.
    void SetShrinks(bool shrinks) { shrinks_ = shrinks; }
    [[nodiscard]] bool Shrinks() const { return shrinks_; }

    /// Shown when the mouse rests on the control, after a moment.
    void SetToolTip(std::u16string text) { toolTip_ = std::move(text); }
    [[nodiscard]] const std::u16string& GetToolTip() const { return toolTip_; }
    /// Asked for the tip each time it is about to show, for a tip that depends on what the control is doing; an empty
    /// answer leaves the other sources.
    using ToolTipProvider = std::function<std::u16string()>;
    void SetToolTipProvider(ToolTipProvider provider) { toolTipProvider_ = std::move(provider); }
    [[nodiscard]] const ToolTipProvider& GetToolTipProvider() const { return toolTipProvider_; }
    /// The width, in layout units, at which the tool tip's text wraps; none leaves the tool tips' own.
    void SetToolTipWidth(std::optional<float> width) { toolTipWidth_ = width; }
    [[nodiscard]] const std::optional<float>& GetToolTipWidth() const { return toolTipWidth_; }

    [[nodiscard]] bool IsPressed() const { return pressed_; }
    /// Whether the control looks different under the mouse; those that take input do.
    [[nodiscard]] virtual bool ShowsHover() const { return IsFocusable(); }
    [[nodiscard]] ControlLook GetLook() const;

    void UI_DoMouseEnter(const MouseEvent& event) override;
    void UI_DoMouseLeave() override;
    void UI_DoMouseCaptureLost() override;
    void UI_SetDisabled(bool disabled) override;

protected:
    /// Pressing is shown until the button comes up, and ends without effect if the mouse has left the control by then.
    void SetPressed(bool pressed);

    [[nodiscard]] static const theme::Theme& Theme() { return theme::CurrentTheme(); }
    [[nodiscard]] static const theme::Metrics& Metrics() { return Theme().GetMetrics(); }
    /// The role's colour in the control's theme, the one it or the nearest node above it sets.
    [[nodiscard]] ColorRGBA Color(theme::ColorRole role) const { return Theme().ColorFor(UI_GetThemeID(), role); }
    /// The fill of a control's face in its present state.
    [[nodiscard]] ColorRGBA FaceColor() const;
    /// Text and icons: dimmed when disabled.
    [[nodiscard]] ColorRGBA InkColor() const;
    [[nodiscard]] const scrivet::Font& BodyFont() const { return Theme().FontFor(theme::FontRole::kBody); }

private:
    std::optional<SizeF> fixedSize_;
    std::u16string toolTip_;
    ToolTipProvider toolTipProvider_;
    std::optional<float> toolTipWidth_;
    bool pressed_ = false;
    bool shrinks_ = false;
};

} // namespace lumoui::controls
