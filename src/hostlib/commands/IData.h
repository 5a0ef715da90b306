#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

/// The shape of an interface that holds one value: a command's argument, a dialog's result, a preference.
template <class T>
class IData : public IZqUnknown {
public:
    using Value = T;

    virtual void Set(const Value& value) = 0;
    [[nodiscard]] virtual const Value& Get() const = 0;
};

/// Implements an interface derived from `IData`.
template <class Interface>
class DataHolder : public CZqUnknown<Interface> {
public:
    using Value = typename Interface::Value;
    using CZqUnknown<Interface>::CZqUnknown;

    void Set(const Value& value) override
    {
        this->PreDirty();
        value_ = value;
    }
    [[nodiscard]] const Value& Get() const override { return value_; }

protected:
    Value value_{};
};

/// The same, saved and undone when its boss lives in a database.
template <class Interface>
class PersistentDataHolder : public DataHolder<Interface> {
public:
    using DataHolder<Interface>::DataHolder;

    void ReadWrite(IZqStream& stream) { stream.Xfer(this->value_); }
};

/// Sets the value on the boss of `object`. False when it has no such interface.
template <class Interface>
bool SetData(const IZqUnknown* object, const typename Interface::Value& value, ZqIID iid = Interface::kIID)
{
    const InterfacePtr<Interface> data(object, iid);
    if (data)
        data->Set(value);
    return data.get() != nullptr;
}

/// The value on the boss of `object`; the type's default when it has no such interface.
template <class Interface>
[[nodiscard]] typename Interface::Value GetData(const IZqUnknown* object, ZqIID iid = Interface::kIID)
{
    const InterfacePtr<Interface> data(object, iid);
    return data ? data->Get() : typename Interface::Value{};
}
