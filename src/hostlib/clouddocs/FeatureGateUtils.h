#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// A utility of the host: which cloud features this installation offers.
class FeatureGateUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147736};

    /// Whether cloud documents, and with them the application's URLs, are offered.
    [[nodiscard]] virtual bool IsCloudDocumentsAvailable() const = 0;
    /// Whether documents can be shared from the share sheet, which then opens in the mode that the user chose.
    [[nodiscard]] virtual bool IsSharingAvailable() const { return IsCloudDocumentsAvailable(); }
    /// Whether the closing of a document tab is noted in the session's data, for the services that count closes.
    [[nodiscard]] virtual bool IsDocumentCloseTracked() const { return false; }
};
