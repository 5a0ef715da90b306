/*
 * Draws a button whose picture comes from a supplier function, and a tile that centres one child.
 * Each draw of the button picks a state from its look, asks the supplier through SupplyImage and
 * tints the answer; a tap goes out through the shared listener. The tile centres its child again
 * whenever its bounds or its content change.
 */
#include "platform/lumo/controls/touch/UI_PictureButton.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_RootNode.h"

namespace lumoui::controls {

UI_PictureButton::UI_PictureButton(bool mostDerived)
    : mostDerived_(mostDerived)
{
    // A starting size only: GetPreferredSize answers the present bounds, so the button asks for
    // whatever size it was last given.
    SetBounds({0, 0, 50, 50});
}

void UI_PictureButton::SetImageSupplyFunction(std::shared_ptr<ImageSupplyFunction> function)
{
    supply_ = std::move(function);
    Invalidate();
}

IntrusivePtr<scrivet::ImageInterface> UI_PictureButton::SupplyImage(PictureSupplyMessage::State state) const
{
    // Covers both a null pointer and an empty function inside it, which would throw when called.
    if (!HasImageSupplyFunction())
        return nullptr;
    float scale = 1;
    if (const auto* root = GetRootNode())
        scale = root->GetScale();
    // Held for the call: the supplier may install another in its place as it answers.
    const auto supply = supply_;
    return (*supply)(PictureSupplyMessage{state, scale});
}

SizeF UI_PictureButton::GetPreferredSize() const
{
    return {GetBounds().width, GetBounds().height};
}

void UI_PictureButton::UI_Activated()
{
    // Held for the call: the listener may replace itself.
    if (const auto changed = changed_; changed && *changed)
        (*changed)(ControlChangedMessage{this});
}

void UI_PictureButton::UI_DrawContent(Scrivet& context)
{
    DrawFlatFace(context, false);
    const auto look = GetLook();
    // Disabled wins over pressed.
    const auto state = !look.enabled  ? PictureSupplyMessage::State::kDisabled
                       : look.pressed ? PictureSupplyMessage::State::kDown
                                      : PictureSupplyMessage::State::kUp;
    const auto image = SupplyImage(state);
    if (!image)
        return;
    const SizeF natural = image->GetSize();
    const RectF face = GetLocalBounds();
    // The picture keeps its own size and is not stretched to the face.
    context.DrawTintedImage(*image, face.Centered(natural), InkColor());
}

UI_Tile::UI_Tile(SizeF size)
    : size_(size)
{
    SetBounds({0, 0, size.width, size.height});
}

void UI_Tile::SetContent(IntrusivePtr<UI_Node> content)
{
    while (!GetChildren().empty())
        RemoveChild(*GetChildren().back());
    if (content)
        AddChild(std::move(content));
    // The tile's own bounds have not changed, so the new content has to be centred by a direct
    // call.
    UI_DoBoundsChanged();
}

void UI_Tile::UI_DoBoundsChanged()
{
    UI_Node* content = GetContent();
    if (!content)
        return;
    const RectF bounds = content->GetBounds();
    // Only the position changes: content of 30 by 20 in a tile of 50 by 50 lands at 10, 15.
    content->SetBounds(GetLocalBounds().Centered({bounds.width, bounds.height}));
}

void UI_Tile::UI_DrawContent(Scrivet& context)
{
    context.FillRect(GetLocalBounds(), Color(theme::ColorRole::kRecessedFill), Metrics().cornerRadius);
}

} // namespace lumoui::controls
