#include "libs/scripting_ui/TitleLayout.h"

#include "libs/scripting_ui/Alignment.h"
#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/Margins.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/TextProperties.h"
#include "libs/scripting_ui/UIFont.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UIWidgetDrawing.h"
#include "libs/scripting_ui/UIWidgetGState.h"
#include "libs/scripting_ui/ValueHelpers.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/LiveFlags.h"

#include <algorithm>
#include <cmath>

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace Code = JqCore::ErrorCode;
namespace A = Alignment;

constexpr std::uint32_t kAlignmentId = JqCore::FourCC("alin");
constexpr std::uint32_t kCharactersId = JqCore::FourCC("chrs");
constexpr std::uint32_t kJustifyId = JqCore::FourCC("jsfy");
constexpr std::uint32_t kMarginsId = JqCore::FourCC("mrgn");
constexpr std::uint32_t kSpacingId = JqCore::FourCC("spcg");
constexpr std::uint32_t kTruncateId = JqCore::FourCC("trnc");
constexpr std::uint32_t kReadWrite = JqCore::MemberFlags(JqCore::kKindReadWrite | JqCore::kFlagDeclared, 255);

struct Member {
    const char16_t* name;
    std::uint32_t id;
};
constexpr Member kMembers[] = {
    {u"alignment", kAlignmentId}, {u"characters", kCharactersId}, {u"justify", kJustifyId},
    {u"margins", kMarginsId},     {u"spacing", kSpacingId},       {u"truncate", kTruncateId},
};

[[maybe_unused]] const bool installed = [] {
    auto& hooks = getTitleLayoutHooks();
    hooks.make = [](const Variant& value, ElementBase& element, const Variant& current) -> RefPtr<JqCore::LiveObject> {
        const auto made = RefPtr<TitleLayout>::adopt(new TitleLayout(value, &element, TitleLayout::from(current)));
        return RefPtr<JqCore::LiveObject>(static_cast<JqCore::LiveObject*>(made.get()));
    };
    hooks.copy = [](JqCore::LiveObject& layout) -> RefPtr<JqCore::LiveObject> {
        const auto* original = TitleLayout::from(Variant(&layout));
        if (!original)
            return RefPtr<JqCore::LiveObject>(&layout);
        const auto made = RefPtr<TitleLayout>::adopt(new TitleLayout(*original));
        return RefPtr<JqCore::LiveObject>(static_cast<JqCore::LiveObject*>(made.get()));
    };
    hooks.justification = [](JqCore::LiveObject& layout) {
        const auto* title = TitleLayout::from(Variant(&layout));
        return title ? int(title->fields().justify) : 0;
    };
    return true;
}();

bool isTitleHorizontal(std::int32_t value)
{
    return value == A::kLeft || value == A::kRight || value == A::kCenter || value == A::kBefore || value == A::kAfter;
}

bool isTitleVertical(std::int32_t value)
{
    return value == A::kTop || value == A::kBottom || value == A::kCenter;
}

/// One entry of an alignment pair: a constant name of Velt.Alignment, or one of the constants' values.
std::int32_t alignmentEntry(const Variant& entry)
{
    if (entry.isString()) {
        VeltBase* global = VeltBase::getInstance();
        Variant constants;
        if (!global || getByName(*global, String(u"Alignment"), constants) != 0 || !constants.isObject())
            throw RuntimeError(Code::kMissingObject);
        if (std::int32_t value = 0; alignmentFromConstantName(entry.getString(), value) == 0)
            return value;
        throw RuntimeError(Code::kBadArgument, entry);
    }
    if (entry.isNumber()) {
        const double number = entry.getNumber();
        if (!std::isnan(number) && number == std::floor(number) && number >= A::kTop && number <= A::kAfter)
            return std::int32_t(number);
    }
    throw RuntimeError(Code::kBadArgument, entry);
}

String justifyName(std::int32_t justify)
{
    switch (justify) {
    case A::kCenter:
        return String(u"center");
    case A::kRight:
        return String(u"right");
    case A::kBefore:
        return String(u"beginning");
    case A::kAfter:
        return String(u"end");
    default:
        return String(u"left");
    }
}

std::int32_t resolved(std::int32_t value, bool leftToRight)
{
    if (value == A::kBefore)
        return leftToRight ? A::kLeft : A::kRight;
    if (value == A::kAfter)
        return leftToRight ? A::kRight : A::kLeft;
    return value;
}

