#pragma once

// The client's copies of the XML engine's tables. They are loaded without a lock.

#include "platform/bus/YLTExpatSuite.h"
#include "platform/bus/YLTStringSuite.h"
#include "plugin/interface_bus/api/WOQContainerHolder.h"

#include <string_view>

/// Null when the engine is not on the bus.
[[nodiscard]] const YLTExpatProcs* GetExpatTable();

/// A string of the engine's with its methods; both are null when there is none.
struct YLTString {
    YLTString() = default;
    explicit YLTString(const WOQContainerHolder& string);
    explicit YLTString(std::u16string_view text);

    [[nodiscard]] std::u16string_view Text() const;
    /// A further reference, to return across the bus.
    [[nodiscard]] WOQContainer* Share() const;

    const YLTStringMethods* methods = nullptr;
    WOQContainerHolder handle;
};
