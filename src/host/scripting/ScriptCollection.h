#pragma once

#include "hostlib/object_model/Ids.h"
#include "platform/jq/LiveCollection.h"

#include <functional>

/// A list of objects as scripts read it, made when it is asked for: `length`, indexes, `item(index)` and, where it
/// lists objects with ids, `itemByID(id)`, which finds that object or answers null. Scripts cannot change it.
class ScriptCollection final : public JqCore::LiveCollection {
public:
    using Finder = std::function<JqCore::RefPtr<JqCore::LiveObject>(UID id)>;

    explicit ScriptCollection(JqCore::String className, Finder byID = {});

    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    int putByIndex(std::size_t index, const JqCore::Variant& value, JqCore::Error* error) override;
    int putLength(std::size_t length, JqCore::Error* error) override;
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using LiveObject::call;
    using LiveObject::put;

private:
    Finder byID_;
};
