#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/CControlView.h"
#include "platform/lumo/controls/Control.h"
#include "plugin/utilities/gen_widgets/EffectIcons.h"
#include "plugin/utilities/gen_widgets/GenWidgetDrawing.h"
#include "plugin/utilities/gen_widgets/GenWidgetImplementations.h"

#include <algorithm>

using namespace lumoui;
using namespace GenWidgetDrawing;

namespace {

constexpr uint32_t kTextEffectIcon = 7065;
/// While a text effect is asked for.
constexpr uint32_t kTextEffectActiveIcon = 7066;
constexpr RectF kIconBox{6, 3, 22, 22};
constexpr SizeF kButtonSize{34, 28};
constexpr SizeF kIconSize{28, 28};

/// The context bar's button for the generative text effects: a rounded face that lights under the mouse, the
/// effects' icon and a thin outline. The icon follows the session's text-effect flag at every redraw.
class CBTextGenEffectButtonView final : public CControlView {
public:
    using CControlView::CControlView;

    void DoPostCreate() override { DrawWidgetItself(Get_UI_Node(), kButtonSize, &DrawTextGenEffectButton); }

private:
    /// Asks nothing of the view, which its node may outlive.
    static bool DrawTextGenEffectButton(const ui::UI_Node& node, Scrivet& context)
    {
        const SmoothDrawing smooth(context);
        const RectF rect = node.GetLocalBounds();
        const ColorRGBA outline = InterfaceColor16(57);
        const ColorRGBA fill = InterfaceColor16(node.IsHovered() ? 77 : 3);
        DrawRoundedFill(context, rect, fill, 2);

        const InterfacePtr<IGenFillFlag> flag{GetExecutionContextSession()};
        IntrusivePtr<scrivet::ImageInterface> icon;
        LoadEffectIconImage(icon, flag && flag->Get() ? kTextEffectActiveIcon : kTextEffectIcon);
        if (icon)
            context.DrawImage(*icon, kIconBox, 1);
        DrawOutline(context, rect, outline, 2, kAllCorners, 0.9f);
        return true;
    }
};

REGISTER_IMPLEMENTATION(CBTextGenEffectButtonView, kCBTextGenEffectButtonViewImpl);

/// The sample-effects icon: the effects' picture on a face that lights under the mouse.
class SampleEffectsIconView final : public CControlView {
public:
    using CControlView::CControlView;

    void DoPostCreate() override
    {
        DrawWidgetItself(Get_UI_Node(), kIconSize, [](const ui::UI_Node& drawn, Scrivet& context) {
            const SmoothDrawing smooth(context);
            const RectF rect = drawn.GetLocalBounds();
            if (drawn.IsHovered())
                DrawRoundedFill(context, rect, InterfaceColor16(77), 2);
            IntrusivePtr<scrivet::ImageInterface> icon;
            LoadEffectIconImage(icon, kSampleEffectsIcon);
            if (icon) {
                const float side = std::min({rect.width, rect.height, 18.0f});
                context.DrawImage(*icon, {(rect.width - side) / 2, (rect.height - side) / 2, side, side}, 1);
            }
            return true;
        });
    }
};

REGISTER_IMPLEMENTATION(SampleEffectsIconView, kSampleEffectsIconViewImpl);

} // namespace
