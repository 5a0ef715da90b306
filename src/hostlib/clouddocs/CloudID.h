#pragma once

#include "hostlib/clouddocs/REVODivuvaz.h"

#include <string>

namespace CloudID {

/// A cloud asset as its reference ("cloud:" and its name) or the path of its copy here names it, read from the
/// session's cloud when it is made.
class AssetRef {
public:
    explicit AssetRef(std::string referenceOrPath);

    /// The asset's name; without an asset that the cloud knows, the last part of the text.
    [[nodiscard]] std::string GetName() const;
    /// The asset's id in the cloud; empty without an asset that the cloud knows.
    [[nodiscard]] std::string GetCloudId() const;

private:
    std::string text_;
    lumoclouddoc::SharedAsset asset_;
};

} // namespace CloudID
