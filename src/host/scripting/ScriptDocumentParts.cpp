/*
 * Answers scripts that read, write or call the parts of a document: page items, spreads, pages,
 * stories and view preferences. An object keeps its document and, for parts stored in the
 * database, a UID; interfaces are looked up afresh on each access, so a closed document or a
 * vanished item shows up as an error. For parts with a UID, a read passes the class's member
 * table, then a check that the part still exists, then a switch on the id. Bounds and positions
 * are converted here between points and ruler units, measured from the spread's first page.
 * Changes to items and text run as commands, whose failure is turned into a script error.
 */
#include "host/scripting/ScriptDocumentParts.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/FrameCommands.h"
#include "host/scripting/ScriptCollection.h"
#include "host/scripting/ScriptDocument.h"
#include "host/scripting/ScriptMembers.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IRulerUnits.h"
#include "hostlib/document/ISpreadContents.h"
#include "platform/jq/Array.h"
#include "platform/jq/LivePropertyManager.h"

#include <cmath>

namespace {

using JqCore::FourCC;
using JqCore::RefPtr;
using JqCore::Variant;
namespace JqError = JqCore::ErrorCode;

// These ids tie together the places where a member appears: its table row, its case in get, and
// the test in put or call. Several classes share some of them; items, spreads, pages and stories
// each answer kParent in their own way.
constexpr std::uint32_t kID = FourCC("ID  ");
constexpr std::uint32_t kName = FourCC("name");
constexpr std::uint32_t kParent = FourCC("prnt");
constexpr std::uint32_t kGeometricBounds = FourCC("gbnd");
constexpr std::uint32_t kBounds = FourCC("bnds");
constexpr std::uint32_t kContentKind = FourCC("cknd");
constexpr std::uint32_t kParentStory = FourCC("pstr");
constexpr std::uint32_t kPageItems = FourCC("pgis");
constexpr std::uint32_t kPages = FourCC("pags");
constexpr std::uint32_t kIndex = FourCC("indx");
constexpr std::uint32_t kMove = FourCC("move");
constexpr std::uint32_t kRemove = FourCC("delt");
constexpr std::uint32_t kContents = FourCC("cnts");
constexpr std::uint32_t kLength = FourCC("slen");
constexpr std::uint32_t kTextContainers = FourCC("txcs");
constexpr std::uint32_t kHorizontalUnits = FourCC("hunt");
constexpr std::uint32_t kVerticalUnits = FourCC("vunt");

using script_members::kMethod;
using script_members::kReadOnly;
using script_members::kReadWrite;

// A new readable member needs both a row here and a case in ScriptPageItem::get. Without the row,
// get hands the id to LiveObject before looking at the switch; without the case, the default
// branch hands it on. The null row ends the table, so new rows go above it.
const JqCore::LivePropertyInfo kItemTable[] = {
    {"id", kID, kReadOnly, "number"},
    {"parent", kParent, kReadOnly, "any"},
    {"geometricBounds", kGeometricBounds, kReadWrite, "Array"},
    {"contentKind", kContentKind, kReadOnly, "number"},
    {"parentStory", kParentStory, kReadOnly, "Story"},
    {"pageItems", kPageItems, kReadOnly, "PageItems"},
    {"move", kMove, kMethod, "undefined,to:Array,by:Array"},
    {"remove", kRemove, kMethod, "undefined"},
    {nullptr, 0, 0, nullptr},
};
// One manager serves all objects of the class: constructors pass its address to
// setPropertyManager, so it has to outlive them, and get uses it to recognise the class's own ids.
const JqCore::LivePropertyManager kItemMembers{kItemTable};

const JqCore::LivePropertyInfo kSpreadTable[] = {
    {"id", kID, kReadOnly, "number"},
    {"index", kIndex, kReadOnly, "number"},
    {"parent", kParent, kReadOnly, "Document"},
    {"pages", kPages, kReadOnly, "Pages"},
    {"pageItems", kPageItems, kReadOnly, "PageItems"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kSpreadMembers{kSpreadTable};

// There is no id member here, because a page has no UID of its own; the one it carries is its
// spread's.
const JqCore::LivePropertyInfo kPageTable[] = {
    {"name", kName, kReadOnly, "string"},
    {"index", kIndex, kReadOnly, "number"},
    {"parent", kParent, kReadOnly, "Spread"},
    {"bounds", kBounds, kReadOnly, "Array"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kPageMembers{kPageTable};

const JqCore::LivePropertyInfo kStoryTable[] = {
    {"id", kID, kReadOnly, "number"},
    {"parent", kParent, kReadOnly, "Document"},
    {"contents", kContents, kReadWrite, "string"},
    {"length", kLength, kReadOnly, "number"},
    {"textContainers", kTextContainers, kReadOnly, "Array"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kStoryMembers{kStoryTable};

const JqCore::LivePropertyInfo kViewTable[] = {
    {"horizontalMeasurementUnits", kHorizontalUnits, kReadWrite, "number"},
    {"verticalMeasurementUnits", kVerticalUnits, kReadWrite, "number"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kViewMembers{kViewTable};

// Tests the result of unit conversion and addition, since finite inputs can still overflow: 1e308
// units at 12 points each come out as infinity.
[[nodiscard]] bool Finite(const ZqRect& box)
{
    return std::isfinite(box.left) && std::isfinite(box.top) && std::isfinite(box.right) && std::isfinite(box.bottom);
}

/// Four finite numbers from a script's list, or none.
std::optional<std::array<double, 4>> FourNumbers(const Variant& value)
{
    // A value that isn't a list, a list of another length, and a list with a non-number, NaN or
    // infinity in it all give the same empty result, which callers report as a bad argument.
    JqCore::Array elements;
    if (!value.getElements(elements) || elements.getLength() != 4)
        return std::nullopt;
    std::array<double, 4> numbers{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!elements[i].isNumber() || !std::isfinite(elements[i].getNumber()))
            return std::nullopt;
        numbers[i] = elements[i].getNumber();
    }
    return numbers;
}

/// Two finite numbers from a script's list, or none.
std::optional<ZqPoint> TwoNumbers(const Variant& value)
{
    JqCore::Array elements;
    if (!value.getElements(elements) || elements.getLength() != 2)
        return std::nullopt;
    for (const Variant& element : elements)
        if (!element.isNumber() || !std::isfinite(element.getNumber()))
            return std::nullopt;
    // The first number is x and the second y, the reverse of bounds lists, which start with the
    // top.
    return ZqPoint{elements[0].getNumber(), elements[1].getNumber()};
}

/// What a command that failed in a script leaves: the script hears of it as an error, which it may catch. The
/// failure must not stay the global error, or the end of the script's step would take back all of the script.
int CommandFailed(JqCore::Error* error, const char* what)
{
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    return script_members::Refuse(error, JqCore::String(what));
}

/// The top left corner of the spread's first page, the origin of its rulers.
ZqPoint RulerOrigin(const UIDRef& spread)
{
    // A spread without contents or without pages gives the point (0, 0), so measurements then
    // start at the spread's own origin.
    const InterfacePtr<ISpreadContents> contents(spread);
    if (!contents || contents->GetPageBounds().empty())
        return {};
    return contents->GetPageBounds().front().LeftTop();
}

// Climbs the parent chain from `item` to the spread that holds it, passing through groups and
// layers on the way. A spread's own UID comes straight back; a chain that ends before reaching a
// spread gives kInvalidUID.
UID SpreadOf(IDataBase& dataBase, UID item)
{
    UID at = item;
    while (at != kInvalidUID && dataBase.GetClass(at) != kSpreadBoss) {
        const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(&dataBase, at));
        at = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    }
    return at;
}

/// A rectangle as a script reads it: [top, left, bottom, right] from the ruler's origin, in ruler units.
Variant RulerBounds(const ScriptDocument& document, const ZqRect& box, ZqPoint origin)
{
    // Subtracting the origin comes first, as both it and the box are in points; only the
    // difference is divided by the scale. With 12 points to a horizontal unit, an origin at x = 36
    // and a left edge at x = 72, the script reads (72 - 36) / 12 = 3. The two axes may use
    // different units, so each has its own divisor.
    const ScriptDocument::RulerScale scale = document.Scale();
    return Variant(JqCore::Array{
        Variant((box.top - origin.y) / scale.vertical), Variant((box.left - origin.x) / scale.horizontal),
        Variant((box.bottom - origin.y) / scale.vertical), Variant((box.right - origin.x) / scale.horizontal)});
}

/// Whether `item` lies beneath `holder`, at any depth.
bool IsBeneath(IDataBase& dataBase, UID item, UID holder)
{
    // The UID may come straight from a script's `itemByID`, so it is checked before its hierarchy
    // is asked for. The comparison follows the step to the parent, which means the holder does not
    // count as lying beneath itself.
    for (UID at = item; at != kInvalidUID && dataBase.IsValidUID(at);) {
        const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(&dataBase, at));
        at = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
        if (at == holder)
            return true;
    }
    return false;
}

/// The page items of a spread (through its layers) or of a group. Its `itemByID` finds an item anywhere beneath
/// the holder, as the document's finds one anywhere in the document.
RefPtr<ScriptCollection> ChildItems(ScriptDocument& document, const UIDRef& holder, bool throughLayers)
{
    // The lookup outlives this call, so it captures a counted reference to the document and the
    // holder's plain UID. It asks for the database each time it runs, because the document may
    // have closed since the collection was made; it then finds nothing.
    RefPtr<ScriptDocument> owner(&document);
    auto list = RefPtr<ScriptCollection>::make(u"PageItems", [owner, under = holder.GetUID()](UID id) {
        IDataBase* dataBase = owner->DataBase();
        return dataBase && IsBeneath(*dataBase, id, under) ? RefPtr<JqCore::LiveObject>(owner->ItemFor(id))
                                                           : RefPtr<JqCore::LiveObject>();
    });
    const InterfacePtr<IPageItemHierarchy> hierarchy(holder);
    // The list is filled once, at the time of the read: later additions to the holder don't appear
    // in it, although the lookup above searches the hierarchy as it stands when called. Children
    // for which ItemFor gives null are left out.
    for (int32_t i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) {
        const UID child = hierarchy->GetChildUID(i);
        if (!throughLayers) {
            if (auto item = document.ItemFor(child))
                list->addItem(item.get());
            continue;
        }
        // A spread's direct children are its layers, so its items sit one level further down.
        // Items inside a group are not listed here; they are reached through the group's own
        // `pageItems`.
        const InterfacePtr<IPageItemHierarchy> layer(UIDRef(holder.GetDataBase(), child));
        for (int32_t j = 0; layer && j < layer->GetChildCount(); ++j)
            if (auto item = document.ItemFor(layer->GetChildUID(j)))
                list->addItem(item.get());
    }
    return list;
}

} // namespace

ScriptDocumentPart::ScriptDocumentPart(JqCore::String className, ScriptDocument& document, UID uid)
    : LiveObject(std::move(className))
    , document_(&document)
    , uid_(uid)
{
    addComponent(&script_members::ConstructorMember());
}

ScriptDocumentPart::~ScriptDocumentPart()
{
    // The document's maps hold plain pointers to its parts, so an entry left behind would dangle.
    // The derived part is already destroyed when this runs: virtual calls and dynamic casts on the
    // object passed here reach no further down than ScriptDocumentPart.
    document_->Forget(*this);
}

// Worked out anew on each call and empty once the document has closed or the UID is no longer
// valid. Its database pointer may be dereferenced only after a check that the reference isn't
// empty, which is why the accessors call CheckThere first.
UIDRef ScriptDocumentPart::Ref() const
{
    IDataBase* dataBase = document_->DataBase();
    if (!dataBase || !dataBase->IsValidUID(uid_))
        return {};
    return {dataBase, uid_};
}

// Returns 0 when the part still exists, otherwise the error code that the caller has to return at
// once.
int ScriptDocumentPart::CheckThere(std::uint32_t id, JqCore::Error* error) const
{
    return Ref() ? 0 : setError(JqError::kInvalidObject, id, error);
}

ScriptPageItem::ScriptPageItem(JqCore::String className, ScriptDocument& document, UID uid)
    : ScriptDocumentPart(std::move(className), document, uid)
{
    setPropertyManager(&kItemMembers);
}

int ScriptPageItem::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    // Ids outside the class's table go to the base before the existence check, so they are not
    // refused here when the item is gone.
    if (!kItemMembers.find(id))
        return LiveObject::get(id, out, error);
    if (const int code = CheckThere(id, error))
        return code;
    switch (id) {
    case kID:
        // Goes through an unsigned 32-bit value into a double, which holds each of them exactly;
        // an int would not hold ids above 2147483647.
        out = Variant(double(static_cast<std::uint32_t>(GetUID())));
        return 0;
    case kGeometricBounds:
        return GetBounds(out, error);
    case kParent:
        return GetParent(out);
    case kContentKind: {
        // An item without frame content reads as null instead of raising an error.
        const InterfacePtr<IFrameContent> content(Ref());
        out = content ? Variant(int(content->GetKind())) : Variant::null();
        return 0;
    }
    case kParentStory: {
        auto story = Document().StoryFor(GetUID());
        out = story ? Variant(story.get()) : Variant::null();
        return 0;
    }
    case kPageItems:
        out = Variant(ChildItems(Document(), Ref(), false).get());
        return 0;
    default:
        // Reached when a script reads `move` or `remove` without calling it: both are in the
        // table, but their values come from LiveObject.
        return LiveObject::get(id, out, error);
    }
}

int ScriptPageItem::GetBounds(Variant& out, JqCore::Error* error) const
{
    const UIDRef item = Ref();
    const InterfacePtr<IPageItemGeometry> geometry(item);
    if (!geometry)
        return setError(JqError::kInvalidObject, kGeometricBounds, error);
    // Bounds are given relative to the spread's first page even for an item inside a group, so the
    // climb goes to the spread and not just to the parent.
    const ZqPoint origin = RulerOrigin(UIDRef(item.GetDataBase(), SpreadOf(*item.GetDataBase(), GetUID())));
    out = RulerBounds(Document(), geometry->GetBoundingBox(), origin);
    return 0;
}

// Relies on get having run CheckThere, since the database is dereferenced without a further test.
// An item in a group gets the group as its parent; for any other item the layer between is skipped
// and the spread is given.
int ScriptPageItem::GetParent(Variant& out) const
{
    const UIDRef item = Ref();
    const InterfacePtr<IPageItemHierarchy> hierarchy(item);
    const UID parent = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    IDataBase& dataBase = *item.GetDataBase();
    if (parent != kInvalidUID && dataBase.GetClass(parent) == kGroupBoss) {
        out = Variant(Document().ItemFor(parent).get());
        return 0;
    }
    auto spread = Document().SpreadFor(SpreadOf(dataBase, GetUID()));
    out = spread ? Variant(spread.get()) : Variant::null();
    return 0;
}

int ScriptPageItem::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    // Only the bounds can be written here; any other id, read-only members included, is left to
    // LiveObject::put.
    if (id != kGeometricBounds)
        return LiveObject::put(id, value, error);
    if (const int code = CheckThere(id, error))
        return code;
    return PutBounds(value, error);
}

// The reverse of GetBounds: lengths become points first, then the origin is added. All checks come
// before the command, so a refused value leaves the item as it was.
int ScriptPageItem::PutBounds(const Variant& value, JqCore::Error* error)
{
    const auto sides = FourNumbers(value);
    if (!sides)
        return script_members::Refuse(error, JqError::kBadArgument, "geometricBounds");
    const UIDRef item = Ref();
    const ZqPoint origin = RulerOrigin(UIDRef(item.GetDataBase(), SpreadOf(*item.GetDataBase(), GetUID())));
    const ScriptDocument& document = Document();
    const auto [top, left, bottom, right] = *sides;
    // The script's order is top, left, bottom, right, while ZqRect takes left, top, right, bottom.
    // With 12 points to a unit on both rulers and the origin at (36, 0), the list [1, 2, 5, 6]
    // becomes left 60, top 12, right 108, bottom 60.
    const ZqRect bounds{document.FromRuler(left, true) + origin.x, document.FromRuler(top, false) + origin.y,
                        document.FromRuler(right, true) + origin.x, document.FromRuler(bottom, false) + origin.y};
    // Lengths that are finite in the ruler's units may not be in points.
    if (bounds.IsEmpty() || !Finite(bounds))
        return script_members::Refuse(error, JqError::kOutOfRange, "geometricBounds");
    if (FrameCommands::ResizeItem(item, bounds) != kSuccess)
        return CommandFailed(error, "The page item cannot take these bounds");
    return 0;
}

int ScriptPageItem::call(std::uint32_t id, const JqCore::Array& args, Variant& result, JqCore::Error* error)
{
    if (id != kMove && id != kRemove)
        return LiveObject::call(id, args, result, error);
    if (const int code = CheckThere(id, error))
        return code;
    // Neither method returns a value, so the script gets undefined whatever `result` held before.
    result.erase();
    // The script object survives the removal of its item. Once the database no longer counts the
    // UID as valid, each later access to a table member stops at CheckThere.
    if (id == kRemove)
        return FrameCommands::DeleteItems(UIDList(Ref())) == kSuccess
                   ? 0
                   : CommandFailed(error, "The page item cannot be removed");
    return Move(args, error);
}

// Turns either argument, or both together, into a single offset in points and runs one command
// with it. With both, the offset is added to the target: an item at (10, 10) with `to` at (50, 20)
// and `by` of (5, 0), in points from the origin, moves by (45, 10).
int ScriptPageItem::Move(const JqCore::Array& args, JqCore::Error* error)
{
    // move(to) puts the item's top left corner there; move(undefined, by) moves it by [x, y].
    const Variant to = args.getLength() > 0 ? args[0] : Variant();
    const Variant by = args.getLength() > 1 ? args[1] : Variant();
    // Null counts as not given, just as undefined does, so a script can skip `to` with either.
    const bool hasTo = to.isDefined() && !to.isNull();
    const bool hasBy = by.isDefined() && !by.isNull();
    if (!hasTo && !hasBy)
        return script_members::Refuse(error, JqError::kMissingArgument, "to");
    const ScriptDocument& document = Document();
    ZqPoint delta;
    if (hasTo) {
        const auto corner = TwoNumbers(to);
        if (!corner)
            return script_members::Refuse(error, JqError::kBadArgument, "to");
        const UIDRef item = Ref();
        const InterfacePtr<IPageItemGeometry> geometry(item);
        if (!geometry)
            return setError(JqError::kInvalidObject, kMove, error);
        // `to` is a position and needs the ruler's origin added; `by` below is a distance, so it
        // is converted without one.
        const ZqPoint origin = RulerOrigin(UIDRef(item.GetDataBase(), SpreadOf(*item.GetDataBase(), GetUID())));
        const ZqPoint target{document.FromRuler(corner->x, true) + origin.x,
                             document.FromRuler(corner->y, false) + origin.y};
        delta = target - geometry->GetBoundingBox().LeftTop();
    }
    if (hasBy) {
        const auto offset = TwoNumbers(by);
        if (!offset)
            return script_members::Refuse(error, JqError::kBadArgument, "by");
        delta = delta + ZqPoint{document.FromRuler(offset->x, true), document.FromRuler(offset->y, false)};
    }
    // An item that is already in place succeeds without running a command.
    if (delta.x == 0 && delta.y == 0)
        return 0;
    // Looked up here again because the lookup above happens only when `to` is given. The moved box
    // is tested as a whole, since a finite offset can still push one edge past what a double
    // holds.
    const InterfacePtr<IPageItemGeometry> geometry(Ref());
    const ZqRect box = geometry ? geometry->GetBoundingBox() : ZqRect();
    if (!geometry || !Finite({box.left + delta.x, box.top + delta.y, box.right + delta.x, box.bottom + delta.y}))
        return script_members::Refuse(error, JqError::kOutOfRange, hasBy ? "by" : "to");
    if (FrameCommands::MoveItems(UIDList(Ref()), delta) != kSuccess)
        return CommandFailed(error, "The page item cannot be moved there");
    return 0;
}

ScriptSpread::ScriptSpread(ScriptDocument& document, UID uid)
    : ScriptDocumentPart(u"Spread", document, uid)
{
    setPropertyManager(&kSpreadMembers);
}

int ScriptSpread::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (!kSpreadMembers.find(id))
        return LiveObject::get(id, out, error);
    if (const int code = CheckThere(id, error))
        return code;
    const UIDRef spread = Ref();
    switch (id) {
    case kID:
        out = Variant(double(static_cast<std::uint32_t>(GetUID())));
        return 0;
    case kIndex: {
        IDataBase& dataBase = *spread.GetDataBase();
        const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
        // Stays -1 if the document's list of spreads doesn't contain this one.
        int32_t index = -1;
        for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i)
            if (spreads->GetNthSpreadUID(i) == GetUID())
                index = i;
        out = Variant(index);
        return 0;
    }
    case kParent:
        out = Variant(&Document());
        return 0;
    case kPages: {
        // Pages are stored as rectangles in the spread's contents, so a page is identified by its
        // spread and its position there. A spread without contents gives an empty collection.
        auto list = RefPtr<ScriptCollection>::make(u"Pages");
        const InterfacePtr<ISpreadContents> contents(spread);
        const auto count = contents ? int32_t(contents->GetPageBounds().size()) : 0;
        for (int32_t page = 0; page < count; ++page)
            list->addItem(Document().PageFor(GetUID(), page).get());
        out = Variant(list.get());
        return 0;
    }
    case kPageItems:
        out = Variant(ChildItems(Document(), spread, true).get());
        return 0;
    default:
        return LiveObject::get(id, out, error);
    }
}

// Passes the spread's UID to the base, so CheckThere and Ref speak of the spread. The page itself
// is known only by its position within it, counted from 0.
ScriptPage::ScriptPage(ScriptDocument& document, UID spread, int32_t index)
    : ScriptDocumentPart(u"Page", document, spread)
    , index_(index)
{
    setPropertyManager(&kPageMembers);
}

int ScriptPage::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (!kPageMembers.find(id))
        return LiveObject::get(id, out, error);
    if (const int code = CheckThere(id, error))
        return code;
    const UIDRef spread = Ref();
    const InterfacePtr<ISpreadContents> contents(spread);
    // CheckThere proves only that the spread exists; the spread may have fewer pages now than when
    // this object was made. The test also guards the indexing in the kBounds case. As the object
    // keeps a position, it stands for whichever page is at that position now.
    if (!contents || index_ >= int32_t(contents->GetPageBounds().size()))
        return setError(JqError::kInvalidObject, id, error);
    switch (id) {
    case kName:
    case kIndex: {
        // Pages are numbered through the document, spread after spread.
        IDataBase& dataBase = *spread.GetDataBase();
        const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
        // Adds up the pages of the spreads ahead of this one. If the first spread has one page and
        // the second two, the last page has before = 1 and index_ = 1, so its index is 2 and its
        // name "3": the index counts from 0, the name from 1.
        int32_t before = 0;
        for (int32_t i = 0; spreads && i < spreads->GetSpreadCount() && spreads->GetNthSpreadUID(i) != GetUID(); ++i) {
            const InterfacePtr<ISpreadContents> other(UIDRef(&dataBase, spreads->GetNthSpreadUID(i)));
            before += other ? int32_t(other->GetPageBounds().size()) : 0;
        }
        const int32_t index = before + index_;
        out = id == kIndex ? Variant(index) : Variant(JqCore::String::print("%d", {index + 1}));
        return 0;
    }
    case kParent:
        out = Variant(Document().SpreadFor(GetUID()).get());
        return 0;
    case kBounds:
        // The origin is the first page's corner, so that page's bounds start at [0, 0] and the
        // spread's other pages are placed relative to it.
        out = RulerBounds(Document(), contents->GetPageBounds()[std::size_t(index_)], RulerOrigin(spread));
        return 0;
    default:
        return LiveObject::get(id, out, error);
    }
}

