#pragma once

#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <memory>

/// A node of a tree view as the tree's hierarchy adapter names it. Each kind of node compares with others of its kind.
class NodeIDClass {
public:
    virtual ~NodeIDClass() = default;

    [[nodiscard]] virtual int32_t GetNodeType() const = 0;
    /// -1, 0 or 1 against a node of the same type.
    [[nodiscard]] virtual int Compare(const NodeIDClass& other) const = 0;
};

/// A node of any kind, or none. Copies share the node, which never changes.
class NodeID {
public:
    NodeID() = default;
    template <class Node>
    NodeID(Node node) // NOLINT: a node is a node id
        : node_(std::make_shared<const Node>(std::move(node)))
    {
    }

    [[nodiscard]] bool IsValid() const { return node_ != nullptr; }
    /// Null when the node is another kind, or there is none.
    template <class Node>
    [[nodiscard]] const Node* As() const
    {
        return dynamic_cast<const Node*>(node_.get());
    }

    friend bool operator==(const NodeID& a, const NodeID& b)
    {
        if (!a.node_ || !b.node_)
            return a.node_ == b.node_;
        return a.node_->GetNodeType() == b.node_->GetNodeType() && a.node_->Compare(*b.node_) == 0;
    }

private:
    std::shared_ptr<const NodeIDClass> node_;
};

/// No node: the parent of a tree's root, or a child that is not there.
inline const NodeID kInvalidNodeID{};

/// A node that stands for an object of a database by its UID.
class UIDNodeID final : public NodeIDClass {
public:
    static constexpr int32_t kType = 1;
    explicit UIDNodeID(UID uid)
        : uid_(uid)
    {
    }

    [[nodiscard]] UID GetUID() const { return uid_; }
    [[nodiscard]] int32_t GetNodeType() const override { return kType; }
    [[nodiscard]] int Compare(const NodeIDClass& other) const override
    {
        const auto theirs = static_cast<const UIDNodeID&>(other).uid_;
        return uid_ < theirs ? -1 : uid_ == theirs ? 0 : 1;
    }

private:
    UID uid_;
};

/// A node that stands for a position in a list.
class IntNodeID final : public NodeIDClass {
public:
    static constexpr int32_t kType = 6;
    explicit IntNodeID(int32_t value)
        : value_(value)
    {
    }

    [[nodiscard]] int32_t Get() const { return value_; }
    [[nodiscard]] int32_t GetNodeType() const override { return kType; }
    [[nodiscard]] int Compare(const NodeIDClass& other) const override
    {
        const auto theirs = static_cast<const IntNodeID&>(other).value_;
        return value_ < theirs ? -1 : value_ == theirs ? 0 : 1;
    }

private:
    int32_t value_;
};
