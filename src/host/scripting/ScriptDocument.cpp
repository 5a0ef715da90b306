/*
 * Presents an open document to scripts: its pages, spreads, page items, stories, selection and
 * merge objects. get() walks the document's model anew at each read and turns what it finds into
 * script objects through ItemFor(), SpreadFor(), PageFor() and StoryFor(). These share caches, so
 * the same part gives the same object while that object lives, and Forget() takes a part out of
 * them. The database is held weakly, so a script may keep this object after the document has
 * closed; members of the table then report an invalid object.
 */
#include "host/scripting/ScriptDocument.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentModel.h"
#include "host/scripting/ScriptCollection.h"
#include "host/scripting/ScriptDataMerge.h"
#include "host/scripting/ScriptDocumentParts.h"
#include "host/scripting/ScriptMembers.h"
#include "host/scripting/ScriptSelection.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/ISpreadContents.h"
#include "platform/jq/Array.h"
#include "platform/jq/LivePropertyManager.h"

namespace {

using JqCore::FourCC;
using JqCore::RefPtr;
using JqCore::Variant;
namespace JqError = JqCore::ErrorCode;

constexpr std::uint32_t kName = FourCC("name");
constexpr std::uint32_t kPages = FourCC("pags");
constexpr std::uint32_t kSpreads = FourCC("sprs");
constexpr std::uint32_t kPageItems = FourCC("pgis");
constexpr std::uint32_t kStories = FourCC("stos");
constexpr std::uint32_t kSelection = FourCC("slct");
constexpr std::uint32_t kViewPreferences = FourCC("vwpr");
constexpr std::uint32_t kModified = FourCC("modf");
constexpr std::uint32_t kDataMergeProperties = FourCC("dmpr");
constexpr std::uint32_t kDataMergeTextPlaceholders = FourCC("dmtp");
constexpr std::uint32_t kDataMergeImagePlaceholders = FourCC("dmip");

const JqCore::LivePropertyInfo kTable[] = {
    {"name", kName, script_members::kReadOnly, "string"},
    {"pages", kPages, script_members::kReadOnly, "Pages"},
    {"spreads", kSpreads, script_members::kReadOnly, "Spreads"},
    {"pageItems", kPageItems, script_members::kReadOnly, "PageItems"},
    {"stories", kStories, script_members::kReadOnly, "Stories"},
    {"selection", kSelection, script_members::kReadWrite, "Array"},
    {"viewPreferences", kViewPreferences, script_members::kReadOnly, "ViewPreference"},
    {"modified", kModified, script_members::kReadOnly, "boolean"},
    {"dataMergeProperties", kDataMergeProperties, script_members::kReadOnly, "DataMerge"},
    {"dataMergeTextPlaceholders", kDataMergeTextPlaceholders, script_members::kReadOnly, "DataMergeTextPlaceholders"},
    {"dataMergeImagePlaceholders", kDataMergeImagePlaceholders, script_members::kReadOnly,
     "DataMergeImagePlaceholders"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kMembers{kTable};

std::vector<UID> SpreadsOf(IDataBase& dataBase)
{
    std::vector<UID> spreads;
    const InterfacePtr<IDocumentSpreads> list(UIDRef(&dataBase, dataBase.GetRootUID()));
    // A root without the spreads interface gives an empty list, so callers need no test of their
    // own.
    for (int32_t i = 0; list && i < list->GetSpreadCount(); ++i)
        spreads.push_back(list->GetNthSpreadUID(i));
    return spreads;
}

/// Where in the document a page item is: the spread whose layers hold it, through its groups.
UID SpreadHolding(IDataBase& dataBase, UID item)
{
    UID at = item;
    // The bound allows for the item, its groups, the layer and the spread. If groups could nest 2
    // deep, the climb would be frame, group, group, layer, spread: five steps, depth 0 to 4. It
    // also ends the walk should the parents ever form a circle.
    for (int32_t depth = 0; depth <= DocumentModel::kMaxGroupNesting + 2; ++depth) {
        const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(&dataBase, at));
        if (!hierarchy)
            return kInvalidUID;
        // A spread passed in as the item is its own answer. ItemFor() still turns it away later,
        // by its class.
        if (dataBase.GetClass(at) == kSpreadBoss)
            return at;
        at = hierarchy->GetParentUID();
        // The chain ended before a spread, so the item exists in the database but has no place in
        // the document.
        if (at == kInvalidUID)
            return kInvalidUID;
    }
    return kInvalidUID;
}

} // namespace

ScriptDocument::ScriptDocument(std::weak_ptr<IDataBase> dataBase)
    : LiveObject(u"Document")
    , dataBase_(std::move(dataBase))
{
    addComponent(&script_members::ConstructorMember());
    setPropertyManager(&kMembers);
}

ScriptDocument::~ScriptDocument() = default;

IDataBase* ScriptDocument::DataBase() const
{
    return dataBase_.lock().get();
}

IDocument* ScriptDocument::Document() const
{
    IDataBase* dataBase = DataBase();
    return dataBase ? InterfacePtr<IDocument>(UIDRef(dataBase, dataBase->GetRootUID())).get() : nullptr;
}

// Finds or makes the script object of a group or frame. The checks come before the cache, so an
// item that was deleted, or is on no spread, gives null even if its object is still cached.
RefPtr<ScriptPageItem> ScriptDocument::ItemFor(UID item)
{
    IDataBase* dataBase = DataBase();
    if (!dataBase || !dataBase->IsValidUID(item) || SpreadHolding(*dataBase, item) == kInvalidUID)
        return nullptr;
    const ClassID boss = dataBase->GetClass(item);
    JqCore::String className;
    if (boss == kGroupBoss) {
        className = u"Group";
    } else if (boss == kFrameBoss) {
        // The class name follows what the frame holds now, so it is worked out at each call. A
        // frame without the content interface counts as empty.
        const InterfacePtr<IFrameContent> content(UIDRef(dataBase, item));
        const auto kind = content ? content->GetKind() : IFrameContent::Kind::kEmpty;
        className = kind == IFrameContent::Kind::kText      ? u"TextFrame"
                    : kind == IFrameContent::Kind::kPicture ? u"PictureFrame"
                                                            : u"EmptyFrame";
    } else {
        return nullptr;
    }
    // A frame that took in text or a picture since is another kind of object now.
    if (const auto found = items_.find(item); found != items_.end()) {
        if (found->second->getClassName() == className)
            return RefPtr<ScriptPageItem>(found->second);
        // A script may still hold the old object. Forget() compares addresses and not UIDs, so
        // forgetting the old one later leaves the new object's entry in place.
        items_.erase(found);
    }
    auto made = RefPtr<ScriptPageItem>::make(className, *this, item);
    // The cache gets the bare pointer and does not keep the part alive. A part must therefore pass
    // through Forget() before it is gone, or the next lookup would hand out a dead pointer. The
    // other caches work the same way.
    items_[item] = made.get();
    return made;
}

RefPtr<ScriptSpread> ScriptDocument::SpreadFor(UID spread)
{
    IDataBase* dataBase = DataBase();
    // The class is tested too, because a script can pass the UID of something else, such as a
    // frame.
    if (!dataBase || !dataBase->IsValidUID(spread) || dataBase->GetClass(spread) != kSpreadBoss)
        return nullptr;
    if (const auto found = spreads_.find(spread); found != spreads_.end())
        return RefPtr<ScriptSpread>(found->second);
    auto made = RefPtr<ScriptSpread>::make(*this, spread);
    spreads_[spread] = made.get();
    return made;
}

RefPtr<ScriptPage> ScriptDocument::PageFor(UID spread, int32_t index)
{
    // A page has no UID, so spread and index make one key, the spread in the upper 32 bits: spread
    // 5, page 1 gives 5 * 4294967296 + 1 = 21474836481. The cast of the index to unsigned keeps a
    // negative value from spilling into the spread's half. Neither value is checked against the
    // document here; get() passes pages it has just counted.
    const auto key = (uint64_t(static_cast<uint32_t>(spread)) << 32) | uint32_t(index);
    if (const auto found = pages_.find(key); found != pages_.end())
        return RefPtr<ScriptPage>(found->second);
    auto made = RefPtr<ScriptPage>::make(*this, spread, index);
    pages_[key] = made.get();
    return made;
}

RefPtr<ScriptStory> ScriptDocument::StoryFor(UID frame)
{
    IDataBase* dataBase = DataBase();
    const InterfacePtr<IFrameContent> content(dataBase ? UIDRef(dataBase, frame) : UIDRef());
    // A story exists only while its frame holds text. This is tested before the cache, so a frame
    // that has lost its text gives null although an entry for it may remain.
    if (!content || content->GetKind() != IFrameContent::Kind::kText)
        return nullptr;
    if (const auto found = stories_.find(frame); found != stories_.end())
        return RefPtr<ScriptStory>(found->second);
    auto made = RefPtr<ScriptStory>::make(*this, frame);
    stories_[frame] = made.get();
    return made;
}

void ScriptDocument::Forget(const JqCore::LiveObject& part)
{
    // The caches hold different types, hence the generic lambda. The part is known here just as a
    // LiveObject, so each cache is searched for its address.
    const auto drop = [&part](auto& cache) {
        std::erase_if(cache, [&part](const auto& entry) { return entry.second == &part; });
    };
    drop(items_);
    drop(spreads_);
    drop(pages_);
    drop(stories_);
    if (viewPreferences_ == &part)
        viewPreferences_ = nullptr;
}

// The units are read at each conversion and not kept, so a change of the ruler units counts from
// the next value a script reads or sets.
ScriptDocument::RulerScale ScriptDocument::Scale() const
{
    IDataBase* dataBase = DataBase();
    const InterfacePtr<IRulerUnits> units(dataBase ? UIDRef(dataBase, dataBase->GetRootUID()) : UIDRef());
    if (!units)
        return {};
    return {PointsPerUnit(units->GetHorizontalUnits()), PointsPerUnit(units->GetVerticalUnits())};
}

double ScriptDocument::ToRuler(double points, bool horizontal) const
{
    const RulerScale scale = Scale();
    // If a unit has 12 points, 36 points read as 3, and FromRuler() turns 3 back into 36. The two
    // directions may have different units, so a caller must say which it means.
    return points / (horizontal ? scale.horizontal : scale.vertical);
}

double ScriptDocument::FromRuler(double length, bool horizontal) const
{
    const RulerScale scale = Scale();
    return length * (horizontal ? scale.horizontal : scale.vertical);
}

int ScriptDocument::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    // Ids that are not in this table go to the base class before the database is asked for, so
    // inherited members do not depend on the document being open.
    if (!kMembers.find(id))
        return LiveObject::get(id, out, error);
    IDataBase* dataBase = DataBase();
    IDocument* document = Document();
    if (!dataBase || !document)
        return setError(JqError::kInvalidObject, id, error);
    switch (id) {
    case kName:
        out = Variant(script_members::ToScript(document->GetName()));
        return 0;
    case kModified:
        out = Variant(dataBase->IsModified());
        return 0;
    case kSpreads: {
        auto list = RefPtr<ScriptCollection>::make(u"Spreads");
        for (const UID spread : SpreadsOf(*dataBase))
            if (auto object = SpreadFor(spread))
                list->addItem(object.get());
        out = Variant(list.get());
        return 0;
    }
    case kPages: {
        // A page is a place on its spread and has no id of its own, so its lists have no `itemByID` (32).
        auto list = RefPtr<ScriptCollection>::make(u"Pages");
        for (const UID spread : SpreadsOf(*dataBase)) {
            const InterfacePtr<ISpreadContents> contents(UIDRef(dataBase, spread));
            // The number of pages is the number of page rectangles on the spread; a spread without
            // the interface adds none. The list runs spread by spread, so a page's index in it
            // differs from its index on its spread.
            const auto count = contents ? int32_t(contents->GetPageBounds().size()) : 0;
            for (int32_t page = 0; page < count; ++page)
                list->addItem(PageFor(spread, page).get());
        }
        out = Variant(list.get());
        return 0;
    }
    case kPageItems:
    case kStories: {
        const bool stories = id == kStories;
        // The finder stays in the list, which a script can keep after this call. Capturing a
        // reference and not a bare `this` keeps the document's object alive for a later
        // `itemByID`.
        RefPtr<ScriptDocument> self(this);
        // A story's id is its frame's, so each list finds its own kind of object by it.
        auto list = RefPtr<ScriptCollection>::make(stories ? u"Stories" : u"PageItems", [self, stories](UID item) {
            return stories ? RefPtr<LiveObject>(self->StoryFor(item)) : RefPtr<LiveObject>(self->ItemFor(item));
        });
        for (const UID spread : SpreadsOf(*dataBase)) {
            DocumentModel::ForEachPageItem(UIDRef(dataBase, spread), [&](const UIDRef& item) {
                if (stories) {
                    // Frames without text give null here and are passed over; no test for the
                    // parent is made, so a text frame within a group has its story listed too.
                    if (auto story = StoryFor(item.GetUID()))
                        list->addItem(story.get());
                    return;
                }
                // The page items of a document are those in its layers; a group lists its own.
                const InterfacePtr<IPageItemHierarchy> hierarchy(item);
                // `itemByID` is wider than this list: ItemFor() climbs through groups, so it also
                // finds an item that is left out here because its parent is a group.
                if (hierarchy && dataBase->GetClass(hierarchy->GetParentUID()) == kLayerBoss)
                    if (auto object = ItemFor(item.GetUID()))
                        list->addItem(object.get());
            });
        }
        out = Variant(list.get());
        return 0;
    }
    case kSelection: {
        JqCore::Array items;
        // Selected things that are neither groups nor frames have no script object and are left
        // out, so the array can be shorter than the selection.
        for (const UID item : script_selection::SelectedItems(*document))
            if (auto object = ItemFor(item))
                items.add(Variant(object.get()));
        out = Variant(std::move(items));
        return 0;
    }
    case kDataMergeProperties:
        // A new object at each read is enough, as it holds nothing but its reference to this
        // document. Two reads are thus not the same object to a script, unlike the view
        // preferences below.
        out = Variant(RefPtr<ScriptDataMergeProperties>::make(*this).get());
        return 0;
    case kDataMergeTextPlaceholders:
    case kDataMergeImagePlaceholders:
        out = Variant(RefPtr<ScriptDataMergePlaceholders>::make(*this, id == kDataMergeImagePlaceholders).get());
        return 0;
    case kViewPreferences: {
        RefPtr<ScriptViewPreferences> view(viewPreferences_);
        // The member is empty until the first read, and again after Forget(); in both cases a new
        // object is made and noted.
        if (!view) {
            view = RefPtr<ScriptViewPreferences>::make(*this);
            viewPreferences_ = view.get();
        }
        out = Variant(view.get());
        return 0;
    }
    default:
        return LiveObject::get(id, out, error);
    }
}

