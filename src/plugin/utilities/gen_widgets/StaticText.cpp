/*
 * Makes a label whose custom draw function paints its current text in the theme's body font at a
 * given size, cut with an ellipsis at the end when too long.
 */
#include "plugin/utilities/gen_widgets/StaticText.h"

#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/utilities/gen_widgets/GenWidgetDrawing.h"

using namespace lumoui;

IntrusivePtr<controls::Label> MakeStaticText(std::u16string text, float fontSize, scrivet::TextAlignment alignment)
{
    auto label = MakeRef<controls::Label>(std::move(text));
    // The function runs after this call has returned, so it captures size and alignment by value.
    label->UI_SetCustomDrawFunction(std::make_shared<ui::UI_Node::CustomDrawFunction>(
        [fontSize, alignment](const ui::UI_Node& node, Scrivet& context) {
            const auto& label = static_cast<const controls::Label&>(node);
            // A copy, so that setting the size leaves the theme's font alone.
            scrivet::Font font = theme::CurrentTheme().FontFor(theme::FontRole::kBody);
            font.size = fontSize;
            context.DrawText(label.GetText(), node.GetLocalBounds(), font, GenWidgetDrawing::InterfaceColor16(55),
                             {.alignment = alignment, .overflow = scrivet::TextOverflow::kEllipsisEnd});
            return true;
        }));
    return label;
}
