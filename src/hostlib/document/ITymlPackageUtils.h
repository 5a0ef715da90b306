#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

/// A utility for markup packages: one archive holding a top-level "layoutindex.xml", a "mimetype" entry and the
/// folders "Spreads", "Stories", "TemplateSpreads" and "Resources". Any thread may call.
class ITymlPackageUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{125980};

    [[nodiscard]] virtual bool IsValidPackage(const TyFile& package) = 0;
    /// Writes the package's entries below `folder`, which must exist. An entry whose name would leave the folder is
    /// refused, and nothing more is written.
    virtual ErrorCode UnpackPackage(const TyFile& package, const TyFile& folder) = 0;
};

/// The file is not a package that can be unpacked.
inline constexpr ErrorCode kBadPackageError{724};
