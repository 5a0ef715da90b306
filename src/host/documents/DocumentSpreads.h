/*
 * Declares the document's ordered list of spreads, which stores UIDs and leaves the spread objects
 * themselves to the database.
 */
#pragma once

#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

#include <vector>

class DocumentSpreads final : public CZqUnknown<IDocumentSpreads> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetSpreadCount() const override { return static_cast<int32_t>(spreads_.size()); }
    [[nodiscard]] UID GetNthSpreadUID(int32_t index) const override;
    void AppendSpread(UID spread) override;
    void InsertSpread(UID spread, int32_t index) override;
    void RemoveSpread(UID spread) override;
    [[nodiscard]] int32_t GetSpreadIndex(UID spread) const override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(spreads_); }

private:
    /* The position here is the spread's index, so inserting or removing one shifts the index of
       those behind it. */
    std::vector<UID> spreads_;
};
