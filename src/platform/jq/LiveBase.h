#pragma once

#include "platform/jq/Refcountable.h"

#include <cstdint>

namespace JqCore {

class Error;

/// What live objects and their components share: a reference count, validity and error reporting.
class LiveBase : public Refcountable {
public:
    /// Records a nonzero code with the member id in `error`, when one is given, and answers the code. Unless
    /// `always`, a code that the error's newest entry already holds for the same id is not recorded twice, so a
    /// code that passes up through several handlers appears once.
    int setError(int code, std::uint32_t id, Error* error, bool always = false) const;

    [[nodiscard]] bool isValid() const { return valid_; }

protected:
    void setValid(bool valid) { valid_ = valid; }

private:
    bool valid_ = true;
};

} // namespace JqCore
