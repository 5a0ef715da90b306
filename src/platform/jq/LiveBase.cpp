#include "platform/jq/LiveBase.h"

#include "platform/jq/Error.h"

namespace JqCore {

int LiveBase::setError(int code, std::uint32_t id, Error* error, bool always) const
{
    if (code == 0 || !error)
        return code;
    if (!always && !error->isEmpty()) {
        const auto& newest = error->getEntries().back();
        if (newest.code == code && newest.id == id)
            return code;
    }
    error->push(Error::Entry{code, std::nullopt, id, std::nullopt});
    return code;
}

} // namespace JqCore
