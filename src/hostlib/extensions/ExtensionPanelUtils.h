#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

class IDataBase;

/// A utility of the host: what the cloud panels that extensions show, and the ways into them, ask of the host's cloud
/// side. It grows with its callers.
class ExtensionPanelUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147718};

    /// Whether a cloud workflow that a picker panel began (opening, placing, relinking) is still under way. False ends
    /// it, as when the document it waited for has come by another way.
    virtual void SetCloudWorkflowActive(bool active) = 0;
    /// Whether this host has a cloud to keep documents in at all; the document dialogs offer their cloud buttons only
    /// then.
    [[nodiscard]] virtual bool IsCloudFeatureAvailable() { return false; }
    /// Logs a usage event of the ways into the cloud panels, such as the start screen's opening of a document.
    virtual void LogUsageEvent(TySDMEvent event) = 0;
    /// The file extension, without its dot, under which the cloud keeps the document (a document's boss, or null for
    /// none); empty when there is none.
    virtual void GetFileExtension(const IZqUnknown* document, ZqString& extension) = 0;
    /// The media type under which the cloud keeps the document (a document's boss, or null); empty when it keeps none.
    virtual void GetMediaType(const IZqUnknown* /*document*/, ZqString& mediaType) { mediaType = ZqString(); }
    /// Shows a surface of the cloud panels by its name, such as "saveAsDocumentPicker".
    virtual void ShowSurface(const ZqString& /*name*/, bool /*show*/) { }

    /// The picker's request has been dealt with.
    virtual void NotePickerActionHandled() { }
    /// The user left the save picker without saving.
    virtual void NoteSaveAbandoned() { }
    /// The level of the format of the cloud document at the path; the application opens those below 3.
    [[nodiscard]] virtual std::int32_t GetVersionLevel(const std::string& /*path*/) { return 0; }
    /// Readies a document's database before it is saved to the cloud: the first with `full` 0, then the second.
    virtual void PrepareDatabaseForCloud(IDataBase* /*dataBase*/, std::int32_t /*full*/) { }
    virtual void PrepareDatabaseForUpload(IDataBase* /*dataBase*/) { }
    /// Takes the path of a downloaded document for the pending workflow that waits for one there.
    virtual void HandPath(const std::string& /*path*/) { }
};
