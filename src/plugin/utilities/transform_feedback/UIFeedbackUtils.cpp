/*
 * Shows the values of a transform as a small box of text near the cursor. A draw call passes
 * through two stages: Prepare reads the panel's fields, compares them with the texts in the
 * caller's cache and builds a Readout, and Draw measures that Readout, paints the box and then its
 * lines. When the values are as the cache holds them and nothing forces a drawing, the first stage
 * gives none and nothing is painted. Mouse or touch mode decides widths and colours; it is asked
 * again at each use, except for the minimum width, which the constructor fixes.
 */
#include "plugin/utilities/transform_feedback/UIFeedbackUtils.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/appearance/IInterfaceFonts.h"
#include "hostlib/base/Resources.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/windows/input/Cursors.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kTouchMinimum = 84;
constexpr uint32_t kWideLabelsMinimum = 128;
constexpr uint32_t kMinimum = 96;
// In mouse mode a box wider than the minimum grows by this step, not by the text's exact width, so
// small changes in the text seldom change the box.
constexpr uint32_t kStep = 16;
// Side of the square that GetFeedbackPosition tries to fit into the bounds. It stands in for the
// box, whose real size is not known there.
constexpr ZqReal kSquare = 100;
// Numbers handed to GetInterfaceColor, not colour values themselves.
constexpr int32_t kMouseFeedbackColor = 39;
constexpr int32_t kTouchFeedbackColor = 31;
/// The readout's text is ten units high, whatever the size of the interface font it takes its face from.
constexpr float kFeedbackFontSize = 10;
constexpr lumoui::ColorRGBA kWhite{1, 1, 1, 1};
constexpr auto kUnsupportedKind = "UIFeedbackUtils - Unsupported custom cursor info";
constexpr std::string_view kResourceOwner = "transform_feedback";
constexpr std::string_view kCursorPanelView = "1500.view";

lumoui::RectF ToRectF(const ZqRect& r)
{
    return lumoui::RectF::FromEdges(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                                    static_cast<float>(r.bottom));
}

WideString Label(const char* key)
{
    return ZqString(key).Translated().GetWideString();
}

/// A label, a space and the value, as one line.
WideString Line(const char* key, const WideString& value)
{
    return Label(key) + u" " + value;
}

/// The text of the panel's field; empty when there is no such field.
WideString FieldText(const IZqUnknown* panel, WidgetID field)
{
    const Utils<IWidgetUtils> widgets;
    if (!panel || !widgets)
        return {};
    // A missing field and an empty one give the same result, and the callers treat both as a value
    // that is not there.
    const auto text = widgets->QueryRelatedWidget<ITextControlData>(panel, field);
    return text ? text->GetString().GetWideString() : WideString{};
}

/// The front view's zoom as a whole percentage; empty when no view is in front.
WideString ZoomText()
{
    const auto context = FromSession<IActiveContext>();
    const InterfacePtr<IViewScale> scale(context ? context->GetContextView() : nullptr);
    if (!scale)
        return {};
    // A scale of 0.6667 gives 66.67, rounded to "67%". The text holds only digits, a possible
    // minus and the percent sign, so widening it character by character loses nothing.
    const auto percent = std::to_string(std::lround(scale->GetScale() * 100)) + "%";
    return WideString(percent.begin(), percent.end());
}

/// Takes the value into its slot; true when it differs from what the slot held.
bool Changed(ZqString& slot, const WideString& value)
{
    // The comparison also updates the slot. Callers that join several results put this call to the
    // left of `||`, since on the right it could be skipped and leave its slot stale.
    if (slot.GetWideString() == value)
        return false;
    slot = ZqString::Literal(value);
    return true;
}

} // namespace

// Locale and mode are read once here. minimumWidth_ keeps this value even if the mode changes
// later, while the other methods ask for the mode afresh.
UIFeedbackUtils::UIFeedbackUtils(IZqUnknown* boss)
    : CZqUnknown(boss)
    , minimumWidth_(MinimumWidthFor(WLocaleSetting::GetLocale().featureSet, IsMouseFeedbackMode()))
{
}

bool UIFeedbackUtils::IsTouchWorkspaceActive() const
{
    // The touch workspace's utility is a utility as this one is: it is asked on this one's own boss.
    const InterfacePtr<ITouchWSUtils> touch(this);
    return touch && touch->IsAppInTouchWSMode();
}

