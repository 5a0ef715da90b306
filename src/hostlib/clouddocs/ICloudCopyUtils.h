#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// A utility of the host: told of each copy of a document that a save made in the cloud, the copy that resolved a
/// conflict or a copy saved there on purpose, so that the host knows the copies the user made.
class ICloudCopyUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147728};

    /// The copy is the asset of that cloud reference, of that path of its download here, or saved under that name.
    virtual void TakeCloudCopy(const std::string& reference) = 0;
};