/// Measures in the widget's font, as the title is drawn.
class FontMeasurer final : public TextMeasurer {
public:
    FontMeasurer(UIFont& font, UIWidget* widget)
        : font_(font)
        , widget_(widget)
    {
    }
    [[nodiscard]] TextExtent measure(const String& text) const override
    {
        TextExtent extent;
        font_.measureText(widget_, text, extent.width, extent.height, false);
        return extent;
    }

private:
    UIFont& font_;
    UIWidget* widget_;
};

} // namespace

const JqCore::LivePropertyInfo TitleLayout::kTable[] = {
    {"alignment", kAlignmentId, kReadWrite, "string;;;center"},
    {"characters", kCharactersId, kReadWrite, "number;0;;0"},
    {"justify", kJustifyId, kReadWrite, "string"},
    {"margins", kMarginsId, kReadWrite, "number"},
    {"spacing", kSpacingId, kReadWrite, "number"},
    {"truncate", kTruncateId, kReadWrite, "string"},
    {nullptr, 0, 0, nullptr},
};

namespace {
ClassRegistry titleLayoutRegistry{TitleLayout::kTable};
} // namespace

// --- TitleLayout ---

TitleLayout::Fields TitleLayout::defaults()
{
    Fields fields{};
    fields.horizontal = A::kLeft;
    fields.vertical = A::kCenter;
    fields.justify = A::kBefore;
    return fields;
}

TitleLayout::TitleLayout(const Fields& fields)
    : JqCore::LiveObject(String(u"TitleLayout"))
    , fields_(fields)
{
    setPropertyManager(titleLayoutRegistry.acquire());
}

TitleLayout::TitleLayout(const TitleLayout& other)
    : TitleLayout(other.fields_)
{
}

TitleLayout::TitleLayout(const Variant& value, ElementBase* element, const TitleLayout* base)
    : TitleLayout(base ? base->fields_ : defaults())
{
    if (!value.isObject())
        throw RuntimeError(Code::kBadArgument, value);
    const RefPtr<JqCore::LiveObject> object = toLiveObject(value);
    if (!object)
        throw RuntimeError(Code::kBadArgument, value);
    const bool ownText = element && (element->getKindFlags() & ElementKind::kText) != 0;
    for (const Member& member : kMembers) {
        Variant given;
        if (getByName(*object, String(member.name), given) == 0 && given.isDefined()) {
            parseField(member.id, given, fields_);
            continue;
        }
        if (!element || ownText)
            continue;
        // An element without text of its own lends its characters, justify and truncate.
        Variant lent;
        if (member.id == kCharactersId)
            element->getProperty(kVeProperty_Characters, lent);
        else if (member.id == kJustifyId)
            element->getProperty(kVeProperty_Justify, lent);
        else if (member.id == kTruncateId)
            element->getCreationProperty(lent, String(u"truncate"), 0);
        if (lent.isDefined())
            parseField(member.id, lent, fields_);
    }
}

TitleLayout::~TitleLayout()
{
    setPropertyManager(nullptr);
    titleLayoutRegistry.release();
}

void* TitleLayout::getAs(std::uint32_t tag)
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

const void* TitleLayout::getAs(std::uint32_t tag) const
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

TitleLayout* TitleLayout::from(const Variant& value)
{
    JqCore::LiveObject* object = value.getLiveObject();
    return object ? static_cast<TitleLayout*>(object->getAs(kTag)) : nullptr;
}

bool TitleLayout::operator==(const JqCore::LiveObject& other) const
{
    const auto* layout = static_cast<const TitleLayout*>(other.getAs(kTag));
    return layout && layout->getObjectID() == getObjectID() && layout->fields_ == fields_;
}

