#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the open-file command: where the opened document's window goes. Without a placement it opens where documents
/// open.
class IOpenPlacementData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118821};

    /// Beside a document of the palette library's tab group, or last in the group.
    enum Kind : std::int32_t { kNone = 0, kBesideDocument = 7, kInGroup = 8 };

    /// `document` and `group` are the library's widgets; `document` may be null.
    virtual void SetPlacement(std::int32_t kind, void* document, void* group) = 0;
    [[nodiscard]] virtual std::int32_t GetKind() const = 0;
    [[nodiscard]] virtual void* GetDocument() const = 0;
    [[nodiscard]] virtual void* GetGroup() const = 0;
};
