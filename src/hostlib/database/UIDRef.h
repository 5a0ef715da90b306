#pragma once

#include "hostlib/object_model/InterfacePtr.h"

#include <compare>

class IDataBase;

/// Names a boss in a database without holding it: `InterfacePtr<IGeometry> geometry(ref)` is empty once the boss has
/// been deleted or its database closed.
class UIDRef {
public:
    static const UIDRef gNull;

    constexpr UIDRef() = default;
    constexpr UIDRef(IDataBase* dataBase, UID uid)
        : dataBase_(dataBase)
        , uid_(uid)
    {
    }

    [[nodiscard]] IDataBase* GetDataBase() const { return dataBase_; }
    [[nodiscard]] UID GetUID() const { return uid_; }
    [[nodiscard]] bool ExistsInDB() const;
    explicit operator bool() const { return dataBase_ && uid_ != kInvalidUID; }

    [[nodiscard]] IZqUnknown* QueryInterface(ZqIID iid) const;

    // The check takes the defaulted comparison of the pointer member for a literal 0.
    friend auto operator<=>(const UIDRef&, const UIDRef&) = default; // NOLINT(modernize-use-nullptr)

private:
    IDataBase* dataBase_ = nullptr;
    UID uid_{};
};

inline constexpr UIDRef kInvalidUIDRef;

[[nodiscard]] UIDRef GetUIDRef(const IZqUnknown* object);
