#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The global error code carries a failure to the user: it makes the command under way fail, and the main loop shows
/// its text and clears it. Each thread has its own.
namespace ErrorUtils {

struct GlobalError {
    ErrorCode code = kSuccess;
    /// In place of the code's usual text.
    ZqString message;
};

/// `kSuccess` clears it.
void ZqSetGlobalErrorCode(ErrorCode code, const ZqString& message = {});
[[nodiscard]] ErrorCode ZqGetGlobalErrorCode();
/// Translated; empty when there is nothing to say, as for `kCancel`.
[[nodiscard]] ZqString ZqGetGlobalErrorString();
[[nodiscard]] ZqString ZqGetErrorString(ErrorCode code);
/// Answers the error and clears it.
GlobalError TakeGlobalError();

} // namespace ErrorUtils

/// On the session: the global error.
class IGlobalErrorState : public IZqUnknown {
public:
    static constexpr ZqIID kIID{323};

    [[nodiscard]] virtual ErrorCode GetErrorCode() const = 0;
    [[nodiscard]] virtual ZqString GetErrorString() const = 0;
    virtual void Reset(ErrorCode code = kSuccess) = 0;
};