void TitleLayout::parseField(std::uint32_t id, const Variant& value, Fields& fields)
{
    switch (id) {
    case kAlignmentId: {
        const std::unique_ptr<Array> pair = toArray(value);
        if (!pair || pair->getLength() != 2)
            throw RuntimeError(Code::kBadArgument, value);
        const std::int32_t horizontal = alignmentEntry((*pair)[0]);
        if (!isTitleHorizontal(horizontal))
            throw RuntimeError(Code::kBadArgument, (*pair)[0]);
        const std::int32_t vertical = alignmentEntry((*pair)[1]);
        if (!isTitleVertical(vertical))
            throw RuntimeError(Code::kBadArgument, (*pair)[1]);
        fields.horizontal = horizontal;
        fields.vertical = vertical;
        return;
    }
    case kCharactersId:
        fields.characters = toIntegerInRange(Variant(toNumber(value)), 0, INT32_MAX);
        return;
    case kJustifyId: {
        const String text = value.getString();
        struct Name {
            const char16_t* text;
            std::int32_t value;
        };
        fields.justify = A::kBefore;
        for (const Name name : {Name{u"left", A::kLeft}, Name{u"center", A::kCenter}, Name{u"right", A::kRight},
                                Name{u"beginning", A::kBefore}, Name{u"end", A::kAfter}})
            if (text.ucmp(String(name.text)) == 0)
                fields.justify = name.value;
        return;
    }
    case kMarginsId: {
        if (value.isNumber()) {
            const double all = toNumber(value);
            fields.margins = {all, all, all, all};
            return;
        }
        if (value.getKind() == Variant::Kind::kRect) {
            const JqCore::Rect rect = value.getRect();
            fields.margins = {rect.left, rect.top, rect.right, rect.bottom};
            return;
        }
        const std::unique_ptr<Array> four = toArray(value);
        if (!four || four->getLength() != 4)
            throw RuntimeError(Code::kBadArgument, value);
        for (std::size_t i = 0; i < 4; ++i)
            fields.margins[i] = toNumber((*four)[i]);
        return;
    }
    case kSpacingId: {
        const std::int32_t spacing = toInteger(value);
        if (spacing < 0)
            throw RuntimeError(Code::kOutOfRange, value);
        fields.spacing = spacing;
        return;
    }
    case kTruncateId: {
        const String text = value.getString();
        fields.truncate = text == String(u"middle") ? kTruncateMiddle
                          : text == String(u"end")  ? kTruncateEnd
                                                    : kTruncateNone;
        return;
    }
    default:
        throw RuntimeError(Code::kNotHandled);
    }
}

int TitleLayout::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    switch (id) {
    case kAlignmentId:
        out = Variant(Array{Variant(fields_.horizontal), Variant(fields_.vertical)});
        return 0;
    case kCharactersId:
        out = Variant(fields_.characters);
        return 0;
    case kJustifyId:
        out = Variant(justifyName(fields_.justify));
        return 0;
    case kMarginsId: {
        const auto margins =
            RefPtr<Margins>::make(fields_.margins[0], fields_.margins[1], fields_.margins[2], fields_.margins[3]);
        out = Variant(static_cast<JqCore::LiveObject*>(margins.get()));
        return 0;
    }
    case kSpacingId:
        out = Variant(fields_.spacing == kDefaultSpacing ? 0 : fields_.spacing);
        return 0;
    case kTruncateId:
        out = Variant(fields_.truncate == kTruncateEnd      ? u"end"
                      : fields_.truncate == kTruncateMiddle ? u"middle"
                                                            : u"none");
        return 0;
    default:
        return setError(Code::kNotHandled, id, error);
    }
}

int TitleLayout::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    try {
        Fields changed = fields_;
        parseField(id, value, changed);
        fields_ = changed;
    } catch (const RuntimeError& failure) {
        return failure.report(error, id);
    }
    return invokeAutostore(error);
}

int TitleLayout::titleSide() const
{
    const std::int32_t h = fields_.horizontal;
    if (h == A::kLeft || h == A::kRight || h == A::kBefore || h == A::kAfter)
        return 0;
    if (fields_.vertical == A::kTop || fields_.vertical == A::kBottom)
        return 1;
    return 2;
}

std::int32_t TitleLayout::resolvedHorizontal(bool leftToRight) const
{
    return resolved(fields_.horizontal, leftToRight);
}

std::int32_t TitleLayout::resolvedJustify(bool leftToRight) const
{
    return resolved(fields_.justify, leftToRight);
}

double TitleLayout::effectiveSpacing(ElementBase* element) const
{
    if (fields_.spacing != kDefaultSpacing)
        return fields_.spacing;
    std::int32_t beside = 0;
    std::int32_t above = 0;
    const Factory* factory = Factory::getFactory();
    PlatformServices* services = factory ? factory->getPlatformServices() : nullptr;
    if (services && element)
        services->getDefaultTitleSpacing(*element, beside, above);
    return titleSide() == 0 ? beside : above;
}