// A story is known by the UID of its text frame, so its `id` equals that frame's `id`, and
// `textContainers` holds just that one frame.
ScriptStory::ScriptStory(ScriptDocument& document, UID frame)
    : ScriptDocumentPart(u"Story", document, frame)
{
    setPropertyManager(&kStoryMembers);
}

int ScriptStory::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (!kStoryMembers.find(id))
        return LiveObject::get(id, out, error);
    if (const int code = CheckThere(id, error))
        return code;
    // Checked on each read because the frame may have stopped holding text while the script kept
    // the story. Even `id` and `parent` are then refused.
    const InterfacePtr<IFrameContent> content(Ref());
    if (!content || content->GetKind() != IFrameContent::Kind::kText)
        return setError(JqError::kInvalidObject, id, error);
    switch (id) {
    case kID:
        out = Variant(double(static_cast<std::uint32_t>(GetUID())));
        return 0;
    case kParent:
        out = Variant(&Document());
        return 0;
    case kContents:
        out = Variant(script_members::ToScript(content->GetContent()));
        return 0;
    case kLength:
        out = Variant(content->GetContent().WCharLength());
        return 0;
    case kTextContainers:
        out = Variant(JqCore::Array{Variant(Document().ItemFor(GetUID()).get())});
        return 0;
    default:
        return LiveObject::get(id, out, error);
    }
}