bool UIFeedbackUtils::IsMouseFeedbackMode() const
{
    if (IsTouchWorkspaceActive())
        return false;
    // GetCursorInfo needs cbSize filled in beforehand and fails without it. A failed call counts
    // as mouse mode, because only a successful one can report a suppressed cursor.
    CURSORINFO info{.cbSize = sizeof(CURSORINFO)};
    return !(GetCursorInfo(&info) && (info.flags & CURSOR_SUPPRESSED) != 0);
}

bool UIFeedbackUtils::IsCursorFeedbackOn() const
{
    // The touch workspace always shows what a drag does, since there is no pointer beside which it could wait.
    if (IsTouchWorkspaceActive())
        return true;
    // Without the preferences there is nobody who could have turned it off.
    const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
    return !preferences || preferences->GetShowDimensionsCursor();
}

uint32_t UIFeedbackUtils::MinimumWidthFor(uint16_t featureSet, bool mouse)
{
    // Touch is tested first, so the locale matters only for the mouse. There just the low byte of
    // the feature set counts: 0x0301 gives 128 and 0x0302 gives 96.
    if (!mouse)
        return kTouchMinimum;
    return (featureSet & 0xFF) == 1 ? kWideLabelsMinimum : kMinimum;
}

uint32_t UIFeedbackUtils::GetFeedbackWidth(ZqReal textWidth, uint32_t inset, bool clampToMinimum) const
{
    // The fraction of the text width is dropped and a negative width counts as 0 before the inset
    // is added.
    const uint32_t m = minimumWidth_;
    const uint32_t t = static_cast<uint32_t>(std::max<ZqReal>(0, std::trunc(textWidth))) + inset;
    // With a minimum of 96 and an inset of 12, a text of 80.7 gives t = 92 and a box of 96; 90
    // gives 102 and a box of 112; 120 gives 132 and a box of 128. That third width is the largest,
    // however long the text. clampToMinimum plays no part here.
    if (IsMouseFeedbackMode()) {
        if (t <= m)
            return m;
        return t <= m + kStep ? m + kStep : m + 2 * kStep;
    }
    // Touch follows the text exactly. With a minimum of 84 and an inset of 12, a text of 40 gives
    // t = 52 and r = 56, which is raised to 84 only when clamping is asked for.
    const uint32_t r = t + inset - 8;
    return clampToMinimum && r < m ? m : r;
}

uint32_t UIFeedbackUtils::GetFeedbackWidth(const WideString& text, const FeedbackFont* font, uint32_t inset,
                                           bool clampToMinimum) const
{
    // Without a font there is nothing to measure with, so the minimum stands in.
    if (!font)
        return minimumWidth_;
    return GetFeedbackWidth(lumoui::scrivet::MeasureText(text, *font).width, inset, clampToMinimum);
}

ZqPoint UIFeedbackUtils::GetFeedbackPosition(ZqPoint cursor, const ZqRect& bounds) const
{
    // Offsets from the cursor in order of preference; the first whose square fits wins. With
    // bounds from 0 to 1000 both ways and the cursor at (10, 10), the first two places start at y
    // = -65 and fail, and the third, (85, 60), fits.
    static constexpr ZqPoint kPlaces[] = {{50, -75}, {-100, -75}, {75, 50}, {-125, 50}};
    for (const ZqPoint offset : kPlaces) {
        const ZqPoint place = cursor + offset;
        if (bounds.RectIn(ZqRect{place.x, place.y, place.x + kSquare, place.y + kSquare}))
            return place;
    }
    // When no place fits, the last one is taken although it leaves the bounds, so the caller still
    // gets a position.
    return cursor + kPlaces[std::size(kPlaces) - 1];
}

