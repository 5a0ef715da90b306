/*
 * Drives live objects through TextComponent, whose members are described by a static table: a name
 * is turned into an id, and get, put and call reach the component with that id. Further tests
 * cover dynamic properties, write-back through autostore, cloning and factories, listeners of a
 * Broadcaster, and LiveCollection. Many checks count references, because objects, factories and
 * collections share ownership of what they are given. The factory table is shared by the process,
 * so a factory must be removed before its test ends.
 */
#include "platform/jq/LiveObject.h"
#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveCollection.h"
#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LivePropertyManager.h"

#include "Printers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using JqCore::Array;
using JqCore::Error;
using JqCore::FourCC;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

// Ids made from four-letter tags. Tests pass them directly to reach a member without a name
// lookup.
constexpr std::uint32_t kText = FourCC("text");
constexpr std::uint32_t kSize = FourCC("size");
constexpr std::uint32_t kShow = FourCC("show");
constexpr std::uint32_t kHidden = 0x1FF00001;

// The order of the rows is the order in which enumerate lists the members. Two rows share kText:
// the id is listed once, and asking for its name gives "text", not "caption". The row with a null
// name closes the table.
const JqCore::LivePropertyInfo kTable[] = {
    {"text", kText, 0xFF0042, "string"},
    {"size", kSize, 0xFF0041, "number"},
    {"caption", kText, 0xFF00C2, "string"}, // an alias of text
    {"show", kShow, 0xFF0045, "undefined"},
    {"", kHidden, 0x21, nullptr},
    {"newFont", FourCC("nfnt"), JqCore::MemberFlags(5, 0), "object"}, // byte 0: in no category
    {nullptr, 0, 0, nullptr},
};

/// Keeps text in the object's dynamic store, answers size, counts calls of show.
class TextComponent : public JqCore::LiveComponent {
public:
    TextComponent()
        : LiveComponent(&registry)
    {
    }
    // Clears out first, so a failed get leaves no value of an earlier call behind. The size is
    // worked out from the text at each call: "Hello" gives 5.
    int get(LiveObject& object, std::uint32_t id, Variant& out, Error* error) override
    {
        out.erase();
        if (id == kText) {
            out = text;
            return 0;
        }
        if (id == kSize) {
            out = Variant(int(text.getString().length()));
            return 0;
        }
        return object.setError(JqCore::ErrorCode::kNotHandled, id, error);
    }
    // Text is the one member that can be written. The last step asks the owning object to write
    // itself back, so a failure there becomes the result of the put although the text has already
    // changed.
    int put(LiveObject& object, std::uint32_t id, const Variant& value, Error* error) override
    {
        if (id != kText)
            return object.setError(JqCore::ErrorCode::kNotHandled, id, error);
        // The value is stored as a string whatever its kind; a live object of class Bounds becomes
        // "[object Bounds]".
        text = Variant(value.getString());
        ++puts;
        return object.invokeAutostore(error);
    }
    int call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result, Error* error) override
    {
        if (id != kShow)
            return object.setError(JqCore::ErrorCode::kNoSuchMethod, id, error);
        // Answers the number of arguments, which lets a test see that the array arrived whole.
        result = Variant(int(args.getLength()));
        ++shows;
        return 0;
    }

    // One registry serves all components of this class. The constructor hands its address to the
    // base class, so it must outlive them, which a static does.
    static inline JqCore::LivePropertyManager registry{kTable};
    // The text lives in the component, so it can still be read here after the object that owned
    // the component is gone.
    Variant text = Variant(u"");
    int puts = 0;
    int shows = 0;
};

TEST(LiveObjectTest, ReachesComponentMembersByNameAndID)
{
    auto object = RefPtr<LiveObject>::make(u"Label");
    auto component = RefPtr<TextComponent>::make();
    object->addComponent(component.get());

    // The alias has the id of text, so what is put as caption is read back through kText.
    EXPECT_EQ(object->put(String(u"caption"), Variant(u"Hello")), 0);
    Variant value;
    EXPECT_EQ(object->get(kText, value), 0);
    EXPECT_EQ(value, Variant(u"Hello"));
    EXPECT_EQ(object->get(String(u"size"), value), 0);
    EXPECT_EQ(value, Variant(5));

    Variant result;
    EXPECT_EQ(object->call(String(u"show"), Array{Variant(1), Variant(2)}, result), 0);
    EXPECT_EQ(result, Variant(2));
    EXPECT_EQ(object->invoke(u"show", Array{}, result), 0);
    EXPECT_EQ(component->shows, 2);

    Error error;
    // An unknown name and a property that is called like a method give the same code.
    EXPECT_EQ(object->invoke(u"onClick", Array{}, result, &error), JqCore::ErrorCode::kNoSuchMethod);
    EXPECT_EQ(object->call(String(u"text"), Array{}, result, &error), JqCore::ErrorCode::kNoSuchMethod);
    EXPECT_EQ(object->get(String(u"missing"), value, &error), JqCore::ErrorCode::kNotHandled);
    EXPECT_EQ(error.getCode(), JqCore::ErrorCode::kNotHandled);

    // A put of a new name makes a dynamic property; the nameless member is reached by id only.
    EXPECT_EQ(object->put(String(u"extra"), Variant(7)), 0);
    EXPECT_EQ(object->get(String(u"extra"), value), 0);
    EXPECT_EQ(value, Variant(7));
    std::uint32_t id = 0;
    // The empty name does not match the row with the empty name; that member is found by its id.
    EXPECT_NE(object->getIDForName(u"", id), 0);
    EXPECT_EQ(object->lookupComponent(kHidden), component.get());

    EXPECT_TRUE(object->removeComponent(component.get()));
    // The object has given its reference back, and the local pointer holds the last one.
    EXPECT_EQ(component->getRefCount(), 1);
    EXPECT_NE(object->get(String(u"text"), value), 0);
}

