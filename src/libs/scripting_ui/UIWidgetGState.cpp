/*
 * Answers what a widget draws with: font, brushes, pens and theme colour indices, and the colours
 * that follow from them. A call first goes to the back end's state if one is linked; otherwise the
 * state's own value for the look counts, then, where inheritance is on, that of the parent
 * element's widget, so a lookup climbs the element tree one state at a time. Colour queries join
 * both sources, a brush or pen before an index, and leave the index to the resolve methods of the
 * derived state. List items ask their list instead, and widgets without back end share one static
 * state, put in place through hooks during static initialisation. The brightness function at the
 * end is pure arithmetic on four floats.
 */
#include "libs/scripting_ui/UIWidgetGState.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Velt {

namespace {

// The slot of a look in the two-element arrays: 1 enabled, 0 disabled. The index setters must
// store their pairs in this order.
constexpr std::size_t look(bool enabled)
{
    return enabled ? 1 : 0;
}

/// Widgets without back end share the dummy state, and a front's state forwards to its back end's.
[[maybe_unused]] const bool installed = [] {
    // The lambdas capture nothing, which lets them convert to the plain function pointers of the
    // hook table.
    auto& hooks = getWidgetGStateHooks();
    hooks.sharedState = []() -> UIWidgetGState* { return &DummyWidgetGState::instance(); };
    hooks.attach = [](UIWidgetGState& backEnd, UIWidgetGState& front) { backEnd.attach(&front); };
    return true;
}();

} // namespace

// With a back end each operation is the back end's; without one it runs its default.
#define VELT_TO_BACK_END(call)                                                                                         \
    if (backEnd_)                                                                                                      \
        return backEnd_->call;

UIWidgetGState::UIWidgetGState(UIWidget* owner)
    : owner_(owner)
{
}

// With no owner there is no parent to reach, so both inheritance flags start off and lookups end
// at this state's own values.
UIWidgetGState::UIWidgetGState(Unowned)
    : owner_(nullptr)
    , inheritBrushes_(false)
    , inheritPens_(false)
{
}

UIWidgetGState::~UIWidgetGState() = default;

// Sets both directions of the link at once. They are plain pointers; neither state owns the other.
void UIWidgetGState::attach(UIWidgetGState* front)
{
    front_ = front;
    if (front)
        front->backEnd_ = this;
}

// Walks from owner to element, parent element, widget and state on every call. Nothing is kept, so
// a changed parent or widget counts from the next query on.
UIWidgetGState* UIWidgetGState::getParentState() const
{
    ElementBase* element = owner_ ? owner_->getElement() : nullptr;
    ElementBase* parent = element ? element->getParent() : nullptr;
    UIWidget* widget = parent ? parent->getWidget() : nullptr;
    return widget ? widget->getGState() : nullptr;
}

// --- font ---

UIFont* UIWidgetGState::getFont()
{
    // A font set through a front lives in its back end, so the front asks there too.
    VELT_TO_BACK_END(getFont());
    return font_.get();
}

void UIWidgetGState::setFont(UIFont* font)
{
    VELT_TO_BACK_END(setFont(font));
    font_ = JqCore::RefPtr<UIFont>(font);
}

JqCore::String& UIWidgetGState::getFontFamily(JqCore::String& out)
{
    VELT_TO_BACK_END(getFontFamily(out));
    return out = font_ ? font_->getFamily() : JqCore::String();
}

JqCore::String& UIWidgetGState::getFontStyle(JqCore::String& out)
{
    VELT_TO_BACK_END(getFontStyle(out));
    return out = font_ ? font_->getStyleName() : JqCore::String();
}

double UIWidgetGState::getFontSize()
{
    VELT_TO_BACK_END(getFontSize());
    return font_ ? font_->getSize() : 0;
}

// --- brushes and pens ---

void UIWidgetGState::setInheritance(bool brushes, bool pens)
{
    VELT_TO_BACK_END(setInheritance(brushes, pens));
    inheritBrushes_ = brushes;
    inheritPens_ = pens;
}

// The parent runs this same method, so the search climbs until a state has a brush, does not
// inherit or has no parent. A missing disabled brush is never replaced by the enabled one; the
// parent is asked for its disabled brush.
UIBrush* UIWidgetGState::getBackgroundBrush(bool enabled)
{
    VELT_TO_BACK_END(getBackgroundBrush(enabled));
    if (UIBrush* own = backgroundBrush_[look(enabled)].get())
        return own;
    UIWidgetGState* parent = inheritBrushes_ ? getParentState() : nullptr;
    return parent ? parent->getBackgroundBrush(enabled) : nullptr;
}