void UIFeedbackUtils::DrawFeedbackBox(FeedbackPort& port, const ZqRect& box, bool translucent) const
{
    // This dark ground remains when the session offers no interface colours.
    ZqRGBColor ground{0.17, 0.18, 0.2};
    if (const auto colors = FromSession<IInterfaceColors>(); colors)
        colors->GetInterfaceColor(IsMouseFeedbackMode() ? kMouseFeedbackColor : kTouchFeedbackColor, ground);
    const lumoui::ColorRGBA color{static_cast<float>(ground.red), static_cast<float>(ground.green),
                                  static_cast<float>(ground.blue), translucent ? 0.5f : 1.0f};
    // A thick stroke round joins softens the corners of the fill inside it.
    ZqRect edge = box;
    // The stroke is 4 wide and centred on this edge, so an inset of 2 puts its outer side exactly
    // on the box.
    edge.Inset(2, 2);
    lumoui::scrivet::Pen pen{color, 4, lumoui::scrivet::LineJoin::kRound};
    port.StrokePath(lumoui::scrivet::Path().AddRect(ToRectF(edge)), pen);
    // The second inset brings the fill to 4 inside the box, where the stroke's inner side ends.
    // Fill and stroke then meet without overlapping, which matters when translucent, as a doubled
    // area would look denser.
    edge.Inset(2, 2);
    port.FillPath(lumoui::scrivet::Path().AddRect(ToRectF(edge)), color);
}

void UIFeedbackUtils::DrawFeedbackText(FeedbackPort& port, const WideString& text, ZqReal x, ZqReal y,
                                       const FeedbackFont* font) const
{
    // Without a font the line is left out; Draw still paints the box.
    if (!font)
        return;
    // The line stands on its baseline at (x, y).
    const lumoui::scrivet::TextLayout layout(text, *font);
    port.DrawText(layout, {static_cast<float>(x), static_cast<float>(y) - layout.GetBaseline()}, kWhite);
}

WideString UIFeedbackUtils::ScaleText(WideString value)
{
    // Cuts and does not round: "123.456" becomes "123.45". A text of five characters or fewer,
    // such as "1.234", stays whole.
    if (const auto dot = value.find(u'.'); value.size() > 5 && dot != WideString::npos && value.size() - dot - 1 > 2)
        value.resize(dot + 3);
    // The translated pattern decides how the percent sign follows the number. The replacement
    // below takes its first two characters for the placeholder, so a pattern that does not begin
    // with a caret is not used and the bare value is returned.
    const WideString pattern = Label("^1%");
    if (pattern.empty() || pattern.front() != u'^')
        return value;
    WideString made = pattern;
    made.replace(0, 2, value);
    return made;
}

// Builds the readout for width, height or both. A needed field that is empty ends the call before
// any slot is written, so the cache still describes the last values taken.
std::optional<UIFeedbackUtils::Readout> UIFeedbackUtils::PrepareSize(FeedbackKind kind, FeedbackCache& cache,
                                                                     const IZqUnknown* panel, bool force) const
{
    auto& slots = cache.texts;
    // Nothing here measures a line, so the width and height are read whenever a size is shown.
    const WideString width = kind == FeedbackKind::kHeight ? WideString{} : FieldText(panel, FeedbackFields::kWidth);
    const WideString height = kind == FeedbackKind::kWidth ? WideString{} : FieldText(panel, FeedbackFields::kHeight);
    const bool empty = slots[FeedbackCache::kWidth].IsEmpty() && slots[FeedbackCache::kHeight].IsEmpty()
                       && slots[FeedbackCache::kLengthOrZoom].IsEmpty();
    Readout readout;
    // A size readout may stand taller than the box it is given.
    readout.checked = false;
    switch (kind) {
    case FeedbackKind::kWidth:
        if (width.empty())
            return std::nullopt;
        readout.lines = {Line("W:", width)};
        break;
    case FeedbackKind::kHeight:
        if (height.empty())
            return std::nullopt;
        readout.lines = {Line("H:", height)};
        break;
    default:
        if (width.empty() || height.empty())
            return std::nullopt;
        readout.lines = {Line("W:", width), Line("H:", height)};
        // For touch, equal sides shrink to a single line. The texts are compared, not the numbers,
        // so "20" and "20.0" stay two lines. This line may also be wider than the layout's
        // maximum, as its cap is lifted.
        if (!IsMouseFeedbackMode() && width == height) {
            readout.lines = {Label("Square") + u": " + width};
            readout.capped = false;
        }
        break;
    }
    // For a height readout `width` was left empty on purpose; passing it to Changed would wipe the
    // width slot.
    bool changed = kind == FeedbackKind::kHeight ? false : Changed(slots[FeedbackCache::kWidth], width);
    if (kind != FeedbackKind::kWidth)
        changed = Changed(slots[FeedbackCache::kHeight], height) || changed;
    if (!changed && !force && !(kind == FeedbackKind::kSize && empty))
        return std::nullopt;
    return readout;
}