TEST(LiveObjectTest, EnumeratesByMask)
{
    auto object = RefPtr<LiveObject>::make();
    // The temporary pointer dies at once. The component lives on through the reference the object
    // took.
    object->addComponent(RefPtr<TextComponent>::make().get());
    object->put(String(u"extra"), Variant(1));
    std::uint32_t extra = 0;
    ASSERT_EQ(object->getIDForName(u"extra", extra), 0);

    auto ids = [&](std::uint32_t mask) {
        std::vector<std::uint32_t> out;
        object->enumerate(out, mask);
        return out;
    };
    EXPECT_EQ(ids(0x20FF0000), (std::vector<std::uint32_t>{kText, kSize}));
    // The added bit 0x40000000 brings in the dynamic property, listed after the members of the
    // table.
    EXPECT_EQ(ids(0x60FF0000), (std::vector<std::uint32_t>{kText, kSize, extra}));
    EXPECT_EQ(ids(0x10FF0000), (std::vector<std::uint32_t>{kShow}));
    // A mask of 0 filters nothing by kind, yet the member without a name stays out.
    EXPECT_EQ(ids(0), (std::vector<std::uint32_t>{kText, kSize, kShow, FourCC("nfnt"), extra}));
    std::uint32_t id = 0;
    EXPECT_EQ(object->getIDForName(u"newFont", id), 0);
    // Without a scope newFont is found; with one it is not, because its category byte is 0. The
    // member show passes both ways.
    EXPECT_NE(object->getIDForName(u"newFont", id, nullptr, JqCore::kScopeInterface), 0);
    EXPECT_EQ(object->getIDForName(u"show", id, nullptr, JqCore::kScopeInterface), 0);

    String name;
    EXPECT_EQ(object->getNameForID(kText, name, 0xFF0000), 0);
    EXPECT_EQ(name, String(u"text"));
    EXPECT_NE(object->getNameForID(kHidden, name, 0xFF0000), 0);
}

TEST(LiveObjectTest, ADynamicPropertyPutWithoutANameIsReachedButNeverListed)
{
    auto object = RefPtr<LiveObject>::make();
    ASSERT_EQ(object->put(String(u".kept"), Variant(3), nullptr, JqCore::kFlagApplication | JqCore::kFlagNameless), 0);
    ASSERT_EQ(object->put(String(u"shown"), Variant(4)), 0);
    std::uint32_t kept = 0;
    std::uint32_t flags = 0;
    ASSERT_EQ(object->getIDForName(u".kept", kept, &flags), 0);
    // The put did not name kKindReadWrite; it was added to the flags given.
    EXPECT_EQ(flags, JqCore::kKindReadWrite | JqCore::kFlagApplication | JqCore::kFlagNameless);
    Variant value;
    EXPECT_EQ(object->get(String(u".kept"), value), 0);
    EXPECT_EQ(value, Variant(3));
    std::uint32_t shown = 0;
    ASSERT_EQ(object->getIDForName(u"shown", shown), 0);
    for (const std::uint32_t mask : {0u, JqCore::kSelectDynamic}) {
        std::vector<std::uint32_t> ids;
        object->enumerate(ids, mask);
        EXPECT_EQ(ids, std::vector<std::uint32_t>{shown}) << mask;
    }
}

TEST(LiveObjectTest, ValueObjectsWriteThemselvesBackUntilTheTargetGoes)
{
    auto element = RefPtr<LiveObject>::make();
    auto component = RefPtr<TextComponent>::make();
    element->addComponent(component.get());
    auto value = RefPtr<LiveObject>::make(u"Bounds");
    // The value remembers element and an id. Autostore then puts the value itself into that
    // property, which is how the component's text becomes "[object Bounds]".
    value->setAutostore(element.get(), kText);
    EXPECT_EQ(value->invokeAutostore(), 0);
    EXPECT_EQ(component->puts, 1);
    EXPECT_EQ(component->text, Variant(u"[object Bounds]"));
    // This was the last reference, so the value does not keep its target alive. A write-back
    // without a target does nothing and still returns 0.
    element.reset();
    EXPECT_EQ(value->invokeAutostore(), 0);
    EXPECT_EQ(component->puts, 1);
}

