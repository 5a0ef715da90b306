#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// A selection suite: which menu a right click over the selection opens. The name is a root of the menu manager's
/// paths, such as "RtMouseLayout".
class IContextMenuSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{325};

    /// 1 when the selection has a context menu; any other answer means that it has none.
    [[nodiscard]] virtual int16_t HasContextMenu() = 0;
    /// Null when the selection names none.
    [[nodiscard]] virtual ZqString GetContextMenuName() = 0;
};
