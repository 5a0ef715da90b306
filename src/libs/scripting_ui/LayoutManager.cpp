/*
 * Arranges the children of a container element and writes the result to them as location and size.
 * Script calls enter through one shared component, which picks the automatic layout, the linear
 * layout or a resize. A pass lists the children, reads the container's settings, measures each
 * child into a record, positions the records and then writes them to the child elements. Nested
 * containers run passes of their own, during measuring in the layouts and again after their size
 * changes. Mode, orientation and the child list are members set as a pass starts, so the helper
 * methods give meaningful results only inside one.
 */
#include "libs/scripting_ui/LayoutManager.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/CompatibilityDict.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/Margins.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LivePropertyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velt {

namespace {

using namespace manager;
namespace CoreError = JqCore::ErrorCode;

constexpr std::uint32_t kLayoutDirection = JqCore::FourCC("ldir");
constexpr int kInvalidLayout = 55;
const String kMarginOverlap(u".marginOverlap");
const String kGroupClass(u"Group");
const String kWindowClass(u"Window");

const JqCore::LivePropertyInfo kLayoutMethods[] = {
    {"layout", kVeProperty_Layout, kMethod, "undefined,mode:number,strict:boolean"},
    {"resize", kVeProperty_Resize, kMethod, "undefined,strict:boolean"},
    {nullptr, 0, 0, nullptr},
};
ClassRegistry layoutMethodsRegistry{kLayoutMethods};

/// The methods' component, shared by every AutoLayoutManager while one lives.
int autoManagers = 0;
RefPtr<LayoutManagerProperties> sharedMethods;

/// A position or size as the 32 bits that Point and Dimension hold.
std::int32_t toPixel32(Pixels value)
{
    // Without the clamp a 64-bit sum beyond the 32-bit range would wrap in the cast: 3,000,000,000
    // becomes 2,147,483,647 here, not a negative position.
    return std::int32_t(
        std::clamp<Pixels>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

/// A size as the unsigned 32 bits that adjustSize takes.
std::uint32_t toSize32(Pixels value)
{
    // A negative size becomes 0, since -1 cast directly would ask for 4,294,967,295 pixels. The
    // upper bound is the signed maximum, so the value also fits the signed size of a Dimension.
    return std::uint32_t(std::clamp<Pixels>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

Variant liveValue(const RefPtr<LiveObject>& object)
{
    return Variant(object);
}

bool isContainer(const ElementBase& element)
{
    return (element.getKindFlags() & ElementKind::kContainer) != 0;
}

/// A read of one of a child's values.
struct Read {
    int code = 0;
    Variant value;
    JqCore::Error error;
};

// Keeps code, value and error of one get together, so that a later failure can still quote the
// error. Code 0 does not mean that a value came back: it can be undefined, which callers have to
// test as well.
Read readOf(ElementBase& element, std::uint32_t id)
{
    Read read;
    read.code = element.get(id, read.value, &read.error);
    return read;
}

String typeOf(ElementBase& element)
{
    Variant type;
    element.getProperty(kVeProperty_Type, type);
    return type.getString();
}

/// A value a child must have: "cannot get value of minimumSize property for button: ...".
[[noreturn]] void throwMissingValue(ElementBase& child, const char* name, const Read& read)
{
    throw RuntimeError(Code::kGeneral, String::print("cannot get value of %s property for %ls: %ls", name,
                                                     typeOf(child), read.error.getFullText()));
}

// The reference points into the object that `read` holds, so the Read must outlive every use of
// it. That is why callers keep each Read in a named local. A value of another type fails just as a
// failed get does.
const Dimension& requireDimension(ElementBase& child, const Read& read, const char* name)
{
    const auto* dimension = read.code == 0 ? valueObject<Dimension>(read.value) : nullptr;
    if (!dimension)
        throwMissingValue(child, name, read);
    return *dimension;
}

/// The child's overhang: where its drawing reaches beyond its frame. A widget that cannot tell has none.
EdgeValues overhangOf(ElementBase& child)
{
    JqCore::Rect rect;
    try {
        child.getWidgetBounds(rect);
    } catch (const RuntimeError& refusal) {
        // Only a refusal means that the widget has no bounds to tell; any other failure is real
        // and ends the pass.
        if (refusal.code() != Code::kRefused)
            throw;
        rect = {};
    }
    return {rect.left, rect.top, rect.right, rect.bottom};
}

/// A code of a layout that a child or its container ran, thrown on with what its error says.
void throwIfFailed(int code, const JqCore::Error& error)
{
    if (code == 0)
        return;
    // An empty error has no text to pass on, so the bare code is thrown instead.
    if (error.isEmpty())
        throw RuntimeError(code);
    throw RuntimeError(error);
}

void putOrThrow(ElementBase& element, std::uint32_t id, const Variant& value)
{
    JqCore::Error error;
    throwIfFailed(element.put(id, value, &error), error);
}

/// Whether a window's creation properties ask for the linear layout as well as the compatibility flag.
bool usesLinearLayout(ElementBase* container)
{
    if (!ElementBase::isCompatibilityEnabled(String(kCompatibilityLayoutManager)))
        return false;
    // Each missing link on the way, be it the container, its window, the creation properties or
    // the flag in them, answers false and so leads to the automatic layout.
    ElementBase* window = container ? container->getWindow(true) : nullptr;
    if (!window)
        return false;
    Variant properties;
    window->get(kVeProperty_CreationProps, properties);
    LiveObject* object = properties.getLiveObject();
    if (!object)
        return false;
    Variant flag;
    if (object->get(String(kCompatibilityLayoutManager), flag) != 0)
        return false;
    return flag.isDefined() && flag.getBool();
}

// Runs a method of whatever the element's layout property holds. A null property means there is
// nothing to run and counts as success. A live object is called by id, or by name when the id is
// 0; a script object is always called by name and with its own, shorter argument list. Any other
// value gives the invalid layout code.
int invokeManager(ElementBase& element, std::uint32_t methodId, const char16_t* methodName, const Array& liveArgs,
                  const Array& scriptArgs, JqCore::Error* error)
{
    Variant manager;
    element.get(kVeProperty_Layout, manager);
    if (manager.isNull())
        return 0;
    Variant ignored;
    if (LiveObject* live = manager.getLiveObject()) {
        if (methodId)
            return live->call(methodId, liveArgs, ignored, error);
        return live->call(String(methodName), liveArgs, ignored, error);
    }
    if (manager.isScriptObject())
        return callScriptObjectMethod(manager, String(methodName), scriptArgs, ignored, error);
    if (error)
        error->push(kInvalidLayout, String(methodName));
    return kInvalidLayout;
}

} // namespace

int invokeLayout(ElementBase& element, std::int32_t mode, bool strict, JqCore::Error* error)
{
    // A manager written in script receives the mode alone; the strict flag goes only to live
    // objects.
    return invokeManager(element, kVeProperty_Layout, u"layout", Array{Variant(mode), Variant(strict)},
                         Array{Variant(mode)}, error);
}

int invokeResize(ElementBase& element, bool strict, JqCore::Error* error)
{
    // The id 0 makes invokeManager look the method up by name on a live object too. A script
    // manager is called without arguments.
    return invokeManager(element, 0, u"resize", Array{Variant(strict)}, Array(), error);
}

// --- the manager ---

LayoutManagerBase::LayoutManagerBase(String className, ElementBase* container)
    : LiveObject(std::move(className))
    , container_(container)
{
    // The manager does not own its container and may outlive it, so it listens for the deletion
    // that makes the raw pointer invalid.
    if (container_)
        container_->addListener(this, JqCore::kMessageDeleted);
}

LayoutManagerBase::~LayoutManagerBase()
{
    // After the container's deletion the pointer is null and there is no longer anything to
    // unregister from.
    if (container_)
        container_->removeListener(this);
}

// Clears the pointer only when the deleted object is the container itself. The cast makes both
// sides the address of the Broadcaster part, which may differ from that of the whole element. The
// base class still sees every message.
bool LayoutManagerBase::notify(const JqCore::DataMessage& message)
{
    if (message.getID() == JqCore::kMessageDeleted && container_
        && message.getData() == static_cast<JqCore::Broadcaster*>(container_))
        container_ = nullptr;
    return LiveObject::notify(message);
}

// The way to the container during a pass: a deleted or never given container becomes a
// RuntimeError, which guarded turns into a code, instead of a null dereference.
ElementBase& LayoutManagerBase::container() const
{
    if (!container_)
        throw RuntimeError(Code::kMissingObject);
    return *container_;
}

// Lists the children once for the whole pass. collectChildren makes one record per entry in this
// order, and applyToChildren relies on records[i] belonging to children_[i].
void LayoutManagerBase::refreshChildren()
{
    children_.clear();
    const auto& children = container().getChildren();
    children_.reserve(children.getLength());
    for (std::size_t i = 0; i < children.getLength(); ++i)
        children_.emplace_back(children.getPointer<ElementBase>(i));
}

// Reads a setting that the container must have. An undefined value fails like a failed get, with
// kNotHandled standing in when the get itself reported no code, and the error names the property.
Variant LayoutManagerBase::readSetting(std::uint32_t id)
{
    ElementBase& element = container();
    Read read = readOf(element, id);
    if (read.code == 0 && read.value.isDefined())
        return read.value;
    String name;
    element.getNameForID(id, name);
    JqCore::Error error;
    error.push(JqCore::Error::Entry{read.code ? read.code : Code::kNotHandled, name, id, std::nullopt});
    throw RuntimeError(error);
}

std::int32_t LayoutManagerBase::readOrientation()
{
    const String text = readSetting(kVeProperty_Orientation).getString();
    if (text.ucmp(String(u"row")) == 0)
        return Orientation::kRow;
    if (text.ucmp(String(u"column")) == 0)
        return Orientation::kColumn;
    if (text.ucmp(String(u"stack")) == 0)
        return Orientation::kStack;
    // Any other text gives kNone without an error. Measuring and linear placement then take the
    // branch they use for a column.
    return Orientation::kNone;
}

std::int32_t LayoutManagerBase::readLayoutDirection()
{
    return readSetting(kLayoutDirection).getInteger();
}

std::int32_t LayoutManagerBase::readSpacing()
{
    return readSetting(kVeProperty_Spacing).getInteger();
}

EdgeValues LayoutManagerBase::readMargins()
{
    const Variant value = readSetting(kVeProperty_Margins);
    const auto* margins = valueObject<Margins>(value);
    if (!margins)
        throw RuntimeError(Code::kMissingObject);
    return margins->toDoubles();
}

// Runs a pass and turns its exceptions into a return code, so that none reaches the script caller.
// A RuntimeError is pushed to the caller's error, followed by a general entry naming the
// container, or the manager if the container is gone. Any other exception answers kMissingObject
// and leaves the error as it was. `what` is a format and needs exactly one %ls.
template <class Pass>
int LayoutManagerBase::guarded(const char* what, JqCore::Error* error, Pass&& pass)
{
    try {
        pass();
        return 0;
    } catch (const RuntimeError& failure) {
        if (error) {
            error->push(failure);
            const String className = container_ ? container_->getClassName() : getClassName();
            error->push(Code::kGeneral, String::print(what, className));
        }
        return failure.code();
    } catch (...) {
        return Code::kMissingObject;
    }
}

// The frame shared by both layouts. Mode 0 respects a size already set and skips a container whose
// bounds are set. Mode 1 ignores the container's own size and works from the content. Mode 2 fits
// the children into the size the container was given. A skipped pass answers 0 like a finished
// one, and `done` tells the two apart.
template <class Body>
int LayoutManagerBase::layoutPass(std::int32_t mode, JqCore::Error* error, Body&& body)
{
    mode_ = mode;
    bool done = false;
    const int code = guarded("%ls layout failed", error, [&] {
        if (mode == 0 && container().isPropertySet(kVeProperty_Bounds))
            return;
        refreshChildren();
        orientation_ = readOrientation();
        body();
        done = true;
    });
    // Stands outside the guarded part so that the list is dropped after a failure too and the
    // manager keeps no children between passes.
    children_.clear();
    // A window has no parent to turn its preferred size into a size, so a finished mode 1 pass
    // does it here. The container is tested again because it may have been deleted while the body
    // ran. The Dimension is copied, so that size and preferredSize do not share one object.
    if (code == 0 && done && mode == 1 && container_ && container_->getClassName() == kWindowClass) {
        Variant preferred;
        container_->get(kVeProperty_PreferredSize, preferred);
        if (const auto* size = valueObject<Dimension>(preferred))
            container_->put(kVeProperty_Size, liveValue(RefPtr<LiveObject>(RefPtr<Dimension>::make(*size))));
    }
    return code;
}

// Both axes work on the same records: x groups fill in the horizontal fields, y groups the
// vertical ones. The natural arrangement has to come first, because its extents are what the
// content size is computed from, and only then can the groups be placed in that size. Overhang is
// dealt with by the groups here, so the margins and spacing of the container are not changed.
int LayoutManagerBase::layout(std::int32_t mode, bool strict, JqCore::Error* error)
{
    strict_ = strict;
    return layoutPass(mode, error, [&] {
        layoutDirection_ = readLayoutDirection();
        const std::int32_t spacing = readSpacing();
        const EdgeValues margins = readMargins();

        // The groups keep pointers to these records, so the vector must not grow or be moved from
        // once buildGroups has run.
        std::vector<ChildLayoutRecord> records;
        AlignmentGroups x;
        AlignmentGroups y;
        Pixels width = 0;
        Pixels height = 0;
        if (!children_.empty()) {
            Pixels totalWidth = 0;
            Pixels totalHeight = 0;
            collectChildren(records, margins, spacing, totalWidth, totalHeight);
            x = buildGroups(records, true, margins, spacing);
            y = buildGroups(records, false, margins, spacing);
            layoutGroupsNatural(x);
            layoutGroupsNatural(y);
            computeContentSize(x, y, margins, spacing, width, height);
            placeGroups(x, toWholePixels(margins[0]), toWholePixels(margins[2]), width);
            placeGroups(y, toWholePixels(margins[1]), toWholePixels(margins[3]), height);
            applyToChildren(records);
        }
        storePreferredSize(width, height, margins);
        storeMarginOverlap(x, y);
    });
}

// Fits the children to the size the container has now. The mode 3 is set for this pass alone and
// makes collectChildren measure from the children's present locations instead of laying out nested
// containers.
int LayoutManagerBase::resize(bool strict, JqCore::Error* error)
{
    mode_ = 3;
    strict_ = strict;
    const int code = guarded("%ls resize failed", error, [&] {
        refreshChildren();
        orientation_ = readOrientation();
        layoutDirection_ = readLayoutDirection();
        std::int32_t spacing = readSpacing();
        EdgeValues margins = readMargins();
        widenForOverhang(margins, spacing);

        Pixels contentWidth = 0;
        Pixels contentHeight = 0;
        fitContentSize(0, 0, margins, contentWidth, contentHeight);
        // A container without a size, or one whose margins use it up on either axis, leaves its
        // children where they are.
        if (contentWidth == 0 || contentHeight == 0)
            return;
        std::vector<ChildLayoutRecord> records;
        Pixels needWidth = 0;
        Pixels needHeight = 0;
        collectChildren(records, margins, spacing, needWidth, needHeight);
        // The children already reach exactly to the content's edges on both axes, so nothing has
        // to move. This also ends the pass when the size was set to what it was before.
        if (needWidth == contentWidth && needHeight == contentHeight)
            return;

        AlignmentGroups x = buildGroups(records, true, margins, spacing);
        AlignmentGroups y = buildGroups(records, false, margins, spacing);
        layoutGroupsNatural(x);
        layoutGroupsNatural(y);
        const Pixels left = toWholePixels(margins[0]);
        const Pixels top = toWholePixels(margins[1]);
        const Pixels right = toWholePixels(margins[2]);
        const Pixels bottom = toWholePixels(margins[3]);
        const Pixels usedWidth = placeGroups(x, left, right, contentWidth);
        const Pixels usedHeight = placeGroups(y, top, bottom, contentHeight);
        // The children cannot shrink enough, so the container grows to hold them. With a content
        // width of 100 and 120 used, the size is stored for 120 and the x groups are placed again
        // in 120. They return to their natural arrangement first, because the first placement
        // already moved them. An axis that did fit keeps its first placement.
        if (usedWidth > contentWidth || usedHeight > contentHeight) {
            const Pixels width = std::max(usedWidth, contentWidth);
            const Pixels height = std::max(usedHeight, contentHeight);
            storeSize(width, height, margins);
            if (width != contentWidth) {
                layoutGroupsNatural(x);
                placeGroups(x, left, right, width);
            }
            if (height != contentHeight) {
                layoutGroupsNatural(y);
                placeGroups(y, top, bottom, height);
            }
        }
        applyToChildren(records);
    });
    children_.clear();
    return code;
}

// Measures every child into a record and sums up what they need together. Outside mode 3 the sums
// follow the orientation: a row adds widths and takes the largest height, a column does the
// reverse, and a stack takes the largest of both.
void LayoutManagerBase::collectChildren(std::vector<ChildLayoutRecord>& records, const EdgeValues& margins,
                                        std::int32_t spacing, Pixels& outWidth, Pixels& outHeight)
{
    outWidth = 0;
    outHeight = 0;
    if (children_.empty())
        return;
    std::int32_t defaultHorizontal = 0;
    std::int32_t defaultVertical = 0;
    parseAlignment(readSetting(kVeProperty_AlignChildren), defaultHorizontal, defaultVertical);

    records.reserve(children_.size());
    for (const auto& held : children_) {
        ElementBase& child = *held;
        const bool childIsContainer = isContainer(child);
        ChildLayoutRecord& record = records.emplace_back();
        record.horizontal = defaultHorizontal;
        record.vertical = defaultVertical;

        Variant alignment;
        child.get(kVeProperty_Alignment, alignment);
        // The child's own alignment replaces both container defaults, not just one. In a stack, a
        // child aligned to the right is centered vertically even if alignChildren asks for the
        // top.
        if (alignment.isDefined())
            parseAlignment(alignment, record.horizontal, record.vertical);

        // Indent counts only at the edge where a child starts across the orientation: left in a
        // column, top in a row. Elsewhere the record keeps 0 and the property is not read.
        if ((orientation_ == Orientation::kColumn && record.horizontal == Alignment::kLeft)
            || (orientation_ == Orientation::kRow && record.vertical == Alignment::kTop)) {
            Variant indent;
            child.get(kVeProperty_Indent, indent);
            if (indent.isDefined())
                record.indent = indent.getInteger();
        }

        if (mode_ == 3) {
            const Read location = readOf(child, kVeProperty_Location);
            const auto* point = location.code == 0 ? valueObject<Point>(location.value) : nullptr;
            if (!point)
                throwMissingValue(child, "location", location);
            record.x = point->x();
            record.y = point->y();
        }

        const Read minimum = readOf(child, kVeProperty_MinimumSize);
        const Dimension& minimumSize = requireDimension(child, minimum, "minimumSize");
        record.minimumWidth = minimumSize.width();
        record.minimumHeight = minimumSize.height();
        const Read maximum = readOf(child, kVeProperty_MaximumSize);
        const Dimension& maximumSize = requireDimension(child, maximum, "maximumSize");
        record.maximumWidth = maximumSize.width();
        record.maximumHeight = maximumSize.height();

        Read size;
        bool taken = false;
        // A nested container has to be laid out before it is measured, because that pass stores
        // the preferredSize read next. In mode 0 a size set on the child still goes first, so the
        // read is left to the branch below.
        if (mode_ != 3 && childIsContainer) {
            JqCore::Error error;
            throwIfFailed(invokeLayout(child, mode_, strict_, &error), error);
            if (mode_ != 0) {
                size = readOf(child, kVeProperty_PreferredSize);
                taken = true;
            }
        }
        if (!taken) {
            size = readOf(child, kVeProperty_Size);
            // A child that was never given a size is measured by its preferredSize. A resize has
            // no such fallback: there an undefined size ends the pass with an error.
            if (size.code == 0 && size.value.isUndefined() && mode_ != 3)
                size = readOf(child, kVeProperty_PreferredSize);
        }
        const Dimension& dimension = requireDimension(child, size, "preferredSize");
        Pixels width = setOuterWidth(record, dimension.width());
        Pixels height = setOuterHeight(record, dimension.height());

        // An empty container still needs some room for its own frame. If adjustSize answers 40 for
        // no content, the arranged width becomes 20, within the child's limits. Only the inner
        // size changes; the outer size that the child will be given stays as it is.
        if ((width == 0 || height == 0) && childIsContainer) {
            std::uint32_t adjustedWidth = 0;
            std::uint32_t adjustedHeight = 0;
            child.adjustSize(0, 0, adjustedWidth, adjustedHeight);
            if (adjustedWidth / 2 > std::uint32_t(width))
                clampWidth(record, Pixels(adjustedWidth / 2));
            if (adjustedHeight / 2 > std::uint32_t(height))
                clampHeight(record, Pixels(adjustedHeight / 2));
            width = record.width;
            height = record.height;
        }

        record.overhang = overhangOf(child);

        if (childIsContainer) {
            Variant overlap;
            // The overlap that the group's own layout stored replaces the overhang of its widget.
            // With an outer width of 200 and overlaps of 5 left and right, the parent arranges
            // 190, limits permitting, while the group is still given 200. applyToChildren later
            // shifts the group by the same left and top values.
            if (child.get(kMarginOverlap, overlap) == 0 && overlap.getKind() == Variant::Kind::kRect) {
                const JqCore::Rect rect = overlap.getRect();
                record.marginOverlap = {rect.left, rect.top, rect.right, rect.bottom};
                record.overhang = record.marginOverlap;
                clampWidth(record, width - toWholePixels(rect.left + rect.right));
                clampHeight(record, height - toWholePixels(rect.top + rect.bottom));
                width = record.width;
                height = record.height;
            }
        }

        if (mode_ == 3) {
            // In a resize the need is how far the children reach now. A child at 10 with width 180
            // and a left margin of 10 needs 180 + 10 - 10 = 180 pixels of content.
            outWidth = std::max(outWidth, width + record.x - toWholePixels(margins[0]));
            outHeight = std::max(outHeight, height - toWholePixels(margins[1]) + record.y);
        } else if (orientation_ == Orientation::kRow) {
            outHeight = std::max(outHeight, height);
            outWidth += width;
        } else if (orientation_ == Orientation::kStack) {
            outWidth = std::max(outWidth, width);
            outHeight = std::max(outHeight, height);
        } else {
            outWidth = std::max(outWidth, width);
            outHeight += height;
        }
    }
    if (mode_ != 3) {
        // Gaps lie only between children: three of them with a spacing of 10 add 20. The empty
        // list returned earlier, so the unsigned subtraction cannot wrap. A resize needs no gaps,
        // since the locations already contain them.
        const Pixels gaps = Pixels(children_.size() - 1) * spacing;
        if (orientation_ == Orientation::kRow)
            outWidth += gaps;
        else if (orientation_ == Orientation::kColumn)
            outHeight += gaps;
    }
}

void LayoutManagerBase::computeContentSize(const AlignmentGroups& x, const AlignmentGroups& y,
                                           const EdgeValues& margins, std::int32_t spacing, Pixels& width,
                                           Pixels& height)
{
    fitContentSize(contentExtent(x, spacing), contentExtent(y, spacing), margins, width, height);
}

// Chooses between the content's need and the container's size, less margins and frame. With 200
// pixels of content and 20 for margins and frame, a set size of 150 gives 130, because a set size
// replaces the need. A preferredSize of 150, consulted only in mode 0, still gives 200, because
// there the larger one wins. If no value is found, as always in mode 1, the need is the answer.
void LayoutManagerBase::fitContentSize(Pixels width, Pixels height, const EdgeValues& margins, Pixels& outWidth,
                                       Pixels& outHeight)
{
    ElementBase& element = container();
    Variant value;
    outWidth = width;
    outHeight = height;
    if (mode_ == 0 || mode_ == 2 || mode_ == 3) {
        element.get(kVeProperty_Size, value);
        if (value.isUndefined()) {
            if (mode_ == 0)
                element.get(kVeProperty_PreferredSize, value);
        } else {
            outWidth = 0;
            outHeight = 0;
        }
    }
    if (value.isUndefined())
        return;
    std::uint32_t marginWidth = 0;
    std::uint32_t marginHeight = 0;
    element.adjustSize(std::uint32_t(toWholePixels(margins[2] + margins[0])),
                       std::uint32_t(toWholePixels(margins[3] + margins[1])), marginWidth, marginHeight);
    const auto* size = valueObject<Dimension>(value);
    if (!size)
        throw RuntimeError(Code::kMissingObject);
    outWidth = std::max(outWidth, Pixels(size->width()) - Pixels(marginWidth));
    outHeight = std::max(outHeight, Pixels(size->height()) - Pixels(marginHeight));
}

AlignmentGroups LayoutManagerBase::buildGroups(std::vector<ChildLayoutRecord>& records, bool horizontal,
                                               const EdgeValues& margins, std::int32_t spacing)
{
    return Velt::buildGroups(records, horizontal, margins, spacing, {orientation_, layoutDirection_, strict_});
}

void LayoutManagerBase::layoutGroupsNatural(AlignmentGroups& groups)
{
    // The qualified name matters here and in the two neighbouring methods. An unqualified call
    // would find this member instead of the free function, and so call itself without end.
    Velt::layoutGroupsNatural(groups);
}

Pixels LayoutManagerBase::placeGroups(AlignmentGroups& groups, Pixels leadMargin, Pixels trailMargin, Pixels extent)
{
    return Velt::placeGroups(groups, leadMargin, trailMargin, extent);
}

// Writes the changed records to the elements and clears their flags. The first refused property
// throws and ends the pass, which leaves the children before it in their new places.
void LayoutManagerBase::applyToChildren(std::vector<ChildLayoutRecord>& records)
{
    for (std::size_t i = 0; i < records.size() && i < children_.size(); ++i) {
        ElementBase& child = *children_[i];
        ChildLayoutRecord& record = records[i];
        if (record.locationChanged) {
            // Undoes the shift made when the child was measured: a group arranged at 10 with a
            // left overlap of 5 is put at 5, so that its visible content starts at 10.
            auto point = RefPtr<Point>::make(toPixel32(record.x - toWholePixels(record.marginOverlap[0])),
                                             toPixel32(record.y - toWholePixels(record.marginOverlap[1])));
            putOrThrow(child, kVeProperty_Location, liveValue(RefPtr<LiveObject>(point)));
            record.locationChanged = false;
        }
        if (record.sizeChanged) {
            auto size = RefPtr<Dimension>::make(toPixel32(record.outerWidth), toPixel32(record.outerHeight));
            putOrThrow(child, kVeProperty_Size, liveValue(RefPtr<LiveObject>(size)));
            record.sizeChanged = false;
            if (isContainer(child)) {
                JqCore::Error error;
                // The child's own children must follow its new size, which has to be stored before
                // this since the nested pass reads it. In a layout only a filling child needs
                // that; the others were already laid out while being measured. Mode 2 makes the
                // nested pass keep the size just given.
                if (mode_ == 3) {
                    throwIfFailed(invokeResize(child, strict_, &error), error);
                } else if (record.horizontal == Alignment::kFill || record.vertical == Alignment::kFill) {
                    throwIfFailed(invokeLayout(child, 2, strict_, &error), error);
                }
            }
        }
    }
}

namespace {

/// The container's outer size for a content size: adjusted, then held between its minimum and maximum size.
RefPtr<Dimension> outerSize(ElementBase& element, Pixels width, Pixels height, const EdgeValues& margins)
{
    std::uint32_t outWidth = 0;
    std::uint32_t outHeight = 0;
    element.adjustSize(toSize32(toWholePixels(double(width) + margins[0] + margins[2])),
                       toSize32(toWholePixels(double(height) + margins[1] + margins[3])), outWidth, outHeight);
    auto size = RefPtr<Dimension>::make(toPixel32(outWidth), toPixel32(outHeight));
    Variant limit;
    element.get(kVeProperty_MinimumSize, limit);
    // The minimum is applied before the maximum, so the maximum wins if the two conflict: 300 and
    // 200 give 200.
    size->raiseTo(limit);
    // Erased so that a read of maximumSize that delivers nothing cannot leave the minimum behind
    // as the upper limit.
    limit.erase();
    element.get(kVeProperty_MaximumSize, limit);
    size->lowerTo(limit);
    return size;
}

} // namespace

void LayoutManagerBase::storePreferredSize(Pixels width, Pixels height, const EdgeValues& margins)
{
    ElementBase& element = container();
    // Without children there is no content to derive a size from, so a preferredSize set by a
    // script stays.
    if (!element.hasChildren())
        return;
    const auto size = outerSize(element, width, height, margins);
    putOrThrow(element, kVeProperty_PreferredSize, liveValue(RefPtr<LiveObject>(size)));
}

void LayoutManagerBase::storeSize(Pixels width, Pixels height, const EdgeValues& margins)
{
    ElementBase& element = container();
    const auto size = outerSize(element, width, height, margins);
    element.put(kVeProperty_Size, liveValue(RefPtr<LiveObject>(size)));
}

// Tells the parent's layout how far a group's content may reach past the group's margins;
// collectChildren of the parent reads it back. Only the outermost alignment groups matter, the
// first for left and top, the last for right and bottom. Other kinds of containers store nothing.
void LayoutManagerBase::storeMarginOverlap(const AlignmentGroups& x, const AlignmentGroups& y)
{
    ElementBase& element = container();
    if (element.getClassName() != kGroupClass || !element.hasChildren())
        return;
    const double left = x.empty() ? 0 : x.front().extraLead;
    const double right = x.empty() ? 0 : x.back().extraTrail;
    const double top = y.empty() ? 0 : y.front().extraLead;
    const double bottom = y.empty() ? 0 : y.back().extraTrail;
    JqCore::Error error;
    if (left > 0 || top > 0 || right > 0 || bottom > 0) {
        // The layout's own: a script that lists the group's properties does not see it.
        throwIfFailed(element.put(kMarginOverlap, Variant(JqCore::Rect{left, top, right, bottom}), &error,
                                  JqCore::kFlagApplication | JqCore::kFlagNameless),
                      error);
        return;
    }
    // Once nothing overhangs any more the parent must stop shifting the group, so an overlap stored by an earlier
    // pass goes.
    Variant earlier;
    if (element.get(kMarginOverlap, earlier) == 0 && earlier.isDefined())
        throwIfFailed(element.put(kMarginOverlap, Variant(), &error), error);
}

// Turns a name or a pair of names into an alignment for each axis, and sets both outputs on every
// path that returns. The pair is horizontal first, vertical second. Only horizontal names pass
// through directionHook there, as reading direction has no bearing on the vertical axis. In strict
// mode a name that does not suit its axis throws; in a pair it otherwise becomes centered.
void LayoutManagerBase::parseAlignment(const Variant& value, std::int32_t& horizontal, std::int32_t& vertical)
{
    const AlignmentOrder& across = horizontalOrder();
    if (const auto pair = toArray(value)) {
        const String first = pair->getLength() > 0 ? (*pair)[0].getString() : String();
        const String second = pair->getLength() > 1 ? (*pair)[1].getString() : String();
        horizontal = directionHook(alignmentFromName(first));
        if (!across.allowed(horizontal, 0, true)) {
            if (strict_)
                throw RuntimeError(ErrorCode::kInvalidAlignment, first);
            horizontal = Alignment::kCenter;
        }
        vertical = alignmentFromName(second);
        if (!AlignmentOrder::vertical().allowed(vertical, 0, true)) {
            if (strict_)
                throw RuntimeError(ErrorCode::kInvalidAlignment, second);
            vertical = Alignment::kCenter;
        }
        return;
    }

    const String name = value.getString();
    const bool row = orientation_ == Orientation::kRow;
    const bool column = orientation_ == Orientation::kColumn;
    const AlignmentOrder& order = row ? AlignmentOrder::vertical() : column ? across : AlignmentOrder::stack();
    std::int32_t alignment = directionHook(alignmentFromName(name));
    if (!order.allowed(alignment, 0, true)) {
        if (strict_)
            throw RuntimeError(ErrorCode::kInvalidAlignment, value);
        if (row || column)
            alignment = Alignment::kCenter;
    }
    // A single name speaks for the axis across the orientation, and the other axis starts at its
    // beginning. In a stack the name picks its own axis: top gives center and top, right gives
    // right and center. A name that fits both axes, such as fill, is used for both.
    if (row) {
        horizontal = Alignment::kLeft;
        vertical = alignment;
    } else if (column) {
        horizontal = alignment;
        vertical = Alignment::kTop;
    } else if (alignment == Alignment::kTop || alignment == Alignment::kBottom) {
        horizontal = Alignment::kCenter;
        vertical = alignment;
    } else if (alignment == Alignment::kLeft || alignment == Alignment::kRight) {
        horizontal = alignment;
        vertical = Alignment::kCenter;
    } else {
        horizontal = alignment;
        vertical = alignment;
    }
}

// An unknown name is an error only in strict mode; otherwise the child is centered, so kNone never
// leaves this method.
std::int32_t LayoutManagerBase::alignmentFromName(const String& name)
{
    const std::int32_t value = alignmentFromPropertyName(name);
    if (value != Alignment::kNone)
        return value;
    if (strict_)
        throw RuntimeError(ErrorCode::kUnknownAlignment, name);
    return Alignment::kCenter;
}

// Resolves the two relative alignments to absolute ones: before is left in a left to right layout
// and right in the mirrored one, and after is the opposite. Later steps compare with left and
// right, so this has to happen while parsing.
std::int32_t LayoutManagerBase::directionHook(std::int32_t value) const
{
    if (value == Alignment::kBefore)
        return isLeftToRight() ? Alignment::kLeft : Alignment::kRight;
    if (value == Alignment::kAfter)
        return isLeftToRight() ? Alignment::kRight : Alignment::kLeft;
    return value;
}

const AlignmentOrder& LayoutManagerBase::horizontalOrder() const
{
    return AlignmentOrder::horizontal(isLeftToRight());
}

// --- the linear layout ---

int LayoutManagerBase::layoutLinear(std::int32_t mode, JqCore::Error* error)
{
    return layoutPass(mode, error, [&] {
        std::int32_t spacing = readSpacing();
        EdgeValues margins = readMargins();
        // Must come before measuring and placing, since both use the widened values. It needs the
        // child list and the orientation that layoutPass has just read.
        widenForOverhang(margins, spacing);
        std::vector<ChildLayoutRecord> records;
        Pixels width = 0;
        Pixels height = 0;
        collectChildren(records, margins, spacing, width, height);
        Pixels contentWidth = 0;
        Pixels contentHeight = 0;
        fitContentSize(width, height, margins, contentWidth, contentHeight);
        placeLinear(records, margins, spacing, contentWidth, contentHeight);
        applyToChildren(records);
        storePreferredSize(contentWidth, contentHeight, margins);
    });
}

// Makes room for drawing beyond the frames by enlarging the container's own margins and spacing.
// The new values are stored in its properties, where scripts and later passes see them. Margins
// only ever grow to the largest overhang, so a repeated pass with the same children does not add
// it twice.
void LayoutManagerBase::widenForOverhang(EdgeValues& margins, std::int32_t& spacing)
{
    const EdgeValues before = margins;
    const std::int32_t spacingBefore = spacing;
    collectOverhang(margins, spacing);
    ElementBase& element = container();
    if (margins != before) {
        auto widened = RefPtr<Margins>::make(toWholePixels(margins[0]), toWholePixels(margins[1]),
                                             toWholePixels(margins[2]), toWholePixels(margins[3]));
        element.put(kVeProperty_Margins, liveValue(RefPtr<LiveObject>(widened)));
    }
    if (spacing != spacingBefore)
        element.put(kVeProperty_Spacing, Variant(spacing));
}

// Edges across the orientation must make room for every child, but those along it only for the
// outermost ones. In a row each child counts for top and bottom, the first alone for left and the
// last alone for right. In a stack all children touch all four edges.
void LayoutManagerBase::collectOverhang(EdgeValues& margins, std::int32_t& spacing)
{
    const std::size_t count = children_.size();
    EdgeValues previous{};
    for (std::size_t i = 0; i < count; ++i) {
        const EdgeValues o = overhangOf(*children_[i]);
        const bool first = i == 0;
        const bool last = i + 1 == count;
        if (orientation_ == Orientation::kRow) {
            margins[1] = std::max(margins[1], o[1]);
            margins[3] = std::max(margins[3], o[3]);
            if (first)
                margins[0] = std::max(margins[0], o[0]);
            if (last)
                margins[2] = std::max(margins[2], o[2]);
            if (!first && !last && o[0] + previous[2] > double(spacing))
                spacing = toWholePixels(o[0] + previous[2]);
        } else if (orientation_ == Orientation::kStack) {
            for (std::size_t edge = 0; edge < 4; ++edge)
                margins[edge] = std::max(margins[edge], o[edge]);
        } else {
            margins[0] = std::max(margins[0], o[0]);
            margins[2] = std::max(margins[2], o[2]);
            if (first)
                margins[1] = std::max(margins[1], o[1]);
            if (last)
                margins[3] = std::max(margins[3], o[3]);
            if (!first && !last && o[1] + previous[3] > double(spacing))
                spacing = toWholePixels(o[1] + previous[3]);
        }
        previous = o;
    }
}

// Places the children in two steps: first one after another from 0, then aligned across the
// orientation and moved by the margins. In a row with spacing 10 and widths 50 and 30, x is 0 and
// 60 before the margins are added.
void LayoutManagerBase::placeLinear(std::vector<ChildLayoutRecord>& records, const EdgeValues& margins,
                                    std::int32_t spacing, Pixels width, Pixels height)
{
    Pixels x = 0;
    Pixels y = 0;
    for (auto& record : records) {
        record.x = x;
        record.y = y;
        if (orientation_ == Orientation::kRow)
            x += record.outerWidth + spacing;
        else if (orientation_ != Orientation::kStack)
            y += record.outerHeight + spacing;
    }
    // Alignment acts only on an axis where children do not follow one another; in a stack that is
    // both. Along a row, a horizontal alignment is ignored.
    const bool acrossX = orientation_ != Orientation::kRow;
    const bool acrossY = orientation_ != Orientation::kColumn && orientation_ != Orientation::kNone;
    for (auto& record : records) {
        const Pixels outerHeight = record.outerHeight;
        if (acrossX) {
            // In a width of 200 a child 80 wide goes to 60 when centered and to 120 when aligned
            // right. A filling child stays at 0 and may end up narrower than asked, because
            // setOuterWidth keeps its limits. A left aligned child needs no step.
            if (record.horizontal == Alignment::kCenter)
                record.x = (width - record.outerWidth) / 2;
            else if (record.horizontal == Alignment::kRight)
                record.x = width - record.outerWidth;
            else if (record.horizontal == Alignment::kFill)
                setOuterWidth(record, width);
        }
        if (acrossY) {
            if (record.vertical == Alignment::kCenter)
                record.y = (height - outerHeight) / 2;
            else if (record.vertical == Alignment::kBottom)
                record.y = height - record.outerHeight;
            else if (record.vertical == Alignment::kFill)
                setOuterHeight(record, height);
        }
        // Added last, because the alignment above computes positions inside the content area.
        // Every child is marked as changed, so applyToChildren writes all of them.
        record.x += toWholePixels(margins[0]);
        record.y += toWholePixels(margins[1]);
        record.locationChanged = true;
        record.sizeChanged = true;
    }
}

// --- the automatic manager and its script methods ---

AutoLayoutManager::AutoLayoutManager(ElementBase* container)
    : LayoutManagerBase(String(u"AutoLayoutManager"), container)
{
    // The first manager creates the methods' component, which has to exist before it can be added
    // below.
    if (autoManagers++ == 0)
        sharedMethods = RefPtr<LayoutManagerProperties>::make();
    addComponent(sharedMethods.get());
}

AutoLayoutManager::~AutoLayoutManager()
{
    // Removed while the component still exists; the last manager to go then releases it.
    removeComponent(sharedMethods.get());
    if (--autoManagers == 0)
        sharedMethods.reset();
}

LayoutManagerProperties::LayoutManagerProperties()
    : RegistryComponent(layoutMethodsRegistry)
{
}

LayoutManagerProperties::~LayoutManagerProperties() = default;

// Entry point for the script methods. The component is shared, so the manager to work on comes
// from the object called; any other object or id answers kNoSuchMethod. Missing and undefined
// arguments count alike and mean mode 0 and not strict.
int LayoutManagerProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                                  JqCore::Error* error)
{
    result.erase();
    auto* manager = dynamic_cast<LayoutManagerBase*>(&object);
    if (!manager || (id != kVeProperty_Layout && id != kVeProperty_Resize))
        return object.setError(Code::kNoSuchMethod, id, error);
    const auto given = [&](std::size_t index) { return index < args.getLength() && args[index].isDefined(); };
    if (id == kVeProperty_Resize)
        return manager->resize(given(0) && args[0].getBool(), error);

    std::int32_t mode = given(0) ? args[0].getInteger() : 0;
    // Scripts reach modes 0 to 2 only. 3 stands for a running resize and would make a layout
    // measure from old locations, so it falls back to 0 like any other value out of range.
    if (mode < 0 || mode > 2)
        mode = 0;
    const bool strict = given(1) && args[1].getBool();
    // Looked up on each call, so a change of the flags takes effect with the next layout. A resize
    // does not consult them.
    if (usesLinearLayout(manager->getContainer()))
        return manager->layoutLinear(mode, error);
    return manager->layout(mode, strict, error);
}

} // namespace Velt
