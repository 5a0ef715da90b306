#include "plugin/generative/edit_image_brio/EditImageBrioImagePrep.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/generative/edit_image_brio/EditImageBrioConfig.h"
#include "plugin/generative/edit_image_brio/EditImageBrioUIUtilsImpl.h"

#include <algorithm>

#include <cmath>

namespace EditImageBrioImagePrep {
namespace {

using namespace EditImageBrio;

std::string PathOf(const URI& uri)
{
    return lumocore::ToUTF8(uri.GetComponent(URI::kPath));
}

std::string NameOf(const TyFile& file)
{
    return file.GetFileName().GetUTF8String();
}

/// The utilities, looked up afresh each time as every caller of theirs does.
Utils<IEditImageBrioUIUtils> Utilities()
{
    return Utils<IEditImageBrioUIUtils>();
}

std::string CloudAssetName(const std::string& path)
{
    std::string name;
    if (const Utils<ICloudLinkUtils> cloud; cloud)
        (void)cloud->GetAssetName(path, name);
    return name;
}

bool NeedsFlatteningFormat(const UIDRef& image, const ILinkedResource& resource)
{
    if (const InterfacePtr<IImageStoredFormat> stored(image); stored) {
        const uint32_t format = stored->GetStoredFormat();
        if (format == IImageStoredFormat::kLayered || format == IImageStoredFormat::kVector)
            return true;
    }
    const std::string format = Upper(resource.GetFormatName().GetUTF8String());
    return std::ranges::any_of(kFlattenedFormats,
                               [&](std::string_view name) { return format.find(name) != std::string::npos; });
}

/// The name with its extension (from the last full stop) replaced; ".png" is appended to a name without one.
std::string WithExtension(const std::string& name, const std::string& extension)
{
    const auto dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}

} // namespace

bool NeedsFlattening(const UIDRef& image)
{
    if (!Utilities())
        return false;
    const auto resource = Utilities()->QueryImageLinkResource(image);
    if (!resource)
        return false;
    const URI& uri = resource->GetURI();
    if (uri.GetComponent(URI::kScheme) == kCloudScheme)
        return true;
    if (const Utils<ICloudLinkUtils> cloud; cloud && cloud->IsCloudURI(uri)) {
        if (NeedsFlatteningFormat(image, *resource))
            return true;
        std::string name = Utilities()->GetCloudDisplayName(PathOf(uri));
        if (name.empty())
            name = CloudAssetName(PathOf(uri));
        if (name.empty())
            name = PathOf(uri);
        return ContainsNativeExtension(Upper(name));
    }
    TyFile source;
    if (Utilities()->GetSourceImageFile(image, source) != kSuccess)
        return false;
    return ContainsNativeExtension(Upper(NameOf(source)));
}

TyFile ExtractEmbeddedImage(const UIDRef& image, const TyFile& source)
{
    const TyFile folder = GetEditTempFolder();
    const std::string name = NameOf(source);
    if (folder.IsEmpty() || !IsSingleFileName(name))
        return {};
    const TyFile target = FileUtils::Join(folder, ZqString::Literal(name));
    if (FileUtils::DoesFileExist(target))
        FileUtils::DeleteFile(target);
    if (const Utils<IItemLinkUtils> links; links)
        (void)links->WriteEmbeddedData(image, target);
    return target;
}

TyFile ExtractStoredImageData(const UIDRef& image, const TyFile& folder, const std::string& name)
{
    const Utils<IItemLinkUtils> links;
    const auto input = links ? links->QueryStoredDataStream(image) : nullptr;
    if (!input)
        return {};
    input->Seek(input->GetSize());
    const size_t length = input->GetPosition();
    input->Seek(0);
    if (length < 1)
        return {};

    const auto dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : Lower(name.substr(dot));
    std::string chosen = name;
    const InterfacePtr<IImageStoredFormat> stored(image);
    switch (stored ? stored->GetStoredFormat() : IImageStoredFormat::kNone) {
    case IImageStoredFormat::kJPEG:
        if (extension != ".jpeg" && extension != ".jpg")
            chosen = base + ".jpg";
        break;
    case IImageStoredFormat::kPNG:
        if (extension != ".png")
            chosen = base + ".png";
        break;
    default:
        if (dot == std::string::npos)
            return {};
        break;
    }
    if (!IsSingleFileName(chosen))
        return {};

    const TyFile target = FileUtils::Join(folder, ZqString::Literal(chosen));
    if (FileUtils::DoesFileExist(target))
        FileUtils::DeleteFile(target);
    const auto output = StreamUtil::CreateFileStreamWrite(target);
    if (!output)
        return {};
    // One copy of the known length, stream to stream: nothing is decoded.
    output->WriteBytes(input->ReadBytes(length));
    if (!input->IsGood() || output->Close() != kSuccess)
        return {};
    return target;
}

std::string SanitizeName(const std::string& name)
{
    static constexpr std::string_view kRemoved = "\"*/:<>?\\|";
    std::string kept;
    for (const char c : name)
        if (kRemoved.find(c) == std::string_view::npos)
            kept += c;
    return kept;
}

std::string FileNameFallback(const TyFile& source)
{
    std::string name = NameOf(source);
    if (const auto cut = name.find(",\""); cut != std::string::npos)
        name.erase(cut);
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos)
        name.erase(0, slash + 1);
    return name;
}

