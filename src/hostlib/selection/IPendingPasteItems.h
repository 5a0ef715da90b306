#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/session/TessarySessionDataManager.h"

#include <cstdint>

class IPageItemHierarchy;

/// Set to 1 while the items that a paste brought in wait on the session's `IPendingPasteItems`; the clipboard
/// action that ran the paste removes it once it has finished them.
inline constexpr TessarySessionDataStoreKeyType kPasteItemsPendingKey{137};

/// On the session: the items that a paste brought in and that are finished only once its commands are done, in the
/// order they came.
class IPendingPasteItems : public IZqUnknown {
public:
    static constexpr ZqIID kIID{11443};

    [[nodiscard]] virtual int32_t Length() const = 0;
    /// Empty outside the list.
    [[nodiscard]] virtual UIDRef GetNth(int32_t index) const = 0;
    virtual void Append(const UIDRef& item) = 0;
    /// Nothing outside the list.
    virtual void RemoveNth(int32_t index) = 0;
};

/// A utility: finishes one item that a paste brought in, in the document it now stands in.
class IPastedItemUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{11438};

    virtual void FinishPastedItem(IPageItemHierarchy* item) = 0;
};