// Picks the fields, the slots and the box rules for a kind. The result is none when a value is
// missing or, without force, when no value changed; the two cases look the same to the caller.
std::optional<UIFeedbackUtils::Readout> UIFeedbackUtils::Prepare(FeedbackKind kind, FeedbackCache& cache,
                                                                 const FeedbackLayout& layout, const IZqUnknown* panel,
                                                                 bool force) const
{
    auto& slots = cache.texts;
    // Reads the fields into their slots: none when one is empty, or when all are as drawn last and nothing forces.
    const auto read = [&](std::initializer_list<std::pair<WidgetID, FeedbackCache::Slot>> fields)
        -> std::optional<std::vector<WideString>> {
        // Two passes: all fields are read before any slot is written. If X has a value and Y is
        // empty, the X slot keeps its old text, and a later call still sees X as changed.
        std::vector<WideString> values;
        for (const auto& [field, slot] : fields) {
            values.push_back(FieldText(panel, field));
            if (values.back().empty())
                return std::nullopt;
        }
        bool changed = false;
        size_t i = 0;
        for (const auto& [field, slot] : fields)
            changed = Changed(slots[slot], values[i++]) || changed;
        if (!changed && !force)
            return std::nullopt;
        return values;
    };
    Readout readout;
    switch (kind) {
    case FeedbackKind::kSize:
    case FeedbackKind::kWidth:
    case FeedbackKind::kHeight:
        return PrepareSize(kind, cache, panel, force);
    case FeedbackKind::kX:
        if (const auto values = read({{FeedbackFields::kX, FeedbackCache::kX}})) {
            readout.lines = {Line("X:", (*values)[0])};
            return readout;
        }
        return std::nullopt;
    case FeedbackKind::kY:
        if (const auto values = read({{FeedbackFields::kY, FeedbackCache::kY}})) {
            readout.lines = {Line("Y:", (*values)[0])};
            return readout;
        }
        return std::nullopt;
    case FeedbackKind::kPosition:
        if (const auto values =
                read({{FeedbackFields::kX, FeedbackCache::kX}, {FeedbackFields::kY, FeedbackCache::kY}})) {
            readout.lines = {Line("X:", (*values)[0]), Line("Y:", (*values)[1])};
            return readout;
        }
        return std::nullopt;
    case FeedbackKind::kLength:
        if (const auto values = read({{FeedbackFields::kLength, FeedbackCache::kLengthOrZoom}})) {
            readout.lines = {Line("L:", (*values)[0])};
            return readout;
        }
        // With force, `read` gives none only for an empty field, never for an unchanged one.
        if (force && FieldText(panel, FeedbackFields::kLength).empty()) {
            // Without a length, a forced readout keeps its place with an empty box.
            readout.lines = {WideString{}};
            // A fixed right edge, because an empty line has no width to measure.
            readout.fixedRight = std::min(layout.maxWidth, minimumWidth_);
            return readout;
        }
        return std::nullopt;
    case FeedbackKind::kScale:
        // Scale uses the same slots as the X and Y position, and zoom shares one with length. In a
        // cache used for both kinds, a value is compared with whatever the other kind left there.
        if (const auto values =
                read({{FeedbackFields::kScaleX, FeedbackCache::kX}, {FeedbackFields::kScaleY, FeedbackCache::kY}})) {
            // The raw field texts are counted, before ScaleText cuts them or adds the percent
            // sign. With an inset of 12, "100.5" in either field gives a right edge of 78, and
            // "75" in both gives 58.
            const bool wide = (*values)[0].size() >= 5 || (*values)[1].size() >= 5;
            readout.lines = {Line("X:", ScaleText((*values)[0])), Line("Y:", ScaleText((*values)[1]))};
            readout.fixedRight = layout.inset + (wide ? 66 : 46);
            return readout;
        }
        return std::nullopt;
    case FeedbackKind::kAngle:
        if (const auto values = read({{FeedbackFields::kAngle, FeedbackCache::kAngle}})) {
            readout.lines = {(*values)[0]};
            // The text is not measured for an angle: an inset of 12 gives a right edge of 68 for
            // the mouse and 53 for touch, which includes the room for the sign.
            readout.fixedRight = layout.inset - 4 + (IsMouseFeedbackMode() ? 60 : 45);
            readout.angleSign = true;
            return readout;
        }
        return std::nullopt;
    case FeedbackKind::kZoom:
        // Changed stands first so that the slot is updated even when drawing is forced. An empty
        // zoom goes on as a readout with an empty line, by which DrawFeedbackCached tells a
        // missing view from a failure.
        if (const WideString zoom = ZoomText();
            Changed(slots[FeedbackCache::kLengthOrZoom], zoom) || force || zoom.empty()) {
            readout.lines = {zoom};
            readout.clampToMinimum = false;
            return readout;
        }
        return std::nullopt;
    case FeedbackKind::kRotation:
        // This system keeps no rotation state for the selection tool: nothing to show.
        return std::nullopt;
    }
    ASSERT_FAIL(kUnsupportedKind);
    return std::nullopt;
}

