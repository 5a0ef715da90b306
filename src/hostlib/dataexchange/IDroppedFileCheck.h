#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The host's check of a file dropped on the application frame from another program, before anything of the drop is
/// opened: a file that it flags ends the whole drop. A host with nothing to refuse there registers no check.
class IDroppedFileCheck : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35853};

    virtual void SetFile(const TyFile& file) = 0;
    /// Whether the file set last ends the drop.
    [[nodiscard]] virtual bool IsRefused() const = 0;
};

/// The class of the check, made for each drop.
inline constexpr ClassID kDroppedFileCheckBoss{35851};
/// The error that a refused file leaves as the application's error.
inline constexpr ErrorCode kDroppedFileRefusedError{29445};
