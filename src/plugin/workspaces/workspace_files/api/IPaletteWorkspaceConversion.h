#pragma once

// Brings a workspace file of another application version or build up to date. Every provider of
// `kPaletteWorkspaceConversionService` that has this interface is asked once the file has been read.

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

inline constexpr ServiceID kPaletteWorkspaceConversionService{91144};
/// The module's provider of the service; a host adds its conversion here.
inline constexpr auto kPaletteWSConversionServiceBoss = IdFromName<ClassID>("PaletteWSConversionServiceBoss");

class IPaletteWorkspaceConversion : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91226};

    virtual void Convert(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t currentMajor,
                         std::int32_t currentMinor, std::int32_t currentBuild) = 0;
};