// Setting null empties the slot, and the getter falls back to the parent again.
void UIWidgetGState::setBackgroundBrush(UIBrush* brush, bool enabled)
{
    VELT_TO_BACK_END(setBackgroundBrush(brush, enabled));
    backgroundBrush_[look(enabled)] = JqCore::RefPtr<UIBrush>(brush);
}

UIBrush* UIWidgetGState::getExtraBrush()
{
    VELT_TO_BACK_END(getExtraBrush());
    if (extraBrush_)
        return extraBrush_.get();
    UIWidgetGState* parent = inheritBrushes_ ? getParentState() : nullptr;
    return parent ? parent->getExtraBrush() : nullptr;
}

void UIWidgetGState::setExtraBrush(UIBrush* brush)
{
    VELT_TO_BACK_END(setExtraBrush(brush));
    extraBrush_ = JqCore::RefPtr<UIBrush>(brush);
}

UIPen* UIWidgetGState::getForegroundPen(bool enabled)
{
    VELT_TO_BACK_END(getForegroundPen(enabled));
    if (UIPen* own = foregroundPen_[look(enabled)].get())
        return own;
    UIWidgetGState* parent = inheritPens_ ? getParentState() : nullptr;
    return parent ? parent->getForegroundPen(enabled) : nullptr;
}

void UIWidgetGState::setForegroundPen(UIPen* pen, bool enabled)
{
    VELT_TO_BACK_END(setForegroundPen(pen, enabled));
    foregroundPen_[look(enabled)] = JqCore::RefPtr<UIPen>(pen);
}

// --- colours ---

void UIWidgetGState::colorFromPaint(const UIPaint* paint, std::int32_t index, ColorSpec& out, bool background)
{
    // Three cases: a paint with a plain colour gives that colour and the no-colour index; a paint
    // with a theme index replaces the index passed in; without a paint the passed index stands.
    std::int32_t themeIndex = 0;
    if (paint && !paint->getThemeIndex(themeIndex)) {
        paint->getColor(out.rgba);
        out.set = true;
        out.index = getNoColorIndex();
        return;
    }
    if (paint)
        index = themeIndex;
    // Background and foreground have separate resolvers, so one index may stand for two colours.
    if (background)
        backgroundColorFromIndex(index, out);
    else
        foregroundColorFromIndex(index, out);
}

bool UIWidgetGState::getParentBackgroundColor(bool enabled, ColorSpec& out)
{
    VELT_TO_BACK_END(getParentBackgroundColor(enabled, out));
    UIWidgetGState* parent = getParentState();
    if (!parent)
        return false;
    // The brush may itself be inherited from further up, so true means that the parent answers
    // with some brush, not that it owns one. This state's own inheritance flag plays no part, and
    // without a parent `out` stays untouched.
    const UIBrush* brush = parent->getBackgroundBrush(enabled);
    parent->colorFromPaint(brush, parent->getBackgroundColorIndex(enabled), out, true);
    return brush != nullptr;
}

bool UIWidgetGState::getBackgroundColor(bool enabled, ColorSpec& out)
{
    VELT_TO_BACK_END(getBackgroundColor(enabled, out));
    const std::int32_t index = getBackgroundColorIndex(enabled);
    // Reads the slot directly, because getBackgroundBrush would hide whether the brush is the
    // state's own. An inherited brush still goes before an own index: with index 5, no brush, and
    // a parent whose brush is plain red, the answer is red and the result false.
    const UIBrush* brush = backgroundBrush_[look(enabled)].get();
    const bool own = brush != nullptr;
    if (!brush && inheritBrushes_)
        brush = getBackgroundBrush(enabled);
    colorFromPaint(brush, index, out, true);
    return own;
}

bool UIWidgetGState::getForegroundColor(bool enabled, ColorSpec& out)
{
    VELT_TO_BACK_END(getForegroundColor(enabled, out));
    const std::int32_t index = getForegroundColorIndex(enabled);
    const UIPen* pen = foregroundPen_[look(enabled)].get();
    const bool own = pen != nullptr;
    if (!pen && inheritPens_)
        pen = getForegroundPen(enabled);
    colorFromPaint(pen, index, out, false);
    return own;
}

