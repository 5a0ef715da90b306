#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On a document: a number that tells it from every other document opened in this run.
class IDocumentKey : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3607};

    [[nodiscard]] virtual int32_t GetDocumentKey() const = 0;
};
