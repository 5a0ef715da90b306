#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

/// A utility of the host: the alerts that a document's workflows show.
class IDocumentAlertUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91269};

    /// Shows the message with two buttons and, below it, a link to the page at the address that tells more; texts
    /// that are keys are translated. Answers 0 for the first button and 1 for the second, which is also the answer
    /// when the user closes the alert.
    virtual std::int32_t ShowAlertWithLink(const ZqString& message, const ZqString& first, const ZqString& second,
                                           const std::string& learnMoreAddress) = 0;
};
