#pragma once

#include "hostlib/base/ZqPageSize.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The service under which providers of page sizes register; each answers `IPageSizeProviderList`.
inline constexpr ServiceID kPageSizeService{1281};

/// The page sizes that one provider offers to the document-setup dialogs, with the intents that each suits.
class IPageSizeProviderList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1283};
    /// Intent flags of an item that suits every intent, and the intent mask that lists every item.
    static constexpr uint32_t kAllIntents = 0xFFFFFFFF;

    [[nodiscard]] virtual int32_t GetNumItems() const = 0;
    [[nodiscard]] virtual ZqString GetNthItemName(int32_t index) const = 0;
    [[nodiscard]] virtual ZqPageSize GetNthItemSize(int32_t index) const = 0;
    [[nodiscard]] virtual uint32_t GetNthItemIntent(int32_t index) const = 0;
};
