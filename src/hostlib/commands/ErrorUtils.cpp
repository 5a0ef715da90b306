/*
 * Keeps one pending error for each thread, as a code with an optional message, and reads it out as
 * text. The functions of the namespace share that variable, and the session's `IGlobalErrorState`
 * only forwards to them, so both ways see the same error of the calling thread. A separate boss
 * provides the error string service with the host's own table of texts.
 */
#include "hostlib/commands/ErrorUtils.h"

#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CErrorStringService.h"
#include "hostlib/session/services/CServiceProvider.h"

namespace {

thread_local ErrorUtils::GlobalError globalError;

class GlobalErrorState final : public CZqUnknown<IGlobalErrorState> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode GetErrorCode() const override { return ErrorUtils::ZqGetGlobalErrorCode(); }
    ZqString GetErrorString() const override { return ErrorUtils::ZqGetGlobalErrorString(); }
    void Reset(ErrorCode code) override { ErrorUtils::ZqSetGlobalErrorCode(code); }
};

/// The texts of resources/hostlib/Errors.enUS.strings.
class HostErrorStrings final : public CErrorStringService {
public:
    static constexpr ResourceID kTable{1};

    explicit HostErrorStrings(IZqUnknown* boss)
        : CErrorStringService(boss, kHostPluginID, kTable)
    {
    }
};

const AddIn kOnSession{kSessionBoss, {Implementation<GlobalErrorState>()}};
const BossClass kErrorStrings{IdFromName<ClassID>("HostErrorStringsBoss"),
                              {Provides<kErrorStringService>(), Implementation<HostErrorStrings>()}};

} // namespace

namespace ErrorUtils {

void ZqSetGlobalErrorCode(ErrorCode code, const ZqString& message)
{
    // A message given with `kSuccess` is dropped, so a cleared error leaves no text behind for
    // `ZqGetGlobalErrorString`.
    globalError = {code, code != kSuccess ? message : ZqString()};
}

ErrorCode ZqGetGlobalErrorCode()
{
    return globalError.code;
}

ZqString ZqGetGlobalErrorString()
{
    // The message is stored as given and translated at each read.
    return globalError.message.IsEmpty() ? ZqGetErrorString(globalError.code) : globalError.message.Translated();
}

ZqString ZqGetErrorString(ErrorCode code)
{
    return code == kSuccess ? ZqString() : LookUpErrorString(code);
}

GlobalError TakeGlobalError()
{
    return std::exchange(globalError, {});
}

} // namespace ErrorUtils
