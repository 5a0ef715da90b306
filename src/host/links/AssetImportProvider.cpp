// The host's import of what an address names: assets of the asset folder, as pictures on the page.
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/IPlacedPicture.h"
#include "host/layout/LayoutView.h"
#include "host/links/AssetFolder.h"
#include "host/links/LinkObjects.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Image.h"

namespace {

/// The one selected frame of the document, when it is empty or shows a picture: an asset goes into it.
UIDRef SelectedPictureFrame(IDataBase* dataBase)
{
    const LayoutView* view = LayoutView::Front();
    if (!view)
        return {};
    const UIDList selected = view->GetSelectedItems();
    if (selected.Length() != 1 || selected.GetDataBase() != dataBase)
        return {};
    const InterfacePtr<IFrameContent> content(selected.GetRef(0));
    if (!content || content->GetKind() == IFrameContent::Kind::kText)
        return {};
    return selected.GetRef(0);
}

/// Imports PNG and JPEG pictures; any other kind of file is refused as unsupported. The picture's bytes are kept with
/// the document; with the link-creation option at 1, the frame is also linked to the asset's resource. The host's
/// pictures have no import options, so both levels of the interface import alike.
class URIImportProvider final : public CZqUnknown<IURIImportProvider> {
public:
    using CZqUnknown::CZqUnknown;

    bool Import(const URI& uri, IDataBase* dataBase, Action /*action*/, UILevel /*uiLevel*/, uint32_t /*flags*/,
                UID /*intoFrame*/, UID /*onLayer*/) override
    {
        if (!dataBase)
            return false;
        std::string bytes;
        if (const ErrorCode error = AssetFolder::Read(uri, bytes); error != kSuccess)
            return Fail(error);
        const auto picture = lumoui::scrivet::DecodeImage(bytes);
        if (!picture)
            return Fail(kImportUnsupportedError);

        int32_t option = ILinkEmbedUtils::kLinkToResource;
        if (const Utils<ILinkEmbedUtils> links; links)
            links->GetLinkCreationOption(option);
        // A cloud asset's copy here is named by its file, not by where the cloud keeps its downloads.
        const std::string path = lumocore::ToUTF8(uri.GetComponent(URI::kPath));
        const ZqString name = ZqString::Literal(uri.GetComponent(URI::kScheme) == AssetFolder::kCloudScheme
                                                    ? std::filesystem::path(path).filename().string()
                                                    : path);

        CmdUtils::SequenceContext sequence(ZqString::Literal("Place"));
        UIDRef frame = SelectedPictureFrame(dataBase);
        if (frame) {
            if (const InterfacePtr<IFrameContent> content(frame); content)
                content->SetContent(IFrameContent::Kind::kPicture, name);
            if (const InterfacePtr<IPlacedPicture> placed(frame); placed)
                placed->SetBytes(std::move(bytes));
        } else {
            const auto pixels = picture->GetPixels();
            frame = FrameCommands::PlacePicture(
                DocumentModel::TargetLayer(*dataBase),
                DocumentModel::PlacedPictureBounds(*dataBase, pixels.width, pixels.height), name, std::move(bytes));
            if (!frame)
                return Fail(kFailure);
            Links::NoteLoaded(frame);
        }
        const UIDRef resource =
            option == ILinkEmbedUtils::kLinkToResource ? Links::ResourceFor(*dataBase, uri) : UIDRef();
        Links::SetItemResource(frame, resource.GetUID());
        return true;
    }

private:
    /// The import ran, and failed for that reason.
    static bool Fail(ErrorCode error)
    {
        ErrorUtils::ZqSetGlobalErrorCode(error);
        return true;
    }
};

const BossClass kURIImportProvider{kURIImportProviderBoss, {Implementation<URIImportProvider>()}};

} // namespace