// Measures the box, reports it and paints it. `right` is an offset from `where`, not a width: the
// box begins at the inset less 4, so an inset of 12 and a right edge of 96 give a box 88 wide.
ErrorCode UIFeedbackUtils::Draw(const Readout& readout, ZqPoint where, FeedbackPort& port, const FeedbackLayout& layout,
                                ZqRect* outBox, const FeedbackFont* font, bool translucent) const
{
    uint32_t right = 0;
    if (readout.fixedRight) {
        right = *readout.fixedRight;
    } else {
        // The widest line decides, so that all lines share one box.
        for (const WideString& line : readout.lines)
            right = std::max(right, GetFeedbackWidth(line, font, layout.inset, readout.clampToMinimum));
        if (readout.capped)
            right = std::min(right, layout.maxWidth);
    }
    const auto lines = static_cast<uint32_t>(readout.lines.size());
    // The height follows the number of lines: two lines of 14 with a pad of 6 make 34.
    const ZqRect unmoved{static_cast<ZqReal>(layout.inset) - 4, 0, static_cast<ZqReal>(right),
                         static_cast<ZqReal>(lines * layout.line + layout.pad)};
    if (readout.checked)
        ASSERT_MSG(unmoved.right <= layout.maxWidth && unmoved.bottom <= layout.maxHeight,
                   "r.Right() <= maxFeedbackWidth && r.Bottom() <= maxFeedbackHeight");
    ZqRect box = unmoved;
    box.MoveRel(where);
    // Reported before painting, in the same coordinates as the port, so the caller learns which
    // area the readout covers.
    if (outBox)
        *outBox = box;

    const auto saved = port.Save();
    DrawFeedbackBox(port, box, translucent);
    // Set after the box is painted and before the text. A line can be longer than the box, since
    // the mouse widths and the cap do not follow the text, and the clip cuts it at the edge.
    port.ClipToRect(ToRectF(box));
    // The shift of 11 keeps the angle's text clear of the sign, which reaches 8 to the right of
    // the inset.
    const ZqReal textX = where.x + layout.inset + (readout.angleSign ? 11 : 0);
    // Counts from 1 because each line is placed by its baseline: the first stands one line height
    // below the top of the box.
    for (uint32_t k = 1; k <= lines; ++k)
        DrawFeedbackText(port, readout.lines[k - 1], textX, where.y + k * layout.line, font);
    if (readout.angleSign)
        DrawAngleSign(port, where, layout);
    return kSuccess;
}

void UIFeedbackUtils::DrawAngleSign(FeedbackPort& port, ZqPoint where, const FeedbackLayout& layout) const
{
    const auto x = static_cast<float>(where.x + layout.inset), y = static_cast<float>(where.y + layout.line);
    lumoui::scrivet::Path sign;
    // Three points make an angle that opens to the right. With x = 20 and y = 30 the stroke runs
    // from (27, 29) to the corner (20, 29) and up to (27, 22).
    sign.MoveTo({x + 7, y - 1}).LineTo({x, y - 1}).LineTo({x + 7, y - 8});
    const auto saved = port.Save();
    // One unit of room on each side of the path, enough for the stroke of width 1 while cutting
    // the long point of its corner.
    port.ClipToRect(lumoui::RectF::FromEdges(x - 1, y - 9, x + 8, y));
    port.StrokePath(sign, lumoui::scrivet::Pen{kWhite, 1});
}

