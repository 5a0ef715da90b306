#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

/// A utility: what extension panels of the home screen open.
class IZekHomeScreenUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91267};

    /// What `Open` is given.
    enum Kind : std::int32_t {
        /// A preset or document description, which the host's home screen opens or makes a document from: the name
        /// of a supplied sample, or a JSON object whose "url" is a document's path.
        kDescription = 0,
        /// A document's path, in UTF-8.
        kFilePath = 1,
    };

    /// Other kinds do nothing.
    virtual void Open(std::int32_t kind, const std::string& text) = 0;
    /// The path of the document that it opened last, in UTF-8; empty before the first.
    virtual void GetOpenText(std::string& text) const = 0;
};
