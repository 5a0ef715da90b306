#pragma once

#include "hostlib/base/ZqPageSize.h"
#include "hostlib/object_model/Ids.h"

/// What a row of a page-size drop-down stands for: the size, and the class of the provider that offered it. Separators
/// and the Define and Custom rows have no provider.
struct PageSizeListEntry {
    ZqPageSize size;
    ClassID providerClass{};

    friend bool operator==(const PageSizeListEntry&, const PageSizeListEntry&) = default;
};
