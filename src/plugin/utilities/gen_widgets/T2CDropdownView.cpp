#include "hostlib/widgets/CControlView.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/utilities/gen_widgets/EffectIcons.h"
#include "plugin/utilities/gen_widgets/GenWidgetDrawing.h"
#include "plugin/utilities/gen_widgets/GenWidgetImplementations.h"
#include "plugin/utilities/gen_widgets/TextToCopy.h"

using namespace lumoui;
using namespace GenWidgetDrawing;
using namespace TextToCopy;

namespace {

constexpr SizeF kButtonSize{148, 28};
constexpr RectF kActionIcon{8, 6, 16, 16};
constexpr RectF kChevron{127, 6, 18, 18};
constexpr RectF kChevronArea{125, 0, 23, 28};
constexpr RectF kLabel{28, 7, 87, 14};
constexpr float kRadius = 2;
constexpr float kLineWidth = 0.9f;
/// The chevron's part meets the default action's on its left.
constexpr Corners kChevronCorners{.topLeft = true, .bottomLeft = false, .topRight = true, .bottomRight = true};

/// The text-to-copy split button: the default action's icon and name, and the chevron that opens the options, in a
/// rounded outline. It draws nothing of its own while the text-to-copy state leaves it inert.
class T2CDropdownView final : public CControlView {
public:
    using CControlView::CControlView;

    void DoPostCreate() override { DrawWidgetItself(Get_UI_Node(), kButtonSize, &DrawTextToCopyDropdown); }

private:
    /// Asks nothing of the view, which its node may outlive.
    static bool DrawTextToCopyDropdown(const ui::UI_Node& node, Scrivet& context)
    {
        const uint32_t state = ReadState();
        if (!IsActive(state))
            return true;
        const SmoothDrawing smooth(context);
        const RectF bounds = node.GetLocalBounds();
        const ColorRGBA outline = InterfaceColor16(57);
        DrawRoundedFill(context, bounds, InterfaceColor16(node.IsHovered() ? 77 : 3), kRadius);

        const bool refine = RefinesByDefault(state);
        IntrusivePtr<scrivet::ImageInterface> icon;
        LoadEffectIconImage(icon, refine ? kRefineIcon : kFitIcon);
        if (icon)
            context.DrawImage(*icon, kActionIcon, 1);
        LoadEffectIconImage(icon, kChevronIcon);
        if (icon)
            context.DrawImage(*icon, kChevron, 1);

        DrawOutline(context, bounds, outline, kRadius, kAllCorners, kLineWidth);
        DrawOutline(context, kChevronArea, outline, kRadius, kChevronCorners, kLineWidth);

        const auto& font = theme::CurrentTheme().FontFor(theme::FontRole::kBody);
        context.DrawText(
            ZqString::Key(refine ? kRefineKey : kFitKey).Translated().GetWideString(), kLabel, font,
            InterfaceColor16(55),
            {.alignment = scrivet::TextAlignment::kCenter, .overflow = scrivet::TextOverflow::kEllipsisEnd});
        return true;
    }
};

REGISTER_IMPLEMENTATION(T2CDropdownView, kT2CDropdownViewImpl);

} // namespace