ErrorCode UIFeedbackUtils::DrawFeedback(ZqPoint where, FeedbackPort* port, FeedbackKind kind,
                                        const FeedbackLayout& layout, ZqRect* outBox, const FeedbackFont* font,
                                        const IZqUnknown* panel, bool force, bool translucent) const
{
    // The slots of a new cache are empty, so any value found counts as changed and is drawn. Here
    // `force` matters only for a length that is missing, which then gets its empty box.
    FeedbackCache fresh;
    return DrawFeedbackCached(where, port, kind, fresh, layout, outBox, font, panel, force, translucent);
}

ErrorCode UIFeedbackUtils::DrawFeedbackCached(ZqPoint where, FeedbackPort* port, FeedbackKind kind,
                                              FeedbackCache& cache, const FeedbackLayout& layout, ZqRect* outBox,
                                              const FeedbackFont* font, const IZqUnknown* panel, bool force,
                                              bool translucent) const
{
    // Runs before the port is tested, so the cache takes the new values even when there is no port
    // to draw on.
    const auto readout = Prepare(kind, cache, layout, panel, force);
    // A zoom readout without a view in front has nothing to show, and nothing went wrong.
    if (readout && kind == FeedbackKind::kZoom && readout->lines.front().empty())
        return kSuccess;
    // Failure also covers the ordinary case of unchanged values without force; it means that
    // nothing was drawn and `outBox` was not written.
    if (!readout || !port)
        return kFailure;
    return Draw(*readout, where, *port, layout, outBox, font, translucent);
}

ErrorCode UIFeedbackUtils::DrawCursorFeedback(FeedbackPort* port, ZqRect* outBox, const IZqUnknown* panel,
                                              std::optional<FeedbackFont>& fontCache, ZqPoint where,
                                              FeedbackKind kind) const
{
    // Success here means only that nothing was wanted; `outBox` keeps what it held.
    if (!IsCursorFeedbackOn())
        return kSuccess;
    // The caller owns the cache, and the font is looked up only while it is empty. To follow a
    // change of the interface font, the caller has to reset it.
    if (!fontCache) {
        // The face of the panels' font, at the readout's own size.
        FeedbackFont font;
        if (const auto fonts = FromSession<IInterfaceFonts>(); fonts) {
            // Without a font service or a name, the family stays as FeedbackFont sets it by
            // default.
            if (const auto& info = fonts->GetFont(InterfaceFontID::kPanel); !info.name.IsEmpty())
                font.family = info.name.GetUTF8String();
        }
        font.size = kFeedbackFontSize;
        fontCache = font;
    }
    return DrawFeedback(where, port, kind, FeedbackLayout{}, outBox, &*fontCache, panel, false, false);
}

InterfacePtr<IControlView> UIFeedbackUtils::InitCursor() const
{
    // Later calls get the same panel. Only success is remembered: after a failure the next call
    // looks for the resource and parses it again.
    if (cursorPanel_)
        return cursorPanel_;
    const auto file = Resources::Find(kResourceOwner, kCursorPanelView);
    if (!file) {
        ASSERT_FAIL("UIFeedbackUtils::InitCursor - cursor panel uiddata is nil");
        return nullptr;
    }
    auto parsed = ViewResource::LoadWidgets(*file);
    // The parse result holds either the widgets or an error text, so when there are no widgets the
    // text can be read for the assertion.
    const auto* widgets = std::get_if<ViewResource::Widgets>(&parsed);
    if (!widgets) {
        ASSERT_FAIL(std::get<std::string>(parsed).c_str());
        return nullptr;
    }
    cursorPanel_ = WidgetFactory::MakeWidgetTree(widgets->top);
    return cursorPanel_;
}

constexpr ImplementationOf<IUIFeedbackUtils> kUIFeedbackUtilsImpl{91208};
REGISTER_IMPLEMENTATION(UIFeedbackUtils, kUIFeedbackUtilsImpl);
const AddIn kFeedbackUtilsOnUtils{kUtilsBoss, {kUIFeedbackUtilsImpl}};
