#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"

#include <array>
#include <cstdint>
#include <optional>

namespace lumoui::scrivet {
class Scrivet;
struct Font;
} // namespace lumoui::scrivet

/// What a readout box is drawn on: a drawing object in the coordinates of the window that shows it.
using FeedbackPort = lumoui::scrivet::Scrivet;
using FeedbackFont = lumoui::scrivet::Font;

/// What a readout shows; each kind reads its values from fields of the panel that the caller passes.
enum class FeedbackKind : uint32_t {
    kSize = 1,     ///< "W:" and "H:", or "L:" for a line
    kX = 2,        ///< "X:"
    kY = 3,        ///< "Y:"
    kPosition = 4, ///< "X:" and "Y:"
    kLength = 5,   ///< "L:"
    kScale = 6,    ///< "X:" and "Y:" as percentages
    kAngle = 7,    ///< an angle sign and the angle
    kRotation = 8, ///< "R:"
    kWidth = 9,    ///< "W:" only
    kHeight = 10,  ///< "H:" only
    kZoom = 11,    ///< the zoom percentage
};

/// The fields of a transform panel that hold the values a readout shows, as the panel shows them.
namespace FeedbackFields {
inline constexpr WidgetID kX{30212};
inline constexpr WidgetID kY{30216};
inline constexpr WidgetID kWidth{30220};
inline constexpr WidgetID kHeight{30224};
inline constexpr WidgetID kAngle{30228};
inline constexpr WidgetID kScaleX{30236};
inline constexpr WidgetID kScaleY{30240};
inline constexpr WidgetID kLength{30252};
} // namespace FeedbackFields

/// The texts a readout drew last, which its caller keeps between drawings so that an unchanged readout is not drawn
/// again. Empty slots draw at the next call.
struct FeedbackCache {
    enum Slot { kWidth, kHeight, kLengthOrZoom, kX, kY, kRotation, kAngle, kSlotCount };
    std::array<ZqString, kSlotCount> texts;
};

/// How a readout box is laid out, in units of the port: the text starts `inset` right of the point it is drawn for,
/// with `line` to a line and `pad` below the last; the box's right edge and bottom stay within the maxima.
struct FeedbackLayout {
    uint32_t inset = 14;
    uint32_t line = 16;
    uint32_t pad = 5;
    uint32_t maxWidth = 100;
    uint32_t maxHeight = 100;
};

/// A utility: the box of values beside the pointer while the user moves, resizes or zooms. It sizes and places the
/// box and draws it, a dark box with softened corners and a white line of text for each value. The box's left edge is
/// four units left of its text, which starts `inset` units right of the pointer.
class IUIFeedbackUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IUIFeedbackUtils");

    /// The widest that a box's right edge goes, and the inset of its text, in the readout beside the cursor.
    static constexpr uint32_t kMaxFeedbackWidth = 100;
    static constexpr uint32_t kTextInset = 14;

    /// Whether the readout is shown at all: the user may turn the dimensions beside the cursor off.
    [[nodiscard]] virtual bool IsCursorFeedbackOn() const = 0;
    /// False when input comes from touch or pen, which hide the cursor: the box then sizes to its text.
    [[nodiscard]] virtual bool IsMouseFeedbackMode() const = 0;
    /// The narrowest box, fixed when the service starts: 96, 128 for locales with longer labels, 84 for touch.
    [[nodiscard]] virtual uint32_t GetMinimumFeedbackWidth() const = 0;
    /// The right edge of a box for a line `textWidth` units wide. With the mouse it steps in sixteens from the minimum,
    /// so that the box does not flicker as the digits change.
    [[nodiscard]] virtual uint32_t GetFeedbackWidth(ZqReal textWidth, uint32_t inset, bool clampToMinimum) const = 0;
    /// The same for a line of text measured in `font`; without a font, the minimum.
    [[nodiscard]] virtual uint32_t GetFeedbackWidth(const WideString& text, const FeedbackFont* font, uint32_t inset,
                                                    bool clampToMinimum) const = 0;
    /// Where a 100 by 100 readout square goes for the cursor within `bounds`: the first of four places round the
    /// cursor that fits, else the last.
    [[nodiscard]] virtual ZqPoint GetFeedbackPosition(ZqPoint cursor, const ZqRect& bounds) const = 0;

    /// The box alone, in the feedback colour; `translucent` at half opacity.
    virtual void DrawFeedbackBox(FeedbackPort& port, const ZqRect& box, bool translucent) const = 0;
    /// One line in white, its top left at (x, y); nothing without a font.
    virtual void DrawFeedbackText(FeedbackPort& port, const WideString& text, ZqReal x, ZqReal y,
                                  const FeedbackFont* font) const = 0;

    /// Draws a readout of `kind` for `where`, with the values of `panel`'s fields. kSuccess when a box was drawn;
    /// kFailure when nothing was: an unknown kind, no value, or no port (the cache is then updated all the same).
    /// The box drawn goes to `outBox`.
    virtual ErrorCode DrawFeedback(ZqPoint where, FeedbackPort* port, FeedbackKind kind, const FeedbackLayout& layout,
                                   ZqRect* outBox, const FeedbackFont* font, const IZqUnknown* panel, bool force,
                                   bool translucent) const = 0;
    /// The same, drawing only when a value differs from the cache, when forced, or for a size readout whose cache is
    /// empty; what it draws is written back to the cache.
    virtual ErrorCode DrawFeedbackCached(ZqPoint where, FeedbackPort* port, FeedbackKind kind, FeedbackCache& cache,
                                         const FeedbackLayout& layout, ZqRect* outBox, const FeedbackFont* font,
                                         const IZqUnknown* panel, bool force, bool translucent) const = 0;
    /// The readout beside a cursor at `where`, in the interface font, with the standard layout; kSuccess without
    /// drawing while the user has the dimensions beside the cursor turned off. `fontCache` keeps the font between
    /// calls.
    virtual ErrorCode DrawCursorFeedback(FeedbackPort* port, ZqRect* outBox, const IZqUnknown* panel,
                                         std::optional<FeedbackFont>& fontCache, ZqPoint where,
                                         FeedbackKind kind) const = 0;

    /// The cursor panel: the panel of `FeedbackFields` from which the readouts read their values, which the trackers
    /// fill and no window shows. Made from its view resource when it is first asked for and the same panel after;
    /// empty when the resource cannot be read.
    [[nodiscard]] virtual InterfacePtr<IControlView> InitCursor() const = 0;
};