TyFile PrepareCloudImage(const UIDRef& image, const TyFile& source)
{
    const TyFile folder = GetEditTempFolder();
    if (folder.IsEmpty() || !Utilities())
        return {};
    const bool flatten = NeedsFlattening(image);
    const auto resource = Utilities()->QueryImageLinkResource(image);
    const bool cloud = resource && EditImageBrioUIUtilsImpl::IsCloudAsset(resource->GetURI());
    const std::string cloudPath = resource ? PathOf(resource->GetURI()) : std::string();

    std::string name;
    if (flatten) {
        if (cloud) {
            name = Utilities()->GetCloudPngName(cloudPath);
            if (name.empty())
                name = CloudAssetName(cloudPath);
        }
        if (name.empty())
            name = FileNameFallback(source);
        if (name.empty())
            name = "image";
        name = SanitizeName(name);
        if (name.empty() || !IsSingleFileName(name))
            name = "image.png";
        return FlattenImage(image, FileUtils::Join(folder, ZqString::Literal(name)));
    }

    if (cloud) {
        name = Utilities()->GetCloudDisplayName(cloudPath);
        if (name.empty())
            name = CloudAssetName(cloudPath);
    }
    if (name.empty())
        name = FileNameFallback(source);
    if (name.empty()) {
        name = "cloud_asset";
        if (const std::string extension = FileUtils::GetExtension(source).GetUTF8String(); !extension.empty())
            name += "." + Lower(extension);
    }
    name = SanitizeName(name);
    if (name.empty() || !IsSingleFileName(name))
        name = "cloud_asset";

    if (TyFile stored = ExtractStoredImageData(image, folder, name); !stored.IsEmpty())
        return stored;

    TyFile candidate = source;
    if (!FileUtils::DoesFileExist(candidate) && cloud)
        EditImageBrioUIUtilsImpl::ResolveCloudAssetFile(candidate, cloudPath);
    if (candidate.IsEmpty() || !FileUtils::DoesFileExist(candidate))
        return {};
    const TyFile copy = FileUtils::Join(folder, ZqString::Literal(name));
    if (FileUtils::DoesFileExist(copy))
        FileUtils::DeleteFile(copy);
    return StreamUtil::CopyFile(candidate, copy) == kSuccess ? copy : TyFile();
}

FlattenScale ScaleFor(uint32_t pixelWidth, uint32_t pixelHeight, std::optional<int32_t> fixedResolution,
                      double widthPoints, double heightPoints)
{
    FlattenScale scale;
    if (fixedResolution)
        scale.resolution = std::floor(double(*fixedResolution) / 65536.0 + 0.5);
    if (pixelWidth > 0 && pixelHeight > 0 && widthPoints > 1e-8 && heightPoints > 1e-8) {
        scale.horizontal = (pixelWidth * 72.0) / (widthPoints * scale.resolution);
        scale.vertical = (pixelHeight * 72.0) / (heightPoints * scale.resolution);
    }
    return scale;
}

TyFile FlattenImage(const UIDRef& image, const TyFile& suggested)
{
    TyFile source = suggested;
    if (source.IsEmpty() && (!Utilities() || Utilities()->GetSourceImageFile(image, source) != kSuccess)) {
        ASSERT_FAIL("FlattenImage: Failed to get source image file");
        return {};
    }
    const TyFile folder = GetEditTempFolder();
    const std::string name = WithExtension(NameOf(source), ".png");
    if (folder.IsEmpty() || !IsSingleFileName(name))
        return {};
    const TyFile output = FileUtils::Join(folder, ZqString::Literal(name));

    uint32_t pixelWidth = 0;
    uint32_t pixelHeight = 0;
    if (const InterfacePtr<IImageProperties> properties(image);
        properties && properties->HasAttribute(IImageProperties::kPixelWidth)
        && properties->HasAttribute(IImageProperties::kPixelHeight)) {
        pixelWidth = properties->GetAttribute(IImageProperties::kPixelWidth);
        pixelHeight = properties->GetAttribute(IImageProperties::kPixelHeight);
    }
    std::optional<int32_t> resolution;
    if (int32_t fixed = 0;
        Utils<IImageColorUtils>() && Utils<IImageColorUtils>()->GetResolution(image, fixed) == kSuccess)
        resolution = fixed;
    double width = 0;
    double height = 0;
    if (const InterfacePtr<IPageItemGeometry> geometry(image); geometry) {
        const ZqRect bounds = geometry->GetBoundingBox();
        width = bounds.Width();
        height = bounds.Height();
    }
    const FlattenScale scale = ScaleFor(pixelWidth, pixelHeight, resolution, width, height);

    const Utils<IItemSnapshotUtils> snapshot;
    const auto stream = StreamUtil::CreateFileStreamWrite(output);
    if (!snapshot || !stream) {
        ASSERT_FAIL("FlattenImage: Failed to setup snapshot");
        return {};
    }
    // The only place where the image is encoded again.
    if (snapshot->DrawToPNG(image, scale.horizontal, scale.vertical, scale.resolution, *stream) != kSuccess
        || stream->Close() != kSuccess) {
        ASSERT_FAIL("FlattenImage: Failed to export PNG");
        return {};
    }
    return output;
}

} // namespace EditImageBrioImagePrep
