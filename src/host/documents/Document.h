#pragma once

#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The document's name is where it came from, so it is not saved in it.
class Document final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetName() const override { return name_; }
    void SetName(const ZqString& name) override { name_ = name; }
    [[nodiscard]] bool IsModified() const override;
    [[nodiscard]] CloudState GetCloudState() const override { return cloud_; }
    void SetCloudState(const CloudState& state) override { cloud_ = state; }

private:
    ZqString name_;
    CloudState cloud_;
};