int ScriptDocument::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id != kSelection)
        return LiveObject::put(id, value, error);
    IDataBase* dataBase = DataBase();
    IDocument* document = Document();
    if (!dataBase || !document)
        return setError(JqError::kInvalidObject, id, error);
    JqCore::Array elements;
    // Null leaves the list empty, which asks for an empty selection. A single object is taken as a
    // list of one, so `doc.selection = frame` and `doc.selection = [frame]` do the same. Other
    // values are refused.
    if (!value.isNull() && !value.getElements(elements)) {
        if (!value.isLiveObject())
            return script_members::Refuse(error, JqError::kBadArgument, "selection");
        elements.add(value);
    }
    UIDList items(dataBase);
    for (const Variant& element : elements) {
        auto* part = dynamic_cast<ScriptPageItem*>(element.getLiveObject());
        // The whole list is checked before Select() is called, so one wrong element, such as an
        // item of another document, leaves the present selection as it was.
        if (!part || &part->Document() != this || !part->Ref())
            return script_members::Refuse(error,
                                          JqCore::String(u"Only page items of this document can be selected in it"));
        // An item named twice is taken once, at its first place: [a, b, a] selects a and b.
        if (!items.Contains(part->GetUID()))
            items.Append(part->GetUID());
    }
    if (!script_selection::Select(*document, items))
        return script_members::Refuse(error, JqCore::String(u"The document is shown in no window"));
    return 0;
}

JqCore::String ScriptDocument::toString() const
{
    // The text is fixed and asks nothing of the database, so it can be had after the document has
    // closed.
    return JqCore::String(u"[object Document]");
}
