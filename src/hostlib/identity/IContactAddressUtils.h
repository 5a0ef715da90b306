#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the utilities boss: the form in which an e-mail address that a user gave to be contacted at is reported.
class IContactAddressUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90470};

    /// `address` and the answer are UTF-8.
    [[nodiscard]] virtual std::string ReportedAddress(const std::string& address) const = 0;
};