int ScriptStory::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id != kContents)
        return LiveObject::put(id, value, error);
    if (const int code = CheckThere(id, error))
        return code;
    if (!value.isString())
        return script_members::Refuse(error, JqError::kBadArgument, "contents");
    const UIDRef frame = Ref();
    const InterfacePtr<IFrameContent> content(frame);
    if (!content || content->GetKind() != IFrameContent::Kind::kText)
        return setError(JqError::kInvalidObject, id, error);
    // Converted before the comparison, so that both sides are in the host's form. Text that is
    // already there succeeds without running a command.
    const ZqString text = script_members::FromScript(value.getString());
    if (text == content->GetContent())
        return 0;
    // Replaces the whole range, from 0 to the current length, so that nothing of the old text
    // remains. The length is the stored text's, not that of the new string.
    if (SelectionCommands::ReplaceText(frame, 0, content->GetContent().WCharLength(), text, {}) != kSuccess)
        return CommandFailed(error, "The story's text cannot be changed");
    return 0;
}

// Derives from LiveObject directly, as it has no UID of its own: the units belong to the
// document's root. It therefore adds the constructor member and forgets itself in the destructor,
// as ScriptDocumentPart does for the other parts.
ScriptViewPreferences::ScriptViewPreferences(ScriptDocument& document)
    : LiveObject(u"ViewPreference")
    , document_(&document)
{
    addComponent(&script_members::ConstructorMember());
    setPropertyManager(&kViewMembers);
}

