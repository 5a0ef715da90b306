#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/IZqUnknown.h"

/// On the handler of desktop files: the files that it took in, in order.
class IDroppedFileList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3602};

    [[nodiscard]] virtual int32_t GetFileCount() const = 0;
    /// An empty file outside the list.
    [[nodiscard]] virtual TyFile GetNthFile(int32_t index) const = 0;
};
