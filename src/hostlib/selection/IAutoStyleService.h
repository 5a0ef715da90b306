#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <map>
#include <string>

/// On the session, where a styling service is installed: finds paragraph styles for text that came in without any,
/// and applies them.
class IAutoStyleService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{51837};

    /// The attributes that the analysis found, for the usage log.
    using Attributes = std::map<std::string, std::string>;

    /// Whether the items' text can be styled; `mode` 1 analyses without changing anything.
    [[nodiscard]] virtual bool Analyse(const UIDList& items, int32_t mode, Attributes& found) = 0;
    /// Styles the items' text; `mode` 2 applies what the analysis found. `trigger` says what brought the text in.
    virtual ErrorCode Apply(const UIDList& items, int32_t mode, uint32_t trigger) = 0;
};

/// On the session, beside the styling service: whether it is offered on the canvas after a paste or an import.
class IAutoStylePrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{119588};

    [[nodiscard]] virtual bool OffersAutoStyleOnCanvas() const = 0;
};
