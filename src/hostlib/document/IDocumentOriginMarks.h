#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On a document: marks of where it was made, kept while it is open. A document opened again has none.
class IDocumentOriginMarks : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDocumentOriginMarks");

    /// Made in the touch workspace.
    static constexpr std::int32_t kMadeInTouchWorkspace = 23;
    /// Made by another application and handed over to this one.
    static constexpr std::int32_t kMadeElsewhere = 24;

    [[nodiscard]] virtual bool HasMark(std::int32_t mark) const = 0;
    virtual void SetMark(std::int32_t mark) = 0;
};