// --- TitleLayoutManager ---

TitleLayoutManager::TitleLayoutManager(std::int32_t kind)
    : kind_(kind)
{
}

TitleLayoutManager::~TitleLayoutManager() = default;

void TitleLayoutManager::setWidget(UIWidget* widget, std::int32_t flags)
{
    widget_ = widget;
    if (flags != 0)
        flags_ = flags;
    else if (kind_ == 2)
        flags_ = kKeepTitleRect | kKeepControlRect;
}

bool TitleLayoutManager::isLeftToRight() const
{
    return !widget_ || widget_->isLayoutLeftToRight();
}

TitleLayout* TitleLayoutManager::getTitleLayout() const
{
    ElementBase* element = widget_ ? widget_->getElement() : nullptr;
    if (!element)
        return nullptr;
    Variant layout;
    if (element->get(kVeProperty_TitleLayout, layout) != 0)
        return nullptr;
    return TitleLayout::from(layout);
}

namespace {

/// The element's title layout, or a layout of the defaults while it has none.
struct LayoutInUse {
    explicit LayoutInUse(TitleLayout* given)
        : held(given ? RefPtr<TitleLayout>(given) : RefPtr<TitleLayout>::make(TitleLayout::defaults()))
    {
    }
    RefPtr<TitleLayout> held;
    const TitleLayout& operator*() const { return *held; }
    const TitleLayout* operator->() const { return held.get(); }
};

} // namespace

void TitleLayoutManager::setControlSize(double width, double height)
{
    const double oldWidth = naturalWidth_;
    const double oldHeight = naturalHeight_;
    naturalWidth_ = width;
    naturalHeight_ = height;
    controlRect_ = {0, 0, width, height};
    dirty_ = true;
    if ((frame_.width() >= oldWidth && oldWidth > width) || (frame_.height() >= oldHeight && oldHeight > height))
        ResetToPreferred();
}

void TitleLayoutManager::setControlBaseline(double y)
{
    if (y != controlBaseline_)
        dirty_ = true;
    controlBaseline_ = y;
}

void TitleLayoutManager::setTitle(const String& text)
{
    title_ = text;
    UIWidgetGState* state = widget_ ? widget_->getGState() : nullptr;
    if (UIFont* font = state ? state->getFont() : nullptr) {
        font->measureText(widget_, title_, titleWidth_, titleHeight_, false);
        titleAscent_ = font->getPlatformValue();
    }
    dirty_ = true;
    if (frame_.width() > preferredWidth_)
        ResetToPreferred();
}

void TitleLayoutManager::getPreferredSize(double& width, double& height)
{
    ComputePreferred();
    width = preferredWidth_;
    height = preferredHeight_;
}

void TitleLayoutManager::ComputePreferred()
{
    if (!dirty_)
        return;
    double tw = 0;
    double th = 0;
    if (!title_.isEmpty()) {
        tw = titleWidth_;
        th = titleHeight_;
        const LayoutInUse layout(getTitleLayout());
        ElementBase* element = widget_ ? widget_->getElement() : nullptr;
        if (layout->fields().characters != 0 && element)
            measureTextSize(*element, layout->fields().characters, title_, false, tw, th);
    }
    LayoutParts(tw, th, controlRect_.width(), controlRect_.height(), false, preferredWidth_, preferredHeight_);
    frame_.right = frame_.left + preferredWidth_;
    frame_.bottom = frame_.top + preferredHeight_;
    dirty_ = false;
}