void UIWidgetGState::backgroundColorFromIndex(std::int32_t index, ColorSpec& out)
{
    VELT_TO_BACK_END(backgroundColorFromIndex(index, out));
    out.index = index;
    out.set = true;
    // `set` is true even when the resolver leaves `rgba` as it came in, as the shared state's
    // does.
    resolveBackgroundColor(index, out.rgba);
}

void UIWidgetGState::foregroundColorFromIndex(std::int32_t index, ColorSpec& out)
{
    VELT_TO_BACK_END(foregroundColorFromIndex(index, out));
    out.index = index;
    out.set = true;
    resolveForegroundColor(index, out.rgba);
}

// --- theme colour indices ---

std::int32_t UIWidgetGState::getNoColorIndex()
{
    VELT_TO_BACK_END(getNoColorIndex());
    return noColorIndex_;
}

// An index equal to the no-colour index counts as unset. Both start at 0, so a new state inherits:
// with the pair {0, 7} the enabled look gives 7 and the disabled look asks the parent. The getter
// is a pointer to a virtual method, so the parent's override and back end are respected.
std::int32_t UIWidgetGState::inheritedIndex(const IndexPair& own, bool enabled, bool inherit,
                                            std::int32_t (UIWidgetGState::*parentGetter)(bool))
{
    const std::int32_t value = own[look(enabled)];
    if (value != getNoColorIndex() || !inherit)
        return value;
    UIWidgetGState* parent = getParentState();
    return parent ? (parent->*parentGetter)(enabled) : value;
}

std::int32_t UIWidgetGState::getBackgroundColorIndex(bool enabled)
{
    VELT_TO_BACK_END(getBackgroundColorIndex(enabled));
    return inheritedIndex(backgroundIndex_, enabled, inheritBrushes_, &UIWidgetGState::getBackgroundColorIndex);
}

void UIWidgetGState::setBackgroundColorIndices(std::int32_t enabledIndex, std::int32_t disabledIndex)
{
    VELT_TO_BACK_END(setBackgroundColorIndices(enabledIndex, disabledIndex));
    // The arguments come enabled first but are stored disabled first: (7, 3) becomes {3, 7}.
    backgroundIndex_ = {disabledIndex, enabledIndex};
}

std::int32_t UIWidgetGState::getForegroundColorIndex(bool enabled)
{
    VELT_TO_BACK_END(getForegroundColorIndex(enabled));
    return inheritedIndex(foregroundIndex_, enabled, inheritPens_, &UIWidgetGState::getForegroundColorIndex);
}

void UIWidgetGState::setForegroundColorIndices(std::int32_t enabledIndex, std::int32_t disabledIndex)
{
    VELT_TO_BACK_END(setForegroundColorIndices(enabledIndex, disabledIndex));
    foregroundIndex_ = {disabledIndex, enabledIndex};
}

std::int32_t UIWidgetGState::getSecondBackgroundColorIndex(bool enabled)
{
    VELT_TO_BACK_END(getSecondBackgroundColorIndex(enabled));
    // The second indices follow the same inheritance flags as the first, brushes here and pens for
    // the foreground.
    return inheritedIndex(secondBackgroundIndex_, enabled, inheritBrushes_,
                          &UIWidgetGState::getSecondBackgroundColorIndex);
}

void UIWidgetGState::setSecondBackgroundColorIndices(std::int32_t enabledIndex, std::int32_t disabledIndex)
{
    VELT_TO_BACK_END(setSecondBackgroundColorIndices(enabledIndex, disabledIndex));
    secondBackgroundIndex_ = {disabledIndex, enabledIndex};
}

std::int32_t UIWidgetGState::getSecondForegroundColorIndex(bool enabled)
{
    VELT_TO_BACK_END(getSecondForegroundColorIndex(enabled));
    return inheritedIndex(secondForegroundIndex_, enabled, inheritPens_,
                          &UIWidgetGState::getSecondForegroundColorIndex);
}

void UIWidgetGState::setSecondForegroundColorIndices(std::int32_t enabledIndex, std::int32_t disabledIndex)
{
    VELT_TO_BACK_END(setSecondForegroundColorIndices(enabledIndex, disabledIndex));
    secondForegroundIndex_ = {disabledIndex, enabledIndex};
}

// --- list items ---

UIWidgetListItemGState::UIWidgetListItemGState(UIWidget* owner)
    : UIWidgetGState(owner)
{
    ElementBase* element = owner ? owner->getElement() : nullptr;
    ElementBase* list = element ? element->getParent() : nullptr;
    // The list's widget is looked up once, here; unlike getParentState, this does not follow a
    // later change of parent or widget.
    listWidget_ = list ? list->getWidget() : nullptr;
}

