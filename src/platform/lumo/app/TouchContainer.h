#pragma once

#include "platform/lumo/ui/UI_Node.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lumoworkspace::sharedui {

/// Where a touch container sits in the touch window: the bars around the document and the document in the middle.
enum class TouchPlacement : std::int32_t { kTop = 0, kTools = 1, kBottom = 2, kControls = 3, kMiddle = 4 };

/// How a container is made. `flags` bit values 2 and 4 ask for a ground and for a separating edge; `metric` is the
/// edge's width; `extent` is the least size of a floating container. It stands at namespace level, as
/// `UI_TouchContainerInterface::CreationParams`, so that interfaces which only pass it on can declare it ahead.
struct TouchContainerCreationParams {
    virtual ~TouchContainerCreationParams() = default;

    std::uint8_t flags = 0;
    float metric = 0;
    std::u16string name;
    std::u16string title;
    std::int32_t placement = 1;
    bool option = false;
    std::array<float, 2> extent{0, 0};
};

/// The view inside a touch container that holds what the container shows. Whoever fills it may ask to hear when its
/// size changes; it holds the callable weakly, so that dropping the callable stops the calls.
class TouchContentView final : public lumoui::ui::UI_Node {
public:
    using SizeChangedFunction = std::function<void()>;

    void UI_InstallSizeChangedNotifyFunction(std::weak_ptr<SizeChangedFunction> function);
    [[nodiscard]] bool HasLiveSizeChangedFunction() const { return !sizeChanged_.expired(); }

    /// Hosting content: what it holds draws the whole area, so the container paints no ground of its own.
    void SetContentHosting(bool hosting) { hosting_ = hosting; }
    [[nodiscard]] bool IsContentHosting() const { return hosting_; }

    /// The room that its children take from its top left corner.
    [[nodiscard]] lumoui::SizeF GetChildrenExtent() const;

protected:
    void UI_DoBoundsChanged() override;

private:
    std::weak_ptr<SizeChangedFunction> sizeChanged_;
    lumoui::SizeF lastSize_;
    bool hosting_ = false;
};

/// A container of the touch window: one bar, the document, or a floating palette. It holds one content view and
/// lays it out in the room that its own frame leaves.
class UI_TouchContainerInterface : public lumoui::ui::UI_Node {
public:
    using CreationParams = TouchContainerCreationParams;
    static constexpr std::uint8_t kFlagGround = 2;
    static constexpr std::uint8_t kFlagEdge = 4;

    explicit UI_TouchContainerInterface(const CreationParams& params);
    ~UI_TouchContainerInterface() override;

    [[nodiscard]] const CreationParams& GetParams() const { return *params_; }
    [[nodiscard]] const std::u16string& GetContainerName() const { return params_->name; }
    [[nodiscard]] TouchPlacement GetPlacement() const { return static_cast<TouchPlacement>(params_->placement); }
    [[nodiscard]] TouchContentView* GetContentView() const { return content_.get(); }

    /// Floating containers are placed by whoever opens them, not by the touch window.
    [[nodiscard]] virtual bool IsFloating() const { return false; }

    void SetContentHosting(bool hosting);
    [[nodiscard]] bool IsContentHosting() const;

    /// Places the content view again in the room that the frame leaves.
    void UpdateLayout();
    /// The size that shows all of its content: across a bar, or both ways for a floating container.
    [[nodiscard]] virtual lumoui::SizeF GetPreferredSize() const;

    /// Told whenever the container is shown or hidden.
    void SetVisibilityCallback(std::function<void(bool)> callback) { visibilityCallback_ = std::move(callback); }
    void ShowContainer(bool show);

protected:
    /// The part of its local bounds that the content view takes.
    [[nodiscard]] virtual lumoui::RectF GetContentRect() const;
    /// What the container's own frame adds around its content.
    [[nodiscard]] virtual lumoui::SizeF GetFrameSize() const { return {0, 0}; }
    void UI_DoBoundsChanged() override { UpdateLayout(); }
    void UI_DrawContent(lumoui::Scrivet& context) override;

private:
    std::unique_ptr<CreationParams> params_;
    lumocore::IntrusivePtr<TouchContentView> content_;
    std::function<void(bool)> visibilityCallback_;
};