ScriptViewPreferences::~ScriptViewPreferences()
{
    document_->Forget(*this);
}

int ScriptViewPreferences::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (id != kHorizontalUnits && id != kVerticalUnits)
        return LiveObject::get(id, out, error);
    IDataBase* dataBase = document_->DataBase();
    // This takes the place of CheckThere: a closed document gives an empty reference, no units are
    // found, and the access is refused as an invalid object.
    const InterfacePtr<IRulerUnits> units(dataBase ? UIDRef(dataBase, dataBase->GetRootUID()) : UIDRef());
    if (!units)
        return setError(JqError::kInvalidObject, id, error);
    out = Variant(int(id == kHorizontalUnits ? units->GetHorizontalUnits() : units->GetVerticalUnits()));
    return 0;
}

int ScriptViewPreferences::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id != kHorizontalUnits && id != kVerticalUnits)
        return LiveObject::put(id, value, error);
    IDataBase* dataBase = document_->DataBase();
    const InterfacePtr<IRulerUnits> units(dataBase ? UIDRef(dataBase, dataBase->GetRootUID()) : UIDRef());
    if (!units)
        return setError(JqError::kInvalidObject, id, error);
    // A value that isn't a number is treated as -1 and takes the same path as that number.
    const double number = value.isNumber() ? value.getNumber() : -1;
    // The tests come before the cast because converting a double that int32_t can't hold is
    // undefined behaviour. NaN and 2.5 fail the whole-number test; infinity passes it, as it
    // equals its own floor, and is stopped by the limit of 1e6. Whole numbers within the limit are
    // left for MeasurementUnitFrom to accept or reject.
    const auto unit =
        number == std::floor(number) && std::abs(number) < 1e6 ? MeasurementUnitFrom(int32_t(number)) : std::nullopt;
    if (!unit)
        return script_members::Refuse(error, JqError::kBadArgument,
                                      id == kHorizontalUnits ? "horizontalMeasurementUnits"
                                                             : "verticalMeasurementUnits");
    if (id == kHorizontalUnits)
        units->SetHorizontalUnits(*unit);
    else
        units->SetVerticalUnits(*unit);
    return 0;
}