UIWidgetGState* UIWidgetListItemGState::listState() const
{
    // The state is fetched anew each time, since the list's widget may answer with another one
    // later.
    return listWidget_ ? listWidget_->getGState() : nullptr;
}

// Family and size skip the item's back end and go straight to the list. getFont and getFontStyle
// are not overridden and keep the base behaviour.
JqCore::String& UIWidgetListItemGState::getFontFamily(JqCore::String& out)
{
    UIWidgetGState* list = listState();
    return list ? list->getFontFamily(out) : (out = JqCore::String());
}

double UIWidgetListItemGState::getFontSize()
{
    UIWidgetGState* list = listState();
    return list ? list->getFontSize() : 0;
}

// Only the turning of an index into a colour is the list's; the index itself is still found by the
// base class. Without a list `rgba` stays as it was.
void UIWidgetListItemGState::resolveBackgroundColor(std::int32_t index, Rgba& rgba)
{
    if (UIWidgetGState* list = listState())
        list->resolveBackgroundColor(index, rgba);
}

void UIWidgetListItemGState::resolveForegroundColor(std::int32_t index, Rgba& rgba)
{
    if (UIWidgetGState* list = listState())
        list->resolveForegroundColor(index, rgba);
}

// --- the shared state ---

DummyWidgetGState::DummyWidgetGState()
    : UIWidgetGState(Unowned{})
{
}

DummyWidgetGState& DummyWidgetGState::instance()
{
    // Built on first use, so it is ready even if asked for during static initialisation.
    static DummyWidgetGState shared;
    return shared;
}

// --- brightness ---

void adjustBrightness(const float in[4], float out[4], float amount)
{
    std::copy(in, in + 4, out);
    if (amount == 0)
        return;
    // Caps only the top: results stay at 0 or above only for amounts from -1 up.
    const auto limit = [](float value) { return std::min(value, 1.0f); };
    float f = 1 + amount;
    const float red = in[0];
    const float green = in[1];
    const float blue = in[2];
    out[3] = 1;

    // Grey 0.5 with amount 0.5 gives 0.75, and 0.8 would give 1.2 and is capped at 1. Black stays
    // black, as a factor cannot lift 0.
    if (red == green && green == blue) {
        out[0] = out[1] = out[2] = limit(red * f);
        return;
    }

    // Two equal channels: the pair's indices and the odd one's.
    int first = -1;
    int second = -1;
    int odd = -1;
    // Three equal channels have returned already, so at most one of these tests holds and their
    // order does not matter.
    if (red == green) {
        first = 0, second = 1, odd = 2;
    } else if (red == blue) {
        first = 0, second = 2, odd = 1;
    } else if (green == blue) {
        first = 1, second = 2, odd = 0;
    }
    if (first >= 0) {
        float shared = in[first];
        float other = in[odd];
        // A factor cannot lift a pair at 0, so it is set to the amount: (1, 0, 0) with 0.25
        // becomes (1, 0.25, 0.25). When darkening the odd channel moves instead, and -0.25 gives
        // (0.75, 0, 0).
        if (shared == 0) {
            if (amount > 0)
                shared = amount;
            else
                other *= f;
        } else if (shared == 1) {
            // Darkening a pair at full strength takes it below 1 by the amount.
            if (amount > 0)
                other = limit(other * f);
            else
                shared = 1 + amount;
        } else {
            // The odd channel keeps its value: (0.4, 0.4, 0.8) with 0.5 becomes (0.6, 0.6, 0.8),
            // which shifts the hue.
            shared = limit(shared * f);
        }
        out[first] = out[second] = shared;
        out[odd] = other;
        return;
    }

    // All three differ: scale back until no channel passes 1. Each step takes the factor down, whichever way the
    // amount goes, so that channels above 1 darkened end too.
    const float step = std::abs(amount) * 0.25f;
    bool retried = false;
    while (true) {
        const float candidate[4] = {red * f, green * f, blue * f, retried ? in[3] : 1.0f};
        if (candidate[0] <= 1 && candidate[1] <= 1 && candidate[2] <= 1) {
            std::copy(candidate, candidate + 4, out);
            return;
        }
        f -= step;
        retried = true;
        // Puts the input back, alpha included, so that giving up below leaves the colour
        // unchanged.
        std::copy(in, in + 4, out);
        // The negated test also ends the loop when the factor is not a number.
        if (!(f > 0))
            return;
    }
}

} // namespace Velt
