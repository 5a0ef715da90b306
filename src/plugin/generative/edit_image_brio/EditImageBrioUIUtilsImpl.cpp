/*
 * Finds the selected image, decides whether it may be edited, and works out which file on disk
 * holds its pixels. An image leads to its link, the link to a resource and the resource to a URI;
 * from there cloud assets and ordinary files take different paths. Cloud lookups go from cheap to
 * costly, from names inside the URI, through the cloud utility, to writing the stored data out to
 * a file. The same lookups serve when an edit is put back, and events from both sides are logged
 * here.
 */
#include "plugin/generative/edit_image_brio/EditImageBrioUIUtilsImpl.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/generative/edit_image_brio/EditImageBrioConfig.h"

REGISTER_IMPLEMENTATION(EditImageBrioUIUtilsImpl, kEditImageBrioUIUtilsImpl);

namespace {

const AddIn kOnUtils{kUtilsBoss, {kEditImageBrioUIUtilsImpl}};

using namespace EditImageBrio;

std::string PathOf(const URI& uri)
{
    return lumocore::ToUTF8(uri.GetComponent(URI::kPath));
}

// Any missing step, from the active context to the selection's data, gives an empty list, which
// GetSelectedImage treats as no usable selection.
UIDList SelectedLayoutItems()
{
    UIDList items;
    const auto context = FromSession<IActiveContext>();
    const auto manager = context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
    const auto csb = manager ? manager->QueryCSB(kLayoutCSBBoss) : nullptr;
    if (const InterfacePtr<ISelectionDataSuitePrivate> data{csb.get()})
        data->GetItems(items);
    return items;
}

/// A path that the link utility gave, which for a cloud asset may be the asset's descriptor rather than a path.
bool IsAssetDescriptor(const std::string& path)
{
    return path.find('{') != std::string::npos || path.find("\"cloud_id\"") != std::string::npos;
}

/// The path before any `,"` that follows it, without the quotes and backslashes that close it.
std::string TrimmedLinkPath(std::string path)
{
    // For /a/cat.jpg\","id":1 the cut at the comma leaves /a/cat.jpg\" and the loop then removes
    // the quote and the backslash, giving /a/cat.jpg.
    if (const auto cut = path.find(",\""); cut != std::string::npos)
        path.erase(cut);
    while (!path.empty() && (path.back() == '"' || path.back() == '\\'))
        path.pop_back();
    return path;
}

/// Writes the image's stored data to "cloud_asset" in the editing folder.
bool WriteStoredCloudAsset(const UIDRef& image, TyFile& file)
{
    const Utils<IItemLinkUtils> links;
    const auto input = links ? links->QueryStoredDataStream(image) : nullptr;
    if (!input)
        return false;
    // Measures the stream by seeking to its end and reading the position; it must be set back to 0
    // before the bytes are read.
    input->Seek(input->GetSize());
    const size_t length = input->GetPosition();
    input->Seek(0);
    if (length == 0)
        return false;
    const TyFile folder = GetEditTempFolder();
    if (folder.IsEmpty())
        return false;
    const TyFile target =
        FileUtils::Join(folder, ZqString::Literal(std::string("cloud_asset") + kCloudDocumentExtension));
    // The name is fixed, so a copy left from an earlier call is removed before the new one is
    // written.
    if (FileUtils::DoesFileExist(target))
        FileUtils::DeleteFile(target);
    const auto output = StreamUtil::CreateFileStreamWrite(target);
    if (!output)
        return false;
    output->WriteBytes(input->ReadBytes(length));
    // Closing can still fail, so its result is checked, along with the state of the input, before
    // the copy counts as good. The caller's file is set only after that.
    if (output->Close() != kSuccess || !input->IsGood())
        return false;
    file = target;
    return true;
}

} // namespace

// The scheme is checked first, so an asset with the cloud scheme is recognised even when
// ICloudLinkUtils is not there.
bool EditImageBrioUIUtilsImpl::IsCloudAsset(const URI& uri)
{
    if (uri.GetComponent(URI::kScheme) == kCloudScheme)
        return true;
    const Utils<ICloudLinkUtils> cloud;
    return cloud && cloud->IsCloudURI(uri);
}

