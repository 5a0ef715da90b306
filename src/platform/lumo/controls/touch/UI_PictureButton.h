#pragma once

#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/scrivet/Image.h"

#include <functional>
#include <memory>

namespace lumoui::controls {

/// What a picture button asks its supplier for: the picture of one state, at the scale of the display.
struct PictureSupplyMessage {
    enum class State { kUp, kDown, kDisabled };

    State state = State::kUp;
    float scale = 1;
};

/// What a control tells the one who asked to hear of its changes.
struct ControlChangedMessage {
    const UI_Node* control = nullptr;
};

/// A button that shows a picture that someone else supplies, as a tile of a touch bar does: the picture is asked for
/// each time the button is drawn, so that a supplier may answer for the present theme and scale.
class UI_PictureButton : public ButtonBase {
public:
    using ChangedFunction = std::function<void(const ControlChangedMessage&)>;
    using ImageSupplyFunction = std::function<IntrusivePtr<scrivet::ImageInterface>(const PictureSupplyMessage&)>;

    /// `mostDerived` says that no class derives from this one to draw it.
    explicit UI_PictureButton(bool mostDerived = true);

    /// Told when the user taps the button. Shared, so that whoever installs it may keep it too.
    void NotifyWhenChanged(std::shared_ptr<ChangedFunction> function) { changed_ = std::move(function); }
    void SetImageSupplyFunction(std::shared_ptr<ImageSupplyFunction> function);
    [[nodiscard]] bool HasImageSupplyFunction() const { return supply_ && *supply_; }
    /// The picture that the supplier gives for a state now, or null.
    [[nodiscard]] IntrusivePtr<scrivet::ImageInterface> SupplyImage(PictureSupplyMessage::State state) const;

    [[nodiscard]] bool IsMostDerived() const { return mostDerived_; }

    SizeF GetPreferredSize() const override;
    bool ShowsHover() const override { return true; }

protected:
    void UI_Activated() override;
    void UI_DrawContent(Scrivet& context) override;

private:
    bool mostDerived_;
    std::shared_ptr<ChangedFunction> changed_;
    std::shared_ptr<ImageSupplyFunction> supply_;
};

/// One tile of a touch bar: a square face that holds one control, centred.
class UI_Tile : public Control {
public:
    explicit UI_Tile(SizeF size);

    /// The control that the tile holds; it replaces the one before.
    void SetContent(IntrusivePtr<UI_Node> content);
    [[nodiscard]] UI_Node* GetContent() const { return GetChildren().empty() ? nullptr : GetChildren().front().get(); }

    SizeF GetPreferredSize() const override { return size_; }

protected:
    void UI_DoBoundsChanged() override;
    void UI_DrawContent(Scrivet& context) override;

private:
    SizeF size_;
};

} // namespace lumoui::controls
