#pragma once

// A workspace file: one saved arrangement of the palettes, as the palette library's bookmark, and the menu set that
// belongs to it, either of them optional.
//
//     <?xml version="1.0" encoding="UTF-8"?>
//     <user-workspace application-version="21.4" build-number="44">
//       <palette-workspace feature-set="256" version="1">
//         <tarn-workspace-bookmark data="workspacedata-is-in-CDATA-section"><![CDATA[...]]></tarn-workspace-bookmark>
//       </palette-workspace>
//       <menu-set .../>
//     </user-workspace>
//
// A file is read twice: once to check it whole, which changes nothing, and only when it is sound once more to apply
// it. The older dock, control-bar, toolbar and cluster elements are applied where they stand.

#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/xml/SAXServices.h"

#include <cstdint>
#include <string>
#include <string_view>

class IMenuCustomizationData;
class TyFile;

namespace WorkspaceFile {

/// The document of the current arrangement when `layout`, and of `menuSet` when given.
[[nodiscard]] std::string Write(bool layout, const IMenuCustomizationData* menuSet);
/// Writes the document beside `file` and replaces it whole; a failure leaves the old file as it was.
[[nodiscard]] ErrorCode Save(const TyFile& file, bool layout, const IMenuCustomizationData* menuSet);

struct LoadResult {
    ErrorCode result = kFailure;
    /// Where and why a file that could not be used failed.
    SAXError error;
    bool hasLayout = false;
    bool hasMenuSet = false;
    double applicationVersion = 21.4;
    std::int32_t buildNumber = 44;
};

/// How a document is applied: in place of the arrangement, or as a workspace extension, whose docks are added to
/// what the docks already hold.
enum class Apply : std::uint8_t { kWhole, kAsExtension };

/// Checks the document and, when it is sound, applies its arrangement; its menu set goes into `menuSet` when one
/// is given. A document that is not sound changes nothing.
[[nodiscard]] LoadResult Load(std::string_view document, std::string_view fileName, IMenuCustomizationData* menuSet,
                              Apply apply = Apply::kWhole);
[[nodiscard]] LoadResult Load(const TyFile& file, IMenuCustomizationData* menuSet, Apply apply = Apply::kWhole);

} // namespace WorkspaceFile
