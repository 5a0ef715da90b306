/*
 * Draws a tool bar button in layers: the flat face, the tinted icon, then a corner mark when more
 * tools lie behind it. The icon is loaded only when it is asked for, through an icon suite that
 * the button owns, and is kept until the scale or the interface's brightness changes.
 */
#include "plugin/touch/TY_UI_TouchToolBoxItem.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <cmath>

// Gives the suite a fixed icon box of 24 by 24, which leaves 5 units on each side of a 34-unit
// button.
class TY_UI_TouchToolBoxItem::Icons final : public SharedIconSuiteView_PrivateImpl {
public:
    std::int32_t GetIconWidth() const override { return 24; }
    std::int32_t GetIconHeight() const override { return 24; }
    RECT GetIconBounds() const override { return {0, 0, 24, 24}; }
    bool DrawsOwnPushedState() const override { return false; }
    bool KeepsIconColors() const override { return false; }
};

TY_UI_TouchToolBoxItem::TY_UI_TouchToolBoxItem(std::int32_t iconID, PluginID iconPluginID, bool hasSubTools)
    : UI_PictureButton(false)
    , iconID_(iconID)
    , iconPluginID_(iconPluginID)
    , hasSubTools_(hasSubTools)
    , icons_(std::make_unique<Icons>())
{
    SetBounds({0, 0, kSize, kSize});
}

TY_UI_TouchToolBoxItem::~TY_UI_TouchToolBoxItem() = default;

lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> TY_UI_TouchToolBoxItem::GetIcon(float scale)
{
    // HasIcon is tested first, so the scale and brightness are compared only when there is an icon
    // loaded for them.
    const bool stale =
        !icons_->HasIcon() || icons_->GetUIScaleOfLoadedIcon() != scale || icons_->CompareUIInterfaceBrightness();
    if (stale) {
        icons_->SetUIScaleOfDesiredIcon(scale);
        std::int32_t width = 0;
        std::int32_t height = 0;
        if (!icons_->LoadIcon(iconID_, iconPluginID_, iconID_, false, width, height))
            return nullptr;
    }
    return icons_->GetButtonImageUp({lumoui::controls::PictureSupplyMessage::State::kUp, scale});
}

void TY_UI_TouchToolBoxItem::SetDownState(bool down)
{
    // An unchanged state returns early, so repeated updates cause no redraw.
    if (down == down_)
        return;
    down_ = down;
    Invalidate();
}

void TY_UI_TouchToolBoxItem::UI_DrawContent(lumoui::Scrivet& context)
{
    DrawFlatFace(context, down_);
    const auto look = GetLook();
    // Disabled is tested before pressed, so a disabled button shows its disabled picture even
    // while pressed.
    const auto image = SupplyImage(!look.enabled  ? lumoui::controls::PictureSupplyMessage::State::kDisabled
                                   : look.pressed ? lumoui::controls::PictureSupplyMessage::State::kDown
                                                  : lumoui::controls::PictureSupplyMessage::State::kUp);
    const lumoui::RectF face = GetLocalBounds();
    if (image)
        context.DrawTintedImage(*image, face.Centered(image->GetSize()), InkColor());
    if (!hasSubTools_)
        return;
    // A small triangle in the lower right corner: more tools behind this one.
    constexpr float kMark = 5;
    const float right = face.x + face.width - 3;
    const float bottom = face.y + face.height - 3;
    // Each row starts one unit further left and is one unit wider. On a 34-unit face, right and
    // bottom are 31: row 0 is 1 wide at x 31, y 26, and row 4 is 5 wide at x 27, y 30.
    for (float row = 0; row < kMark; ++row)
        context.FillRect({right - row, bottom - kMark + row, row + 1, 1}, InkColor());
}