// Judges by name alone and does not open the image. A null resource is allowed and gives false,
// which lets CanEditImage pass on whatever its query returned.
bool EditImageBrioUIUtilsImpl::IsSupportedLinkResource(const ILinkedResource* resource)
{
    if (IsApplicationLocaleExcluded())
        return false;
    if (!FeatureFlagStatus::IsEditImageBrioEnabled() || !resource)
        return false;
    if (resource->GetResourceState() == ILinkedResource::kUnreadable)
        return false;
    const URI& uri = resource->GetURI();
    std::string name;
    if (IsCloudAsset(uri)) {
        const Utils<ICloudLinkUtils> cloud;
        if (!cloud)
            return false;
        // The extension of a cloud asset is looked for in its name, not in the URI's path: first
        // in the path's display_name, then by asking the cloud. With no name from either the
        // resource is not supported.
        name = GetCloudDisplayName(PathOf(uri));
        if (name.empty())
            (void)cloud->GetAssetName(PathOf(uri), name);
        if (name.empty())
            return false;
    } else {
        name = PathOf(uri);
    }
    return ContainsEditableExtension(Upper(name));
}

bool EditImageBrioUIUtilsImpl::CanEditImage(const UIDRef& image)
{
    if (!FeatureFlagStatus::IsEditImageBrioEnabled() || HasExcludedColorSpace(image))
        return false;
    const auto resource = QueryImageLinkResource(image);
    if (IsSupportedLinkResource(resource.get()))
        return true;
    if (!resource || !Utils<ICloudLinkUtils>())
        return false;
    if (!IsCloudAsset(resource->GetURI()))
        return false;
    // A cloud asset gets further chances when the URI check fails: the resource's own name, and if
    // that is empty, the extension of the file on disk.
    const std::string name = resource->GetName().GetUTF8String();
    if (!name.empty())
        return ContainsEditableExtension(Upper(name));
    TyFile file;
    // This can do more than look: for an asset with the cloud scheme GetSourceImageFile may, as
    // its last resort, write the stored data into the editing folder.
    if (GetSourceImageFile(image, file) != kSuccess || file.IsEmpty())
        return false;
    return IsPlainEditableExtension(Upper(FileUtils::GetExtension(file).GetUTF8String()));
}

bool EditImageBrioUIUtilsImpl::HasExcludedColorSpace(const UIDRef& image)
{
    const Utils<IImageColorUtils> colors;
    int32_t colorSpace = 0;
    // Only a colour space that was read and is CMYK excludes the image; if it cannot be read the
    // image stays editable.
    return colors && colors->GetColorSpace(image, colorSpace) == kSuccess && colorSpace == IImageColorUtils::kCMYK;
}

bool EditImageBrioUIUtilsImpl::IsNonRGBImage(const UIDRef& image)
{
    const Utils<IImageColorUtils> colors;
    int32_t colorSpace = 0;
    // A colour space that cannot be read counts as RGB here, so the answer is then false.
    return colors && colors->GetColorSpace(image, colorSpace) == kSuccess && colorSpace != IImageColorUtils::kRGB;
}

// Follows image, link and resource in turn and returns an empty pointer as soon as one of them is
// missing, so callers need just one check.
InterfacePtr<ILinkedResource> EditImageBrioUIUtilsImpl::QueryImageLinkResource(const UIDRef& image)
{
    if (!image)
        return {};
    const Utils<IItemLinkUtils> links;
    const UIDRef link = links ? links->GetLink(image) : UIDRef();
    if (!link || link.GetUID() == kInvalidUID)
        return {};
    const InterfacePtr<IItemLink> item(link);
    if (!item || item->GetResourceUID() == kInvalidUID)
        return {};
    return InterfacePtr<ILinkedResource>(UIDRef(image.GetDataBase(), item->GetResourceUID()));
}

UIDRef EditImageBrioUIUtilsImpl::GetSelectedImage()
{
    const UIDList items = SelectedLayoutItems();
    // Nothing selected and several items selected are treated alike: there is no single image to
    // edit.
    if (items.Length() != 1)
        return kInvalidUIDRef;
    const UIDRef item = items.GetRef(0);
    const Utils<IPageItemKindTests> kinds;
    if (!kinds)
        return kInvalidUIDRef;
    if (kinds->IsPictureFrame(item))
        return item;
    // A frame that holds one item stands for that item, whatever it is.
    const InterfacePtr<IPageItemHierarchy> hierarchy(item);
    if (!kinds->IsTextFrame(item) && hierarchy && hierarchy->GetChildCount() == 1)
        return UIDRef(item.GetDataBase(), hierarchy->GetChildUID(0));
    return kInvalidUIDRef;
}

