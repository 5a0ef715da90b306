#pragma once

#include "hostlib/dataexchange/IZqDataObject.h"
#include "hostlib/object_model/InterfacePtr.h"

/// Walks the items of a drag. Items come out of the list without a reference for the caller.
class DataObjectIterator {
public:
    virtual ~DataObjectIterator() = default;

    virtual IZqDataObject* First() = 0;
    /// Null past the end.
    virtual IZqDataObject* Next() = 0;
    /// False for no items.
    [[nodiscard]] virtual bool AllItemsHaveFlavor(PMFlavor flavor) = 0;
    /// False for no items; otherwise whether each item wants this flavour most.
    [[nodiscard]] virtual bool AllItemsPreferFlavor(PMFlavor flavor) = 0;
    /// Refuses as soon as one item refuses; otherwise the answer of the highest rank, the earliest among equals.
    virtual void CombinedResponse(DataExchangeResponse& response, PMFlavor flavor) = 0;
};

/// Over a list that it does not own.
class CDataObjectIterator final : public DataObjectIterator {
public:
    explicit CDataObjectIterator(const std::vector<InterfacePtr<IZqDataObject>>& items)
        : items_(items)
    {
    }

    IZqDataObject* First() override;
    IZqDataObject* Next() override;
    [[nodiscard]] bool AllItemsHaveFlavor(PMFlavor flavor) override;
    [[nodiscard]] bool AllItemsPreferFlavor(PMFlavor flavor) override;
    void CombinedResponse(DataExchangeResponse& response, PMFlavor flavor) override;

private:
    [[nodiscard]] IZqDataObject* At(int32_t index) const;

    const std::vector<InterfacePtr<IZqDataObject>>& items_;
    int32_t index_ = 0;
};
