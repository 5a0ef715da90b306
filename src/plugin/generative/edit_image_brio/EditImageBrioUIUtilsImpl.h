#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "plugin/generative/api/IEditImageBrioUIUtils.h"

class URI;
struct EditImageBrioResult;

inline constexpr ImplementationOf<IEditImageBrioUIUtils> kEditImageBrioUIUtilsImpl{137246};

/// The utilities of online image editing. They hold nothing of their own between calls: each works on the host's
/// objects it is given, and the return of an edit on what the launch remembered (`EditImageBrioLaunch`).
class EditImageBrioUIUtilsImpl final : public CZqUnknown<IEditImageBrioUIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void ApplyEditedImage(const std::string& result) override;
    void HandleEditorClosed(const std::string& result) override;
    void LogEditImageEvent(const std::string& type, const std::string& subtype, FieldAdder addFields) override;

    [[nodiscard]] bool IsSupportedLinkResource(const ILinkedResource* resource) override;
    [[nodiscard]] bool CanEditImage(const UIDRef& image) override;
    [[nodiscard]] bool HasExcludedColorSpace(const UIDRef& image) override;
    [[nodiscard]] bool IsNonRGBImage(const UIDRef& image) override;
    [[nodiscard]] InterfacePtr<ILinkedResource> QueryImageLinkResource(const UIDRef& image) override;
    [[nodiscard]] UIDRef GetSelectedImage() override;
    ErrorCode GetSourceImageFile(const UIDRef& image, TyFile& file) override;
    [[nodiscard]] std::string GetCloudDisplayName(const std::string& cloudPath) override;
    [[nodiscard]] std::string GetCloudPngName(const std::string& cloudPath) override;

    /// Whether the resource is an asset of the cloud: the host's cloud-link utility says so, or its scheme does.
    [[nodiscard]] static bool IsCloudAsset(const URI& uri);
    /// Fills `file` with the asset's local copy, or the file of that asset's own name beside it; false when the
    /// cloud reports no local copy. A name that is not one file name is not joined.
    static bool ResolveCloudAssetFile(TyFile& file, const std::string& cloudPath);

    /// Deletes the editing file at the path: only a file directly in the editing folder, then the folder if it is
    /// left empty. Unless the image was embedded or flattened, a path that does not name the folder is left alone.
    static void DeleteTemporaryImage(const std::string& path, bool embedded, bool flattened);

private:
    enum class Outcome { kDone, kFailed };

    Outcome SaveAsNewImage(const TyFile& edited, bool editExists, bool toDocuments, const UIDRef& image);
    Outcome ReplaceImage(const TyFile& edited, bool embedded, bool flattened, const UIDRef& image,
                         const TyFile& launched);
    Outcome ReplaceEmbeddedImage(const TyFile& edited, const UIDRef& image);
    TyFile CloudReplaceTarget(const UIDRef& image, const URI& uri, bool flattened, const TyFile& edited);
    static void RefreshLinks(const UIDRef& image, const URI& uri, const TyFile& target, bool relinkable);
    static bool ConfirmOverwrite(const TyFile& target);
};