void TitleLayoutManager::LayoutParts(double tw, double th, double cw, double ch, bool useFrame, double& width,
                                     double& height)
{
    const LayoutInUse layout(getTitleLayout());
    const auto& m = layout->fields().margins; // left, top, right, bottom
    controlRect_ = {0, 0, cw, ch};
    double titleX = 0;
    double titleY = 0;
    double controlX = 0;
    double controlY = 0;
    const double fw = useFrame ? frame_.width() : 0;
    const double fh = useFrame ? frame_.height() : 0;
    if (tw == 0 || th == 0) {
        controlX = m[0];
        controlY = m[1];
        width = m[0] + cw + m[2];
        height = m[1] + ch + m[3];
    } else if (kind_ != 0 && cw != 0 && ch != 0) {
        Placement p{tw, th, cw, ch, fw, fh};
        switch (layout->titleSide()) {
        case 0:
            PlaceBeside(*layout, p);
            break;
        case 1:
            PlaceAboveBelow(*layout, p);
            break;
        default:
            PlaceOver(*layout, p);
            break;
        }
        width = p.width;
        height = p.height;
        titleX = p.titleX;
        titleY = p.titleY;
        controlX = p.controlX;
        controlY = p.controlY;
    } else {
        titleX = m[0];
        titleY = m[1];
        width = m[0] + tw + m[2];
        height = m[1] + th + m[3];
    }
    titleRect_ = {titleX, titleY, titleX + tw, titleY + th};
    controlRect_ = {controlX, controlY, controlX + cw, controlY + ch};
}

namespace {

/// What the three placements share once the size is known: a frame larger than it is shared out equally on both
/// sides; answers the start of the parts on each axis, and the extra on each.
struct Origin {
    double x0, y0, extraX, extraY;
};

Origin fitToFrame(double& width, double& height, double fw, double fh, const std::array<double, 4>& m)
{
    Origin origin{0, 0, 0, 0};
    if (fw > width) {
        origin.extraX = (fw - width) * 0.5;
        width = fw;
    }
    if (fh > height) {
        origin.extraY = (fh - height) * 0.5;
        height = fh;
    }
    origin.x0 = origin.extraX + m[0];
    origin.y0 = origin.extraY + m[1];
    return origin;
}

} // namespace

void TitleLayoutManager::PlaceBeside(const TitleLayout& layout, Placement& p)
{
    const auto& m = layout.fields().margins;
    const double sp = layout.effectiveSpacing(widget_ ? widget_->getElement() : nullptr);
    p.width = p.cw + sp + p.tw + m[0] + m[2];
    p.height = std::max(p.ch, p.th) + m[1] + m[3];
    const Origin o = fitToFrame(p.width, p.height, p.fw, p.fh, m);
    if (layout.resolvedHorizontal(isLeftToRight()) == Alignment::kLeft) {
        p.titleX = o.x0;
        p.controlX = o.x0 + p.tw + sp;
    } else {
        p.controlX = o.x0;
        p.titleX = o.x0 + p.cw + sp;
    }
    if (p.th > p.ch) {
        p.titleY = o.y0;
        p.controlY = o.y0 + (p.th - p.ch) * 0.5;
        return;
    }
    p.controlY = o.y0;
    const std::int32_t vertical = layout.fields().vertical;
    const double baseline = p.ch <= 0 ? 0 : controlBaseline_;
    if (vertical == Alignment::kTop)
        p.titleY = o.y0;
    else if (vertical == Alignment::kBottom)
        p.titleY = p.height - p.th - m[3] - o.extraY;
    else if (baseline > 0 && titleAscent_ > 0)
        p.titleY = o.y0 + baseline - titleAscent_;
    else
        p.titleY = o.y0 + (p.ch - p.th) * 0.5;
}

void TitleLayoutManager::PlaceAboveBelow(const TitleLayout& layout, Placement& p)
{
    const auto& m = layout.fields().margins;
    const double sp = layout.effectiveSpacing(widget_ ? widget_->getElement() : nullptr);
    p.width = std::max(p.cw, p.tw) + m[0] + m[2];
    p.height = p.ch + sp + p.th + m[1] + m[3];
    const Origin o = fitToFrame(p.width, p.height, p.fw, p.fh, m);
    if (layout.fields().vertical == Alignment::kTop) {
        p.titleY = o.y0;
        p.controlY = o.y0 + p.th + sp;
    } else {
        p.controlY = o.y0;
        p.titleY = o.y0 + p.ch + sp;
    }
    if (p.tw > p.cw) {
        p.titleX = o.x0;
        p.controlX = o.x0 + (p.tw - p.cw) * 0.5;
        return;
    }
    p.controlX = o.x0;
    const std::int32_t horizontal = layout.resolvedHorizontal(isLeftToRight());
    if (horizontal == Alignment::kLeft)
        p.titleX = o.x0;
    else if (horizontal == Alignment::kRight)
        p.titleX = p.width - p.tw - m[2] - o.extraX;
    else
        p.titleX = o.x0 + (p.cw - p.tw) * 0.5;
}

