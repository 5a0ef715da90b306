#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Registration.h"

/// The icon files of a panel: one set for a light interface and one for a dark one, each at the standard resolution,
/// "@2X" and "@1.5X". A high-resolution file that was never stored, or is missing on disk, is looked for under the
/// standard file's name with the scale's suffix.
class IPanelIconProvider : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91157};

    virtual void SetIconFile(const TyFile& file) = 0;
    [[nodiscard]] virtual TyFile GetIconFile() const = 0;
    virtual void SetDarkIconFile(const TyFile& file) = 0;
    [[nodiscard]] virtual TyFile GetDarkIconFile() const = 0;
    /// Fills both high-resolution slots of the light set.
    virtual void SetHiResIconFile(const TyFile& file) = 0;
    [[nodiscard]] virtual TyFile GetHiResIconFile() const = 0;
    virtual void SetDarkHiResIconFile(const TyFile& file) = 0;
    [[nodiscard]] virtual TyFile GetDarkHiResIconFile() const = 0;

    /// Above 1.5 the "@2X" slot, above 1.0 the "@1.5X" slot, else the standard one.
    virtual void SetIconFileForScale(const TyFile& file, double scale, bool dark) = 0;
    [[nodiscard]] virtual TyFile GetScaledIconFile(double scale) const = 0;
    [[nodiscard]] virtual TyFile GetScaledDarkIconFile(double scale) const = 0;
    [[nodiscard]] virtual TyFile GetIconFileForScale(double scale, bool dark) const = 0;
};

/// What a panel's boss aggregates to keep its icon files.
inline constexpr ImplementationOf<IPanelIconProvider> kPanelIconProviderImpl{91160};