// Returns kSuccess only with file set. An ordinary link is resolved through its URI first and then
// through the link utility; a cloud asset goes through the linked path, the cloud's local copy and
// at last the stored data.
ErrorCode EditImageBrioUIUtilsImpl::GetSourceImageFile(const UIDRef& image, TyFile& file)
{
    const auto resource = QueryImageLinkResource(image);
    if (!resource)
        return kFailure;
    const URI& uri = resource->GetURI();
    const Utils<IItemLinkUtils> links;
    if (!IsCloudAsset(uri)) {
        if (const Utils<IUriFileConverter> converter; converter && converter->URIToFile(uri, file) == kSuccess)
            return kSuccess;
        return links && links->GetLinkedFile(image, file) ? kSuccess : kFailure;
    }

    if (TyFile linked; links && links->GetLinkedFile(image, linked)) {
        const std::string path = linked.GetPath().string();
        // A descriptor is no path, so it is not used as one; the cloud is asked for the local copy
        // by the URI's path instead.
        if (IsAssetDescriptor(path)) {
            if (ResolveCloudAssetFile(file, PathOf(uri)))
                return kSuccess;
        } else {
            file = linked;
            // If trimming leaves nothing, the linked file is kept as it was given.
            if (const std::string trimmed = TrimmedLinkPath(path); !trimmed.empty())
                file = TyFile(trimmed);
            return kSuccess;
        }
    }
    if (ResolveCloudAssetFile(file, PathOf(uri)))
        return kSuccess;
    // Comes last because it writes a new file, while the steps before it look for one that exists.
    if (uri.GetComponent(URI::kScheme) == kCloudScheme && WriteStoredCloudAsset(image, file))
        return kSuccess;
    return kFailure;
}

// The return value says only whether the cloud utility gave a local path. A file with the asset's
// own name in the same folder is preferred over that path when it exists.
bool EditImageBrioUIUtilsImpl::ResolveCloudAssetFile(TyFile& file, const std::string& cloudPath)
{
    const Utils<ICloudLinkUtils> cloud;
    if (!cloud)
        return false;
    TyFile local;
    const bool reported = cloud->ResolveLocalPath(cloudPath, local) && !local.IsEmpty();
    if (reported)
        file = local;
    std::string name;
    // The cloud names the asset; only a plain file name is looked for beside the local copy, so that no name leads
    // out of its folder.
    if (cloud->GetAssetName(cloudPath, name) && IsSingleFileName(name) && !file.IsEmpty()) {
        const TyFile named = FileUtils::Join(FileUtils::GetParentDirectory(file), ZqString::Literal(name));
        if (FileUtils::DoesFileExist(named))
            file = named;
    }
    return reported;
}

std::string EditImageBrioUIUtilsImpl::GetCloudDisplayName(const std::string& cloudPath)
{
    // Searches the text and does not parse it, so the marker must appear exactly so, without
    // spaces. In {"display_name":"Cat.psd"} it is found at 1 and is 16 characters long, so the
    // name runs from 17 to the quote at 24: Cat.psd.
    static constexpr std::string_view kMarker = "\"display_name\":\"";
    const auto found = cloudPath.find(kMarker);
    if (found == std::string::npos)
        return {};
    const auto start = found + kMarker.size();
    const auto end = cloudPath.find('"', start);
    if (start >= cloudPath.size() || end == std::string::npos)
        return {};
    return cloudPath.substr(start, end - start);
}

// Swaps the last extension for .png: Cat.v2.psd gives Cat.v2.png, and Cat without an extension
// gives Cat.png. A name such as .psd has nothing left before the dot and gives an empty string, on
// which CloudReplaceTarget falls back to the source's name.
std::string EditImageBrioUIUtilsImpl::GetCloudPngName(const std::string& cloudPath)
{
    std::string name = GetCloudDisplayName(cloudPath);
    if (name.empty())
        return name;
    if (name.back() == '.')
        name.pop_back();
    else if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    if (!name.empty())
        name += ".png";
    return name;
}

// Sends one event: the fixed category first, then the caller's fields, then the front document's
// identifier and the language. Without IGeneratedAssetUtils the event is dropped silently.
void EditImageBrioUIUtilsImpl::LogEditImageEvent(const std::string& type, const std::string& subtype,
                                                 FieldAdder addFields)
{
    TySDMEvent event("Creation", "EditWithBrio", type, subtype);
    event.AddSDMData("event.category", "DESKTOP");
    {
        // The adder runs inside this call and is destroyed at the end of the block, so callers may
        // capture their locals by reference. An empty adder is allowed and adds nothing.
        const FieldAdder adder = std::move(addFields);
        if (adder)
            adder(event);
    }
    const Utils<FrontDocumentUtils> front;
    // Without a front document both identifier fields are left out; with a document that has no
    // database they are sent as empty strings.
    if (const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr) {
        const InterfacePtr<IDataBasePrivate> database(const_cast<IZqUnknown*>(document));
        const std::string id = database ? database->GetDocumentIdentifier() : std::string();
        event.AddDocID(id);
        event.AddSDMData("event.context_guid", id);
    }
    event.AddSDMData("event.language", LocaleIDConversionUtils::GetFullEnumString(WLocaleSetting::GetLocale()));
    if (const Utils<IGeneratedAssetUtils> log; log)
        log->LogAnalyticsEvent(event);
}