void TitleLayoutManager::PlaceOver(const TitleLayout& layout, Placement& p)
{
    const auto& m = layout.fields().margins;
    p.width = std::max(p.cw, p.tw) + m[0] + m[2];
    p.height = std::max(p.ch, p.th) + m[1] + m[3];
    const Origin o = fitToFrame(p.width, p.height, p.fw, p.fh, m);
    const auto centre = [](double start, double narrow, double wide) { return start + (wide - narrow) * 0.5; };
    p.titleX = p.tw < p.cw ? centre(o.x0, p.tw, p.cw) : o.x0;
    p.controlX = p.cw < p.tw ? centre(o.x0, p.cw, p.tw) : o.x0;
    p.titleY = p.th < p.ch ? centre(o.y0, p.th, p.ch) : o.y0;
    p.controlY = p.ch < p.th ? centre(o.y0, p.ch, p.th) : o.y0;
}

void TitleLayoutManager::setFrame(const JqCore::Rect& rect)
{
    const double dw = rect.width();
    const double dh = rect.height();
    ComputePreferred();
    if (preferredWidth_ == 0 && preferredHeight_ == 0) {
        preferredWidth_ = dw;
        preferredHeight_ = dh;
    }
    double tw = titleRect_.width();
    double th = titleRect_.height();
    double cw = controlRect_.width();
    double ch = controlRect_.height();
    double deltaW = dw - frame_.width();
    double deltaH = dh - frame_.height();
    frame_ = rect;
    if (deltaW != 0 || deltaH != 0) {
        const LayoutInUse layout(getTitleLayout());
        const auto& m = layout->fields().margins;
        const double sp = layout->effectiveSpacing(widget_ ? widget_->getElement() : nullptr);
        Axis across{tw, cw, naturalWidth_, titleWidth_, preferredWidth_, dw, m[0], m[2], sp};
        Axis down{th, ch, naturalHeight_, titleHeight_, preferredHeight_, dh, m[1], m[3], sp};
        const int side = layout->titleSide();
        if (deltaW != 0) {
            if (side == 0)
                GrowWidthBeside(across, deltaW);
            else
                GrowWidthShared(across, deltaW);
        }
        if (deltaH != 0) {
            if (side == 1)
                GrowHeightStacked(down, deltaH);
            else
                GrowHeightShared(down, deltaH);
        }
    }
    double width = 0;
    double height = 0;
    LayoutParts(tw, th, cw, ch, true, width, height);
    if (!(flags_ & kKeepControlRect)) {
        JqCore::Rect control;
        getControlRect(control);
        applyControlRect(control);
    }
    if (!(flags_ & kKeepTitleRect)) {
        JqCore::Rect title;
        getTitleRect(title);
        applyTitleRect(title);
    }
}

void TitleLayoutManager::growSideBySide(Axis axis, double& delta, bool dropTitle)
{
    if (delta > 0) {
        const double toNatural = std::min(delta, std::max(0.0, axis.natural - axis.control));
        axis.control += toNatural;
        delta -= toNatural;
        const double toMeasured = std::min(delta, std::max(0.0, axis.measured - axis.title));
        axis.title += toMeasured;
        delta -= toMeasured;
    }
    if (delta > 0) {
        if (kind_ == 1) {
            if (axis.natural == 0 && axis.control == 0) {
                axis.natural =
                    std::max(0.0, delta - (axis.marginBefore + axis.marginAfter) - (axis.title > 0 ? axis.spacing : 0));
                delta = axis.natural;
            }
            axis.control += delta;
        } else if (kind_ == 0) {
            axis.title += delta;
        }
        delta = 0;
    }
    if (delta < 0 && kind_ == 1) {
        // Not floored: a control below its natural size grows back to it, and the rest shrinks further.
        const double given = std::min(-delta, axis.control - axis.natural);
        axis.control -= given;
        delta += given;
    }
    if (delta < 0 && axis.frame < axis.preferred) {
        if (dropTitle) {
            delta += axis.title;
            axis.title = 0;
        } else {
            const double taken = std::min(-delta, axis.title);
            axis.title -= taken;
            delta += taken;
        }
        if (axis.control > 0 && delta < 0) {
            const double taken = std::min(-delta, axis.control);
            axis.control -= taken;
            delta += taken;
        }
    }
}

