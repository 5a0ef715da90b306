#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/IZqUnknown.h"

/// A utility of the host: what the cloud panels that extensions show, and the ways into them, ask of the host's cloud
/// side. It grows with its callers.
class ExtensionPanelUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147718};

    /// Whether a cloud workflow that a picker panel began (opening, placing, relinking) is still under way. False ends
    /// it, as when the document it waited for has come by another way.
    virtual void SetCloudWorkflowActive(bool active) = 0;
    /// Logs a usage event of the ways into the cloud panels, such as the start screen's opening of a document.
    virtual void LogUsageEvent(TySDMEvent event) = 0;
    /// The file extension, without its dot, under which the cloud keeps the document (a document's boss, or null for
    /// none); empty when there is none.
    virtual void GetFileExtension(const IZqUnknown* document, ZqString& extension) = 0;
    /// The media type under which the cloud keeps the document (a document's boss, or null); empty when it keeps none.
    virtual void GetMediaType(const IZqUnknown* /*document*/, ZqString& mediaType) { mediaType = ZqString(); }
    /// Shows a surface of the cloud panels by its name, such as "saveAsDocumentPicker".
    virtual void ShowSurface(const ZqString& /*name*/, bool /*show*/) { }
};
