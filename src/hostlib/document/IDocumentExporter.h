#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

class DocumentSnapshot;

/// The provider of `kDocumentExportService` of class `kTymlExportProviderBoss` writes a document's snapshot to a file
/// in a named format. It may be called on any thread: it reads nothing but the snapshot.
class IDocumentExporter : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90903};

    /// Writes the file whole or not at all. `uiFlags` 0 shows nothing to the user.
    virtual ErrorCode ExportSnapshot(const TyFile& file, const DocumentSnapshot& snapshot, const ZqString& format,
                                     int32_t uiFlags) = 0;
};

inline constexpr ServiceID kDocumentExportService{90883};
inline constexpr ClassID kTymlExportProviderBoss{89345};
/// The name of the package format.
inline constexpr char kTessaryMarkupFormat[] = "TessaryMarkup";
/// A format that the exporter does not write.
inline constexpr ErrorCode kUnknownExportFormatError{722};
/// The file could not be written.
inline constexpr ErrorCode kExportFileWriteError{723};