TEST(LiveObjectTest, ClonesAndCreatesFromFactories)
{
    auto prototype = RefPtr<LiveObject>::make(u"Sample");
    prototype->put(String(u"a"), Variant(1));
    RefPtr<LiveObject> copy;
    ASSERT_EQ(prototype->clone(copy, nullptr), 0);
    copy->put(String(u"a"), Variant(2));
    Variant value;
    prototype->get(String(u"a"), value);
    EXPECT_EQ(value, Variant(1));
    EXPECT_EQ(copy->getClassName(), String(u"Sample"));
    EXPECT_FALSE(*copy == *prototype);

    LiveObject::addFactory(prototype.get(), 0x10000);
    // The factory table holds a reference of its own beside the local one, until the factory is
    // removed.
    EXPECT_EQ(prototype->getRefCount(), 2);
    RefPtr<LiveObject> made;
    ASSERT_EQ(LiveObject().createLocal(made, u"Sample", 0x10000, nullptr), 0);
    made->get(String(u"a"), value);
    EXPECT_EQ(value, Variant(1));
    // Expects Sample alone, so a factory left behind in this scope by another test would break it.
    EXPECT_EQ(LiveObject::getFactoryNames(0x10000), std::vector<String>{String(u"Sample")});
    EXPECT_TRUE(LiveObject::removeFactory(prototype.get()));
    EXPECT_EQ(prototype->getRefCount(), 1);
    // Without a factory the call still succeeds, but the new object has no property a.
    ASSERT_EQ(LiveObject().createLocal(made, u"Sample", 0x10000, nullptr), 0);
    EXPECT_NE(made->get(String(u"a"), value), 0);
}

// Notes each message before it runs the hook, so the message during which a hook changes the
// listeners is counted too. An empty hook is skipped, since calling an empty std::function throws.
struct Recording : JqCore::Listener {
    bool notify(const JqCore::DataMessage& message) override
    {
        heard.push_back(message.getID());
        if (onMessage)
            onMessage();
        return true;
    }
    std::vector<std::uint32_t> heard;
    std::function<void()> onMessage;
};

TEST(BroadcasterTest, TellsListenersOfInvalidationAndDeletion)
{
    Recording all;
    Recording invalidations;
    auto object = RefPtr<LiveObject>::make();
    object->addListener(&all);
    object->addListener(&invalidations, JqCore::kMessageInvalidated);
    // Adding the same listener twice does not make it hear a message twice.
    object->addListener(&invalidations, JqCore::kMessageInvalidated);
    object->invalidate();
    // The object is already invalid, so the second call tells nobody.
    object->invalidate();
    EXPECT_FALSE(object->isValid());
    object.reset();
    EXPECT_EQ(all.heard, (std::vector<std::uint32_t>{JqCore::kMessageInvalidated, JqCore::kMessageDeleted}));
    EXPECT_EQ(invalidations.heard, std::vector<std::uint32_t>{JqCore::kMessageInvalidated});
}

TEST(BroadcasterTest, SkipsListenersRemovedOrDestroyedDuringABroadcast)
{
    // Declared before the listeners, so it is destroyed after them and is still there when they
    // go.
    JqCore::Broadcaster broadcaster;
    Recording first;
    auto second = std::make_unique<Recording>();
    Recording late;
    // The hook runs in the middle of the broadcast. It destroys the listener whose turn comes next
    // and adds one that must wait for the next broadcast.
    first.onMessage = [&] {
        second.reset();
        broadcaster.addListener(&late);
    };
    broadcaster.addListener(&first);
    broadcaster.addListener(second.get());
    broadcaster.broadcast(1);
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_TRUE(late.heard.empty());
    // Otherwise the second broadcast would run the hook again.
    first.onMessage = nullptr;
    broadcaster.broadcast(2);
    EXPECT_EQ(late.heard, std::vector<std::uint32_t>{2});
    {
        Recording brief;
        broadcaster.addListener(&brief);
    }
    // The listener brief was dropped when its block ended, which leaves first and late.
    EXPECT_EQ(broadcaster.getListenerCount(), 2u);
}

TEST(LiveCollectionTest, IndexesItsObjectsAndAnswersTheCollectionTag)
{
    auto collection = RefPtr<JqCore::LiveCollection>::make();
    auto a = RefPtr<LiveObject>::make(u"A");
    collection->addItem(a.get());
    collection->addItem(RefPtr<LiveObject>::make(u"B").get());
    EXPECT_EQ(collection->getAs(JqCore::kCollectionTag), collection.get());
    Variant length;
    EXPECT_EQ(collection->get(String(u"length"), length), 0);
    EXPECT_EQ(length, Variant(2));
    EXPECT_EQ(collection->getItem(1)->getClassName(), String(u"B"));
    EXPECT_EQ(collection->toString(), String(u"[object A],[object B]"));
    EXPECT_TRUE(collection->removeItem(a.get()));
    EXPECT_EQ(a->getRefCount(), 1);
    EXPECT_EQ(collection->indexOf(a.get()), -1);
    JqCore::Array elements;
    // A Variant that holds a collection offers the items as its elements; after the removal just B
    // is left.
    EXPECT_TRUE(Variant(collection.get()).getElements(elements));
    EXPECT_EQ(elements.getLength(), 1u);
}

} // namespace