void TitleLayoutManager::GrowWidthBeside(Axis axis, double& delta)
{
    growSideBySide(axis, delta, false);
}

void TitleLayoutManager::GrowHeightStacked(Axis axis, double& delta)
{
    growSideBySide(axis, delta, true);
}

void TitleLayoutManager::GrowWidthShared(Axis axis, double& delta)
{
    if (delta > 0) {
        const double control = std::min(delta, std::max(0.0, axis.natural - axis.control));
        const double title = std::min(delta, std::max(0.0, axis.measured - axis.title));
        axis.control += control;
        axis.title += title;
        delta -= std::max(control, title);
        if (delta > 0) {
            if (kind_ == 1)
                axis.control += delta;
            else if (kind_ == 0)
                axis.title += delta;
            delta = 0;
        }
        return;
    }
    if (delta < 0) {
        if (axis.frame < axis.control)
            axis.control = std::max(0.0, axis.control + delta);
        if (axis.frame < axis.title)
            axis.title = std::max(0.0, axis.title + delta);
    }
}

void TitleLayoutManager::GrowHeightShared(Axis axis, double& delta)
{
    GrowWidthShared(axis, delta);
}

void TitleLayoutManager::ResetToPreferred()
{
    const JqCore::Rect kept = frame_;
    dirty_ = true;
    frame_.right = frame_.left + preferredWidth_;
    frame_.bottom = frame_.top + preferredHeight_;
    setFrame(kept);
}

void TitleLayoutManager::getTitleRect(JqCore::Rect& rect) const
{
    rect = titleRect_;
    if (kind_ == 2)
        return;
    rect = {rect.left + frame_.left, rect.top + frame_.top, rect.right + frame_.left, rect.bottom + frame_.top};
}

void TitleLayoutManager::getControlRect(JqCore::Rect& rect) const
{
    rect = controlRect_;
    if (kind_ == 2)
        return;
    rect = {rect.left + frame_.left, rect.top + frame_.top, rect.right + frame_.left, rect.bottom + frame_.top};
}

void TitleLayoutManager::getFrame(JqCore::Rect& rect) const
{
    rect = frame_;
    if (!dirty_)
        return;
    rect.right = rect.left + preferredWidth_;
    rect.bottom = rect.top + preferredHeight_;
}

void TitleLayoutManager::drawTitle(double x, double y, bool enabled)
{
    if (title_.isEmpty() || !widget_)
        return;
    UIWidgetGState* state = widget_->getGState();
    UIFont* font = state ? state->getFont() : nullptr;
    const LayoutInUse layout(getTitleLayout());
    String text = title_;
    const double available = titleRect_.width();
    if (titleWidth_ > available) {
        if (font) {
            const FontMeasurer measurer(*font, widget_);
            const int mode = layout->fields().truncate == 0 ? TitleLayout::kTruncateNone : layout->fields().truncate;
            String fitted;
            fitTextWithEllipsis(title_, std::floor(available), measurer, mode, fitted);
            text = fitted;
        }
    } else {
        const std::int32_t justify = layout->resolvedJustify(isLeftToRight());
        if (justify == Alignment::kRight)
            x += available - titleWidth_;
        else if (justify == Alignment::kCenter)
            x += (available - titleWidth_) * 0.5;
    }

    ColorSpec colour;
    colour.set = true;
    colour.rgba = {0, 0, 0, 1};
    colour.index = -1;
    if (state)
        state->getForegroundColor(enabled, colour);
    PenColorRecord pen;
    pen.hasColor = colour.set;
    pen.color[0] = colour.rgba.red;
    pen.color[1] = colour.rgba.green;
    pen.color[2] = colour.rgba.blue;
    pen.color[3] = colour.rgba.alpha;
    pen.themeIndex = colour.index;
    pen.lineWidth = 1.0;

    auto* drawing = static_cast<UIWidgetDrawingInterface*>(widget_->getInterface(UIWidgetDrawingInterface::kKind));
    if (!drawing)
        return;
    drawing->beginDraw();
    ElementBase* element = widget_->getElement();
    if (element && (element->getKindFlags() & ElementKind::kMnemonic))
        drawing->drawMnemonicString(text, pen, x, y, font);
    else
        drawing->drawString(text, pen, x, y, font);
    drawing->endDraw();
}

} // namespace Velt
