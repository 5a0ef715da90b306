#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the document: what names it as an asset of the cloud, for review and sharing.
class IDocumentAssetIdentity : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90923};

    /// Whether the cloud holds the document as an asset that review and sharing can name.
    [[nodiscard]] virtual bool IsCloudAsset() const = 0;
    /// The identifier of the asset that stands for the document under review; empty when there is none.
    [[nodiscard]] virtual std::string GetAssetIdentifier() const = 0;
    /// That asset's name; empty when there is none.
    [[nodiscard]] virtual std::string GetAssetName() const = 0;
};
