/*
 * Measures and draws a push button with a title, a picture or both. GetPreferredSize and
 * UI_DrawContent use the same step constants, so a change to the spacing must suit both. The
 * accent look depends on the window's focus as well as on the button's own flag, which is why a
 * focus change repaints other buttons too.
 */
#include "platform/lumo/controls/buttons/Button.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;

namespace {
// Buttons are never narrower than this many grid steps, so that "OK" is as easy to hit as "Cancel".
constexpr float kMinimumWidthSteps = 18;
// Left and right of the content in the preferred width; drawing itself keeps smaller margins, so a
// title has some slack when squeezed.
constexpr float kSideSteps = 3;
// Around a picture without a title, and between a picture and its title.
constexpr float kPictureSideSteps = 1;
constexpr float kPictureEndSteps = 1;
constexpr float kPictureGapSteps = 2;
} // namespace

Button::Button(std::u16string title)
    : title_(std::move(title))
{
}

void Button::SetTitle(std::u16string title)
{
    title_ = std::move(title);
    Invalidate();
}

// Null takes the picture away; size and drawing then go by the title alone.
void Button::SetPicture(IntrusivePtr<scrivet::ImageInterface> picture)
{
    picture_ = std::move(picture);
    Invalidate();
}

void Button::SetDefault(bool isDefault)
{
    default_ = isDefault;
    Invalidate();
}

// The focused button takes the accent look, default or not. A default button gives it up only
// while another push button has the focus: with the focus in a text field, the cast yields null
// and the default keeps its look.
bool Button::LooksDefault() const
{
    if (HasKeyboardFocus())
        return true;
    if (!default_)
        return false;
    const auto* root = GetRootNode();
    return !root || !dynamic_cast<const Button*>(root->GetFocusedNode());
}

namespace {

/// The default buttons' look follows the focus as it moves between push buttons.
void InvalidateDefaultButtons(ui::UI_Node& node)
{
    if (auto* button = dynamic_cast<Button*>(&node); button && button->IsDefault())
        button->Invalidate();
    for (const auto& child : node.GetChildren())
        InvalidateDefaultButtons(*child);
}

} // namespace

void Button::UI_DoFocusChanged(bool focused)
{
    // Starts at the root, since the default button whose look changes may be anywhere in the
    // window.
    if (auto* root = GetRootNode())
        InvalidateDefaultButtons(*root);
    ButtonBase::UI_DoFocusChanged(focused);
}

SizeF Button::GetPreferredSize() const
{
    const float text = std::ceil(scrivet::MeasureText(title_, BodyFont()).width);
    const SizeF picture = picture_ ? picture_->GetSize() : SizeF{};
    // A picture with no area counts as none, here and in PictureSize.
    if (picture.width <= 0 || picture.height <= 0) {
        // With 3 steps at each side, a text of up to 12 steps leaves the button at its minimum of
        // 18.
        const float width = std::max(Metrics().Spacing(kMinimumWidthSteps), text + 2 * Metrics().Spacing(kSideSteps));
        return {width, Metrics().controlHeight};
    }
    // A picture alone keeps the button no larger than it needs; beside a title it is a push button as any other.
    const float height =
        std::max(Metrics().controlHeight, std::ceil(picture.height) + 2 * Metrics().Spacing(kPictureEndSteps));
    // At least as wide as high, so a narrow picture gets a square button.
    if (title_.empty())
        return {std::max(height, std::ceil(picture.width) + 2 * Metrics().Spacing(kPictureSideSteps)), height};
    const float content = std::ceil(picture.width) + Metrics().Spacing(kPictureGapSteps) + text;
    return {std::max(Metrics().Spacing(kMinimumWidthSteps), content + 2 * Metrics().Spacing(kSideSteps)), height};
}

SizeF Button::PictureSize(const RectF& room) const
{
    const SizeF natural = picture_ ? picture_->GetSize() : SizeF{};
    if (natural.width <= 0 || natural.height <= 0 || room.width <= 0 || room.height <= 0)
        return {};
    // The 1 keeps small pictures from being enlarged. A picture of 32 by 32 in a room of 40 by 16
    // gets min(1, 1.25, 0.5) = 0.5 and is drawn 16 by 16, its proportions kept.
    const float fit = std::min({1.f, room.width / natural.width, room.height / natural.height});
    return {natural.width * fit, natural.height * fit};
}

void Button::UI_DrawContent(Scrivet& context)
{
    const auto look = GetLook();
    const RectF face = GetLocalBounds();
    const float radius = Metrics().cornerRadius;
    ColorRGBA ink = InkColor();
    // A disabled button falls to the plain branch even if it is the default, so that it does not
    // look ready to press.
    if (LooksDefault() && look.enabled) {
        const ColorRGBA accent = Color(ColorRole::kAccent);
        context.FillRect(face, look.pressed && look.hovered ? accent.Faded(0.8f) : accent, radius);
        if (look.hovered && !look.pressed)
            context.FillRect(face, kWhite.Faded(0.12f), radius);
        ink = kWhite;
    } else {
        context.FillRect(face, FaceColor(), radius);
        context.FrameRect(face, Color(ColorRole::kOutline), radius);
    }
    RectF textBox = face.Inset({Metrics().Spacing(1), 0, Metrics().Spacing(1), 0});
    scrivet::TextFormat format{.alignment = scrivet::TextAlignment::kCenter};
    const SizeF picture =
        PictureSize(face.Inset({Metrics().Spacing(kPictureSideSteps), Metrics().Spacing(kPictureEndSteps),
                                Metrics().Spacing(kPictureSideSteps), Metrics().Spacing(kPictureEndSteps)}));
    // A width above 0 also means that `picture_` is not null, as PictureSize answers an empty size
    // without one.
    if (picture.width > 0) {
        // The picture and the title stand together in the middle of the face, on whole units so that the picture
        // stays sharp.
        const float gap = title_.empty() ? 0 : Metrics().Spacing(kPictureGapSteps);
        const float text = title_.empty() ? 0 : std::ceil(scrivet::MeasureText(title_, BodyFont()).width);
        // On a face 100 wide, a picture of 16, a gap of 8 and a text of 40 leave 36, so the
        // picture starts at 18 and the title at 42. When the content is too wide, the max holds
        // the picture at the left margin and the title loses the room.
        const float left = std::max(face.x + Metrics().Spacing(kPictureSideSteps),
                                    std::round(face.x + (face.width - picture.width - gap - text) / 2));
        const float top = std::round(face.y + (face.height - picture.height) / 2);
        context.DrawImage(*picture_, {left, top, picture.width, picture.height}, look.enabled ? 1.f : 0.5f);
        const float textLeft = left + picture.width + gap;
        textBox = {textLeft, face.y, std::max(0.f, face.Right() - Metrics().Spacing(1) - textLeft), face.height};
        // The group is centred already; centring the title again in the rest of the face would
        // pull it away from the picture.
        format.alignment = scrivet::TextAlignment::kLeft;
    }
    if (!title_.empty())
        context.DrawText(title_, textBox, BodyFont(), ink, format);
}

} // namespace lumoui::controls
