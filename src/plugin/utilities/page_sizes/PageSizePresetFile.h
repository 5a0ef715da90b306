#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/ErrorCode.h"
#include "plugin/utilities/page_sizes/api/PageSizePresets.h"

/// The XML file of the user's custom page sizes:
///
///     <PageSizes><PageSize><Name/><Width/><Height/><Ppi/><Intent>kAll</Intent></PageSize>...</PageSizes>
///
/// Numbers are written so that they read back the same in every locale.
class PageSizePresetFile {
public:
    struct Contents {
        /// Every preset in file order, those without a name too; none when the file is not sound XML.
        PageSizePresets presets;
        /// Not sound XML, or with a preset whose size cannot be read, which is left out.
        bool damaged = false;
    };

    /// A missing file reads as no presets, and is not damaged.
    [[nodiscard]] static Contents Read(const TyFile& file);
    /// The text of the file, as `Write` puts it there.
    [[nodiscard]] static std::string Format(const std::vector<ZqString>& names, const std::vector<ZqPageSize>& sizes);
    /// Replaces the file whole, or leaves it as it was; answers the failure.
    [[nodiscard]] static ErrorCode Write(const TyFile& file, const std::vector<ZqString>& names,
                                         const std::vector<ZqPageSize>& sizes);
};
