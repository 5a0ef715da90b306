#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"

/// A document called "Poster" whose modified state the test sets, for tests of what shows a document's title.
class PosterDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetName() const override { return ZqString::Literal("Poster"); }
    void SetName(const ZqString&) override { }
    [[nodiscard]] bool IsModified() const override { return modified; }

    bool modified = false;
};
