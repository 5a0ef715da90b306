#pragma once

#include "libs/scripting_ui/UIDrawingResources.h"

#include "platform/jq/Heap.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"

#include <array>
#include <cstdint>

namespace Velt {

class UIWidget;

/// The answer of a colour query: whether a colour was found, the colour, and the theme colour index it came from
/// (the no-colour index when a brush or pen gave it).
struct ColorSpec {
    bool set = false;
    Rgba rgba;
    std::int32_t index = 0;
};

/// The drawing attributes of a widget: its font, the background brushes and foreground pens of the enabled and the
/// disabled look, and theme colour indices. What a state does not set itself it takes from the state of the
/// parent element's widget, so that a container's colours reach its children. A state with a back end passes
/// every call on to it. Turning a theme colour index into a colour is the application's.
///
/// A state of the application may take more: nothing here calls the operation of four values and a flag that such
/// a state can offer beside the font's, so it is not declared; its meaning, and a name that said it, are the
/// application's.
class UIWidgetGState : public JqCore::Heap {
public:
    explicit UIWidgetGState(UIWidget* owner);
    UIWidgetGState(const UIWidgetGState&) = delete;
    UIWidgetGState& operator=(const UIWidgetGState&) = delete;
    virtual ~UIWidgetGState();

    /// Makes this state the back end of `front`.
    virtual void attach(UIWidgetGState* front);
    [[nodiscard]] virtual bool hasFront() const { return front_ != nullptr; }
    [[nodiscard]] virtual UIWidgetGState* getBackEnd() const { return backEnd_; }
    [[nodiscard]] virtual UIWidgetGState* getFront() const { return front_; }
    [[nodiscard]] UIWidget* getOwner() const { return owner_; }

    [[nodiscard]] virtual UIFont* getFont();
    virtual void setFont(UIFont* font);
    virtual JqCore::String& getFontFamily(JqCore::String& out);
    virtual JqCore::String& getFontStyle(JqCore::String& out);
    [[nodiscard]] virtual double getFontSize();

    /// Whether background and foreground attributes may come from the parent.
    virtual void setInheritance(bool brushes, bool pens);
    [[nodiscard]] virtual UIBrush* getBackgroundBrush(bool enabled);
    virtual void setBackgroundBrush(UIBrush* brush, bool enabled);
    /// A third brush without a look, inherited like the background.
    [[nodiscard]] virtual UIBrush* getExtraBrush();
    virtual void setExtraBrush(UIBrush* brush);
    [[nodiscard]] virtual UIPen* getForegroundPen(bool enabled);
    virtual void setForegroundPen(UIPen* pen, bool enabled);

    /// The parent's background colour; whether the parent has a brush for it.
    virtual bool getParentBackgroundColor(bool enabled, ColorSpec& out);
    /// The background colour from the brush, else from the theme colour index; whether the state has a brush of
    /// its own for the look.
    virtual bool getBackgroundColor(bool enabled, ColorSpec& out);
    virtual bool getForegroundColor(bool enabled, ColorSpec& out);
    /// The application's theme colours.
    virtual void resolveBackgroundColor(std::int32_t index, Rgba& rgba) = 0;
    virtual void resolveForegroundColor(std::int32_t index, Rgba& rgba) = 0;
    virtual void backgroundColorFromIndex(std::int32_t index, ColorSpec& out);
    virtual void foregroundColorFromIndex(std::int32_t index, ColorSpec& out);

    [[nodiscard]] virtual std::int32_t getNoColorIndex();
    /// The state's index of the look, else (while it is the no-colour index) the parent's.
    [[nodiscard]] virtual std::int32_t getBackgroundColorIndex(bool enabled);
    virtual void setBackgroundColorIndices(std::int32_t enabledIndex, std::int32_t disabledIndex);
    [[nodiscard]] virtual std::int32_t getForegroundColorIndex(bool enabled);
    virtual void setForegroundColorIndices(std::int32_t enabledIndex, std::int32_t disabledIndex);
    [[nodiscard]] virtual std::int32_t getSecondBackgroundColorIndex(bool enabled);
    virtual void setSecondBackgroundColorIndices(std::int32_t enabledIndex, std::int32_t disabledIndex);
    [[nodiscard]] virtual std::int32_t getSecondForegroundColorIndex(bool enabled);
    virtual void setSecondForegroundColorIndices(std::int32_t enabledIndex, std::int32_t disabledIndex);

    /// The state of the owner element's parent's widget, or null where the chain breaks.
    [[nodiscard]] UIWidgetGState* getParentState() const;

protected:
    /// The state shared by widgets without back end: no owner, nothing inherited.
    struct Unowned { };
    explicit UIWidgetGState(Unowned);

private:
    /// A pair of indices by look: [0] disabled, [1] enabled.
    using IndexPair = std::array<std::int32_t, 2>;
    std::int32_t inheritedIndex(const IndexPair& own, bool enabled, bool inherit,
                                std::int32_t (UIWidgetGState::*parentGetter)(bool));
    void colorFromPaint(const UIPaint* paint, std::int32_t index, ColorSpec& out, bool background);

    UIWidget* owner_;
    UIWidgetGState* front_ = nullptr;
    UIWidgetGState* backEnd_ = nullptr;
    JqCore::RefPtr<UIFont> font_;
    bool inheritBrushes_ = true;
    bool inheritPens_ = true;
    std::array<JqCore::RefPtr<UIBrush>, 2> backgroundBrush_;
    JqCore::RefPtr<UIBrush> extraBrush_;
    std::array<JqCore::RefPtr<UIPen>, 2> foregroundPen_;
    std::int32_t noColorIndex_ = 0;
    IndexPair backgroundIndex_{};
    IndexPair foregroundIndex_{};
    IndexPair secondBackgroundIndex_{};
    IndexPair secondForegroundIndex_{};
};

/// The state of a list item: its font and theme colours are its list's, whatever the item's own state holds.
class UIWidgetListItemGState : public UIWidgetGState {
public:
    explicit UIWidgetListItemGState(UIWidget* owner);

    JqCore::String& getFontFamily(JqCore::String& out) override;
    [[nodiscard]] double getFontSize() override;
    void resolveBackgroundColor(std::int32_t index, Rgba& rgba) override;
    void resolveForegroundColor(std::int32_t index, Rgba& rgba) override;

private:
    [[nodiscard]] UIWidgetGState* listState() const;

    UIWidget* listWidget_;
};

/// The one state of all widgets without back end: what is set through one of them is seen through all.
class DummyWidgetGState : public UIWidgetGState {
public:
    [[nodiscard]] static DummyWidgetGState& instance();

    void resolveBackgroundColor(std::int32_t, Rgba&) override { }
    void resolveForegroundColor(std::int32_t, Rgba&) override { }

private:
    DummyWidgetGState();
};

/// Brightens a colour by `amount` (darkens when negative), keeping each channel at most 1. Grey stays grey; of a
/// colour with two equal channels the pair or the odd one moves; any other colour is scaled down in steps until
/// no channel passes 1, else left as it is. Alpha is the input's only when nothing changes or a step was retried.
void adjustBrightness(const float in[4], float out[4], float amount);

} // namespace Velt