/// The plain touch container: a named area of the touch workspace, such as the one that holds the document.
class UI_TouchContainer : public UI_TouchContainerInterface {
public:
    using UI_TouchContainerInterface::UI_TouchContainerInterface;
    /// A container of that name in the middle of the window.
    explicit UI_TouchContainer(std::string name);

    [[nodiscard]] std::string GetName() const;
    /// The view that holds what it shows.
    [[nodiscard]] lumoui::ui::UI_Node* GetSubView() const { return GetContentView(); }

    /// Asks for its whole area to be painted again at the next paint.
    void InvalidateAll() { Invalidate(); }
    void UpdateNow();
};

} // namespace lumoworkspace::sharedui

/// A touch container with a gripper along its leading edge, by which a bar is taken hold of.
class TY_UI_TouchContainerWithGripper : public lumoworkspace::sharedui::UI_TouchContainer {
public:
    static constexpr float kGripperSize = 12;

    using UI_TouchContainer::UI_TouchContainer;

protected:
    lumoui::RectF GetContentRect() const override;
    lumoui::SizeF GetFrameSize() const override;
    void UI_DrawContent(lumoui::Scrivet& context) override;
};

/// The strip that opens beside a place of the touch tool bar that holds several tools: it floats over the window where
/// it is placed, as wide as its tools.
class TY_UI_TouchSubToolBar : public lumoworkspace::sharedui::UI_TouchContainer {
public:
    using UI_TouchContainer::UI_TouchContainer;

    [[nodiscard]] bool IsFloating() const override { return true; }
    /// Puts its top left at the point, in the touch window's coordinates, at the size of its content; with
    /// `keepOnScreen` it is moved inside the window.
    void PlaceAt(lumoui::PointF point, bool keepOnScreen);

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;
};

/// How a floating touch palette is made: a container's parameters and whether its switch starts on. Declared here,
/// not inside the palette, for the same reason as the container's parameters.
struct TouchPaletteCreationParams : lumoworkspace::sharedui::TouchContainerCreationParams {
    bool switchOn = false;
};

/// A floating touch palette: a titled container that opens beside what it belongs to and closes when the user taps
/// outside it.
class TY_UI_TouchPalette : public lumoworkspace::sharedui::UI_TouchContainer {
public:
    using TouchPaletteCreationParam = TouchPaletteCreationParams;
    static constexpr float kTitleHeight = 24;
    static constexpr float kArrowSize = 8;

    explicit TY_UI_TouchPalette(const TouchPaletteCreationParam& params);

    [[nodiscard]] bool IsFloating() const override { return true; }
    [[nodiscard]] bool GetSwitch() const { return switch_; }

    /// The point, in the touch window's coordinates, that the palette opens at; with `keepOnScreen` it is moved
    /// inside the window.
    void SetPosition(lumoui::PointF position, bool keepOnScreen);
    [[nodiscard]] lumoui::PointF GetPosition() const { return position_; }
    /// Shows the palette to the left of `anchor` (or at its position without one), its arrow at the position.
    void ShowAnchored(lumoui::ui::UI_Node* anchor, bool show);
    [[nodiscard]] lumoui::ui::UI_Node* GetAnchor() const { return anchor_.lock().get(); }
    /// Takes the size of its content again and, while it shows, its place beside the anchor.
    void Refit();

    lumoui::SizeF GetPreferredSize() const override;
    /// A press outside the palette closes it.
    bool UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;

protected:
    lumoui::RectF GetContentRect() const override;
    lumoui::SizeF GetFrameSize() const override;
    void UI_DrawContent(lumoui::Scrivet& context) override;

private:
    void Place();

    bool switch_;
    lumoui::PointF position_;
    bool keepOnScreen_ = true;
    lumocore::WeakPtr<lumoui::ui::UI_Node> anchor_;
};
