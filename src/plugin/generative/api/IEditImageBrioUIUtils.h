#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <functional>
#include <string>

class ILinkedResource;

/// On the utilities boss: editing a placed image in the online image editor. It decides which image may be edited
/// and finds the file that holds its pixels, and it takes the editor's answer back into the layout.
class IEditImageBrioUIUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91320};

    using FieldAdder = std::function<void(TySDMEvent&)>;

    /// The editor applied an edit: the user saves it as a new file, replaces the image with it, or discards it.
    /// `result` is the editor's JSON answer, or the bare path of the edited image.
    virtual void ApplyEditedImage(const std::string& result) = 0;
    /// The editor closed without applying: how it ended is logged, and its files are removed.
    virtual void HandleEditorClosed(const std::string& result) = 0;
    /// Logs a usage event of the feature with the fields that every one of them carries.
    virtual void LogEditImageEvent(const std::string& type, const std::string& subtype, FieldAdder addFields) = 0;

    [[nodiscard]] virtual bool IsSupportedLinkResource(const ILinkedResource* resource) = 0;
    /// Whether the image may be sent to the editor.
    [[nodiscard]] virtual bool CanEditImage(const UIDRef& image) = 0;
    [[nodiscard]] virtual bool HasExcludedColorSpace(const UIDRef& image) = 0;
    [[nodiscard]] virtual bool IsNonRGBImage(const UIDRef& image) = 0;
    /// Null when the image has no link.
    [[nodiscard]] virtual InterfacePtr<ILinkedResource> QueryImageLinkResource(const UIDRef& image) = 0;
    /// The one selected image, or the one child of the one selected frame; kInvalidUIDRef for anything else.
    [[nodiscard]] virtual UIDRef GetSelectedImage() = 0;
    /// kSuccess when `file` names a file that holds the image's data.
    virtual ErrorCode GetSourceImageFile(const UIDRef& image, TyFile& file) = 0;
    /// The display name in a cloud asset's descriptor; empty when it has none.
    [[nodiscard]] virtual std::string GetCloudDisplayName(const std::string& cloudPath) = 0;
    /// The display name with its last extension replaced by ".png"; empty when it has none.
    [[nodiscard]] virtual std::string GetCloudPngName(const std::string& cloudPath) = 0;
};
