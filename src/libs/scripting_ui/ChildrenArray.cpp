/*
 * Keeps a script collection of an element's children in step with the tree by listening to the
 * owner and to the items put in. Filling it goes through putByIndex, which stores an item and
 * starts watching it; later messages arrive in notify, which sends them to ownerGone or itemGone.
 * Lookups by name or id ask the owner's named-children component first and then the plain
 * collection. The owner is held as a raw pointer, so owner_ and namedChildren_ must be cleared
 * together as soon as the owner goes.
 */
#include "libs/scripting_ui/ChildrenArray.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ElementHooks.h"
#include "libs/scripting_ui/PropertyIds.h"

#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveFlags.h"

namespace Velt {

namespace {

using JqCore::RefPtr;
using JqCore::Variant;

constexpr std::uint32_t kWatched[] = {JqCore::kMessageDeleted, JqCore::kMessageInvalidated};

// Initializing this constant is what puts the factory into the element hooks; its value is never
// read.
[[maybe_unused]] const bool installed = [] {
    getElementHooks().makeChildrenArray = [](ElementBase& element) -> RefPtr<JqCore::LiveObject> {
        const RefPtr<ChildrenArray> children = ChildrenArray::makeFor(element);
        return RefPtr<JqCore::LiveObject>(static_cast<JqCore::LiveObject*>(children.get()));
    };
    return true;
}();

void listen(JqCore::Broadcaster& source, JqCore::Listener* listener)
{
    for (const std::uint32_t id : kWatched)
        source.addListener(listener, id);
}

void stopListening(JqCore::Broadcaster& source, JqCore::Listener* listener)
{
    for (const std::uint32_t id : kWatched)
        source.removeListener(listener, id);
}

} // namespace

ChildrenArray::ChildrenArray(ElementBase* owner)
    : owner_(owner)
{
    // Without an owner nothing is watched and namedChildren_ stays null, so name lookups use only
    // the base collection.
    if (!owner_)
        return;
    listen(*ownerBroadcaster(), this);
    namedChildren_ = owner_->getComponent(kVeProperty_AddNamedChild);
}

ChildrenArray::~ChildrenArray()
{
    // Items can outlive the collection, so each must drop its pointer to this listener. After
    // ownerGone the owner_ test fails and the old owner is not touched.
    stopListeningToItems();
    if (owner_)
        stopListening(*ownerBroadcaster(), this);
}

RefPtr<ChildrenArray> ChildrenArray::makeFor(ElementBase& owner)
{
    auto children = RefPtr<ChildrenArray>::make(&owner);
    const JqCore::SimpleArray& list = owner.getChildren();
    // A null entry is skipped but its index is not reused: children at 0 and 2 stay at 0 and 2.
    for (std::size_t i = 0; i < list.getLength(); ++i)
        if (auto* child = list.getPointer<ElementBase>(i))
            children->putByIndex(i, Variant(static_cast<JqCore::LiveObject*>(child)), nullptr);
    return children;
}

JqCore::Broadcaster* ChildrenArray::ownerBroadcaster() const
{
    // The cast through LiveObject picks the same Broadcaster base that itemGone compares with, so
    // the address can be matched against a message's data.
    return static_cast<JqCore::Broadcaster*>(static_cast<JqCore::LiveObject*>(owner_));
}

int ChildrenArray::putByIndex(std::size_t index, const Variant& value, JqCore::Error* error)
{
    const int code = LiveCollection::putByIndex(index, value, error);
    // Only a store that succeeded is watched, and a value that holds no object has nothing to
    // listen to.
    if (code == 0 && listening_)
        if (JqCore::LiveObject* item = value.getLiveObject())
            listen(*item, this);
    return code;
}

int ChildrenArray::getIDForName(const JqCore::String& name, std::uint32_t& id, std::uint32_t* flags, std::uint32_t mask)
{
    if (owner_ && namedChildren_ && namedChildren_->getIDForName(*owner_, name, id, flags, mask) == 0)
        return 0;
    return LiveCollection::getIDForName(name, id, flags, mask);
}

int ChildrenArray::getNameForID(std::uint32_t id, JqCore::String& name, std::uint32_t mask)
{
    if (owner_ && namedChildren_ && namedChildren_->getNameForID(*owner_, id, name, mask) == 0)
        return 0;
    return LiveCollection::getNameForID(id, name, mask);
}

int ChildrenArray::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    // The first attempt gets no error object, so a miss there leaves the caller's error alone;
    // only the fallback may fill it.
    if (owner_ && namedChildren_ && namedChildren_->get(*owner_, id, out, nullptr) == 0)
        return 0;
    return LiveCollection::get(id, out, error);
}

bool ChildrenArray::notify(const JqCore::DataMessage& message)
{
    const std::uint32_t id = message.getID();
    if (id != JqCore::kMessageDeleted && id != JqCore::kMessageInvalidated)
        return false;
    // The message data is the sender's broadcaster address. Whatever is not the owner is looked up
    // among the items, and an unknown sender changes nothing.
    if (owner_ && message.getData() == ownerBroadcaster())
        ownerGone(id == JqCore::kMessageDeleted);
    else
        itemGone(message.getData());
    return false;
}

void ChildrenArray::ownerGone(bool destroyed)
{
    // This must come before reset(), because it walks the elements to find whom to leave.
    stopListeningToItems();
    // An owner that is being destroyed lets its listeners go itself.
    if (!destroyed)
        stopListening(*ownerBroadcaster(), this);
    reset();
    owner_ = nullptr;
    namedChildren_ = nullptr;
    invalidate();
}

void ChildrenArray::itemGone(const void* broadcaster)
{
    const JqCore::Array& items = elements();
    for (std::size_t i = 0; i < items.getLength(); ++i) {
        JqCore::LiveObject* item = items[i].getLiveObject();
        if (!item || static_cast<JqCore::Broadcaster*>(item) != broadcaster)
            continue;
        // With A, B, C and B gone, C is copied from index 2 to 1 and the length drops from 3 to 2.
        // The moved items are already watched, so the base putByIndex is used and listening_ is
        // off meanwhile; the override would add the listener a second time.
        stopListening(*item, this);
        listening_ = false;
        for (std::size_t later = i + 1; later < getLength(); ++later)
            LiveCollection::putByIndex(later - 1, elements()[later], nullptr);
        putLength(getLength() - 1, nullptr);
        listening_ = true;
        return;
    }
}

void ChildrenArray::stopListeningToItems()
{
    const JqCore::Array& items = elements();
    for (std::size_t i = 0; i < items.getLength(); ++i)
        if (JqCore::LiveObject* item = items[i].getLiveObject())
            stopListening(*item, this);
}

} // namespace Velt
