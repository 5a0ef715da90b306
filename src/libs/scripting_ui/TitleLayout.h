#pragma once

#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/Rect.h"
#include "platform/jq/String.h"

#include <array>
#include <climits>
#include <cstdint>

namespace Velt {

class ElementBase;
class UIWidget;

/// How a control's title sits: beside, above, below or over the control, how wide its text box is, how the text
/// is justified and shortened, and the margins and spacing around it. Scripts read and write it through an
/// element's titleLayout; a layout read from an element writes itself back when a script changes it.
class TitleLayout : public JqCore::LiveObject {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("TLID");
    /// The spacing that stands for the platform's own.
    static constexpr std::int32_t kDefaultSpacing = INT32_MIN;
    static const JqCore::LivePropertyInfo kTable[];

    /// Truncation modes.
    static constexpr std::int32_t kTruncateNone = 1;
    static constexpr std::int32_t kTruncateEnd = 2;
    static constexpr std::int32_t kTruncateMiddle = 3;

    struct Fields {
        std::int32_t horizontal;
        std::int32_t vertical;
        std::int32_t characters = 0;
        std::int32_t justify;
        std::array<double, 4> margins{0, 0, 0, 0}; ///< left, top, right, bottom
        std::int32_t spacing = 10;
        std::int32_t truncate = kTruncateNone;

        friend bool operator==(const Fields&, const Fields&) = default;
    };
    /// (LEFT, CENTER), the measured width, justified at the beginning, no margins, spacing 10, not shortened.
    [[nodiscard]] static Fields defaults();

    explicit TitleLayout(const Fields& fields);
    TitleLayout(const TitleLayout& other);
    /// From a script object; the fields it does not give come from `base`, else the defaults, and for an element
    /// without text of its own from its characters, justify and creation property truncate. Throws RuntimeError.
    TitleLayout(const JqCore::Variant& value, ElementBase* element, const TitleLayout* base);
    ~TitleLayout() override;

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    using JqCore::LiveObject::getAs;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::get;
    using JqCore::LiveObject::put;
    /// Another title layout with the same identity number and the same seven fields.
    [[nodiscard]] bool operator==(const JqCore::LiveObject& other) const override;

    [[nodiscard]] const Fields& fields() const { return fields_; }
    /// The title layout behind a value, or null.
    [[nodiscard]] static TitleLayout* from(const JqCore::Variant& value);

    /// 0 beside the control, 1 above or below it, 2 over it.
    [[nodiscard]] int titleSide() const;
    /// BEFORE and AFTER as LEFT or RIGHT in the widget's direction.
    [[nodiscard]] std::int32_t resolvedHorizontal(bool leftToRight) const;
    [[nodiscard]] std::int32_t resolvedJustify(bool leftToRight) const;
    /// The spacing, or the platform's default for the element by the side the title stands on.
    [[nodiscard]] double effectiveSpacing(ElementBase* element) const;

private:
    /// Parses `value` for the field `id` into `fields`. Throws RuntimeError.
    static void parseField(std::uint32_t id, const JqCore::Variant& value, Fields& fields);

    Fields fields_;
};

/// The geometry of a title and its control, which a platform widget embeds: it measures the title, gives the
/// preferred size of the two, divides a frame between them as it grows or shrinks, hands the widget the two
/// rectangles and draws the title. The widget supplies the moves of its native title and control.
class TitleLayoutManager {
public:
    /// 0 a title alone, 1 a title with a control that takes extra space, 2 a title whose owner places the parts.
    explicit TitleLayoutManager(std::int32_t kind);
    TitleLayoutManager(const TitleLayoutManager&) = delete;
    TitleLayoutManager& operator=(const TitleLayoutManager&) = delete;
    virtual ~TitleLayoutManager();

    /// Flags 0 keep the flags, except that kind 2 takes 6.
    virtual void setWidget(UIWidget* widget, std::int32_t flags);
    [[nodiscard]] virtual bool hasWidget() const { return widget_ != nullptr; }
    [[nodiscard]] virtual std::int32_t getFlags() const { return flags_; }
    virtual void setControlSize(double width, double height);
    virtual void setControlBaseline(double y);
    /// Measures the title in the widget's font.
    virtual void setTitle(const JqCore::String& text);
    virtual void getPreferredSize(double& width, double& height);
    virtual void setFrame(const JqCore::Rect& rect);
    [[nodiscard]] virtual bool hasTitle() const { return !title_.isEmpty(); }
    virtual void getTitleRect(JqCore::Rect& rect) const;
    virtual void getControlRect(JqCore::Rect& rect) const;
    virtual void getFrame(JqCore::Rect& rect) const;
    /// Draws the title with its top left at (x, y), shortened to its box, through the widget's drawing interface.
    virtual void drawTitle(double x, double y, bool enabled);
    virtual void hook() { }
    virtual void applyTitleRect(const JqCore::Rect& rect) = 0;
    virtual void applyControlRect(const JqCore::Rect& rect) = 0;

    /// Flag bits: the rectangle that is not handed to the widget.
    static constexpr std::int32_t kKeepTitleRect = 0x2;
    static constexpr std::int32_t kKeepControlRect = 0x4;

protected:
    virtual void ComputePreferred();
    virtual void LayoutParts(double tw, double th, double cw, double ch, bool useFrame, double& width, double& height);
    /// The parts' positions by the side the title stands on; each sets the size and the two origins.
    struct Placement {
        double tw, th, cw, ch, fw, fh;
        double width = 0, height = 0;
        double titleX = 0, titleY = 0, controlX = 0, controlY = 0;
    };
    virtual void PlaceBeside(const TitleLayout& layout, Placement& p);
    virtual void PlaceAboveBelow(const TitleLayout& layout, Placement& p);
    virtual void PlaceOver(const TitleLayout& layout, Placement& p);
    /// One axis of a frame that changed by `delta`: title part, control part, the natural control size, the
    /// measured title size, the preferred and the new frame size on that axis, and the margins before and after.
    struct Axis {
        double& title;
        double& control;
        double& natural;
        double measured;
        double preferred;
        double frame;
        double marginBefore;
        double marginAfter;
        double spacing;
    };
    virtual void GrowWidthBeside(Axis axis, double& delta);
    virtual void GrowWidthShared(Axis axis, double& delta);
    virtual void GrowHeightStacked(Axis axis, double& delta);
    virtual void GrowHeightShared(Axis axis, double& delta);
    virtual void ResetToPreferred();
    /// The element's titleLayout; null only for a widget without element.
    [[nodiscard]] virtual TitleLayout* getTitleLayout() const;

    [[nodiscard]] UIWidget* widget() const { return widget_; }

private:
    void growSideBySide(Axis axis, double& delta, bool dropTitle);
    [[nodiscard]] bool isLeftToRight() const;

    std::int32_t kind_;
    std::int32_t flags_ = 0;
    UIWidget* widget_ = nullptr;
    JqCore::String title_;
    double preferredWidth_ = 0;
    double preferredHeight_ = 0;
    double naturalWidth_ = 0;
    double naturalHeight_ = 0;
    JqCore::Rect frame_{};
    JqCore::Rect titleRect_{};
    double titleWidth_ = 0;
    double titleHeight_ = 0;
    double titleAscent_ = 0;
    JqCore::Rect controlRect_{};
    double controlBaseline_ = 0;
    bool dirty_ = false;
};

} // namespace Velt
