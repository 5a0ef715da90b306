#pragma once

#include "platform/jq/LiveCollection.h"

#include <cstdint>

namespace JqCore {
class LiveComponent;
}

namespace Velt {

class ElementBase;

/// What an element's children reads: its children at that moment, by index and by name. It stays safe as the tree
/// changes: a child that goes away leaves it, the later ones moving down, and when the owner goes away it empties
/// itself and becomes invalid. It holds its items, never the owner.
class ChildrenArray : public JqCore::LiveCollection {
public:
    explicit ChildrenArray(ElementBase* owner);
    ~ChildrenArray() override;

    /// A new collection of every child of `owner`, each at its own index.
    [[nodiscard]] static JqCore::RefPtr<ChildrenArray> makeFor(ElementBase& owner);

    /// An item put in is watched like the children it was filled with.
    int putByIndex(std::size_t index, const JqCore::Variant& value, JqCore::Error* error) override;
    /// A child's name reads as a member of the collection, as it does of the owner.
    int getIDForName(const JqCore::String& name, std::uint32_t& id, std::uint32_t* flags = nullptr,
                     std::uint32_t mask = 0) override;
    int getNameForID(std::uint32_t id, JqCore::String& name, std::uint32_t mask = 0) override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using JqCore::LiveCollection::get;
    bool notify(const JqCore::DataMessage& message) override;

    [[nodiscard]] ElementBase* getOwner() const { return owner_; }

private:
    void ownerGone(bool destroyed);
    void itemGone(const void* broadcaster);
    void stopListeningToItems();
    [[nodiscard]] JqCore::Broadcaster* ownerBroadcaster() const;

    ElementBase* owner_;
    bool listening_ = true;
    JqCore::LiveComponent* namedChildren_ = nullptr;
};

} // namespace Velt
