// What the host tells of the pictures that frames show and of the files behind their links: colour space,
// resolution, pixel size and stored format; the cloud's assets, which here are those of the asset folder, and the link
// texts that panels hand over; local files as URIs; and a frame drawn alone into a PNG.
#include "host/documents/DocumentBosses.h"
#include "host/documents/IGeneratedImageRecord.h"
#include "host/documents/IPlacedPicture.h"
#include "host/links/AssetFolder.h"
#include "host/links/LinkFiles.h"
#include "host/links/LinkObjects.h"
#include "host/links/PanelLinkTexts.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/streams/IZqStream.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Image.h"

#include <cmath>

std::vector<std::string>& PanelLinkTexts()
{
    static std::vector<std::string> texts;
    return texts;
}

namespace {

LinkFiles::PictureFacts FactsOf(const UIDRef& item)
{
    const InterfacePtr<IPlacedPicture> picture(item);
    return picture ? LinkFiles::Examine(picture->GetBytes()) : LinkFiles::PictureFacts{};
}

/// The linked file's own facts: a layered document is shown flattened, and keeps the colour space and resolution of
/// its layers.
LinkFiles::PictureFacts LinkedFacts(const UIDRef& item)
{
    LinkFiles::PictureFacts facts = FactsOf(item);
    const Utils<IItemLinkUtils> links;
    const InterfacePtr<ILinkedResource> resource(links ? links->GetLinkResource(item) : UIDRef());
    if (resource && resource->GetFormatName().GetUTF8String() == kLayeredFormatName)
        facts.format = LinkFiles::PictureFacts::Format::kLayered;
    return facts;
}

class ImageColorUtils final : public CZqUnknown<IImageColorUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode GetColorSpace(const UIDRef& image, int32_t& colorSpace) const override
    {
        const auto facts = FactsOf(image);
        if (facts.colorSpace == 0)
            return kFailure;
        colorSpace = facts.colorSpace;
        return kSuccess;
    }

    ErrorCode GetResolution(const UIDRef& image, int32_t& resolution) const override
    {
        const auto facts = FactsOf(image);
        if (facts.format == LinkFiles::PictureFacts::Format::kUnknown)
            return kFailure;
        resolution = int32_t(std::lround(facts.resolution.value_or(72.0) * 65536.0));
        return kSuccess;
    }
};

class ImageProperties final : public CZqUnknown<IImageProperties> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool HasAttribute(uint32_t attribute) const override
    {
        const auto facts = FactsOf(::GetUIDRef(this));
        return (attribute == kPixelWidth || attribute == kPixelHeight) && facts.width > 0 && facts.height > 0;
    }
    [[nodiscard]] uint32_t GetAttribute(uint32_t attribute) const override
    {
        const auto facts = FactsOf(::GetUIDRef(this));
        return attribute == kPixelWidth ? facts.width : attribute == kPixelHeight ? facts.height : 0;
    }
};

class ImageStoredFormat final : public CZqUnknown<IImageStoredFormat> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] uint32_t GetStoredFormat() const override
    {
        switch (LinkedFacts(::GetUIDRef(this)).format) {
        case LinkFiles::PictureFacts::Format::kPNG:
            return kPNG;
        case LinkFiles::PictureFacts::Format::kJPEG:
            return kJPEG;
        case LinkFiles::PictureFacts::Format::kLayered:
            return kLayered;
        default:
            return kNone;
        }
    }
};

/// The cloud's assets are those of the asset folder: an asset's name is its file name, and the folder holds it. The
/// link texts that panels hand over are kept in order.
class CloudLinkUtils final : public CZqUnknown<ICloudLinkUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsCloudURI(const URI& uri) const override
    {
        return uri.GetComponent(URI::kScheme) == AssetFolder::kScheme;
    }
    [[nodiscard]] bool GetAssetName(const std::string& path, std::string& name) const override
    {
        if (!AssetFolder::Resolve(AssetFolder::AddressOf(path)))
            return false;
        name = path;
        return !name.empty();
    }
    [[nodiscard]] bool ResolveLocalPath(const std::string& path, TyFile& file) const override
    {
        const auto found = AssetFolder::Resolve(AssetFolder::AddressOf(path));
        std::error_code error;
        if (!found || !std::filesystem::is_regular_file(*found, error))
            return false;
        file = TyFile(*found);
        return true;
    }
    void ReceivePanelLinkText(const std::string& text) override { PanelLinkTexts().push_back(text); }
};

class UriFileConverter final : public CZqUnknown<IUriFileConverter> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode URIToFile(const URI& uri, TyFile& file) const override
    {
        const auto path = LinkFiles::Resolve(uri);
        if (!path)
            return kFailure;
        file = TyFile(*path);
        return kSuccess;
    }
    ErrorCode FileToURI(const TyFile& file, URI& uri) const override
    {
        if (!file.GetPath().is_absolute() || !file.GetPath().has_filename())
            return kFailure;
        uri = LinkFiles::FileURI(file.GetPath());
        return kSuccess;
    }
};

/// Draws the frame's picture over its bounds, each pixel of the result taking the nearest of the picture's.
class ItemSnapshotUtils final : public CZqUnknown<IItemSnapshotUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode DrawToPNG(const UIDRef& item, double xScale, double yScale, double resolution,
                        IZqStream& out) const override
    {
        const InterfacePtr<IPlacedPicture> picture(item);
        const InterfacePtr<IPageItemGeometry> geometry(item);
        const auto source = picture ? lumoui::scrivet::DecodeImage(picture->GetBytes()) : nullptr;
        if (!source || !geometry || !(xScale > 0) || !(yScale > 0) || !(resolution > 0))
            return kFailure;
        const ZqRect bounds = geometry->GetBoundingBox();
        const int width = int(std::lround(bounds.Width() * resolution / 72.0 * xScale));
        const int height = int(std::lround(bounds.Height() * resolution / 72.0 * yScale));
        const auto target = lumoui::scrivet::RasterImage::Create(width, height);
        if (!target)
            return kFailure;
        const auto from = source->GetPixels();
        const auto to = target->GetPixels();
        for (int y = 0; y < to.height; ++y) {
            const int sourceY = std::min(from.height - 1, int(int64_t(y) * from.height / to.height));
            for (int x = 0; x < to.width; ++x) {
                const int sourceX = std::min(from.width - 1, int(int64_t(x) * from.width / to.width));
                to.pixels[std::size_t(y) * to.pixelsPerRow + x] =
                    from.pixels[std::size_t(sourceY) * from.pixelsPerRow + sourceX];
            }
        }
        const std::string png = lumoui::scrivet::EncodePNG(to);
        if (png.empty())
            return kFailure;
        out.WriteBytes(png);
        return out.IsGood() ? kSuccess : kFailure;
    }
};

/// Where the frame's picture lies, as the layout draws it: from the frame's bounds, its fitting and the size of the
/// picture that it shows, the document's copy of a placed picture or else the generated picture that it names.
class FittedPicture final : public CZqUnknown<IFittedPicture> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::optional<ZqRect> GetPictureBounds() const override
    {
        const UIDRef frame = ::GetUIDRef(this);
        const InterfacePtr<IFrameContent> content(frame);
        const InterfacePtr<IPageItemGeometry> geometry(frame);
        if (!content || !geometry || content->GetKind() != IFrameContent::Kind::kPicture)
            return std::nullopt;
        const LinkFiles::PictureFacts facts = ShownFacts(frame, content->GetContent().GetUTF8String());
        if (facts.width == 0 || facts.height == 0)
            return std::nullopt;
        const InterfacePtr<IFrameFitting> fitted(frame);
        return FittedPictureBounds(geometry->GetBoundingBox(), facts.width, facts.height,
                                   fitted ? fitted->GetFitting() : IFrameFitting::Fitting::kFillProportionally);
    }

private:
    static LinkFiles::PictureFacts ShownFacts(const UIDRef& frame, const std::string& name)
    {
        if (const InterfacePtr<IPlacedPicture> placed(frame); placed && !placed->GetBytes().empty())
            return LinkFiles::Examine(placed->GetBytes());
        const InterfacePtr<IGeneratedImageRecord> generated(frame);
        const auto* picture = generated ? generated->Find(name) : nullptr;
        return picture ? LinkFiles::Examine(picture->png) : LinkFiles::PictureFacts{};
    }
};

const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<ImageColorUtils>(), Implementation<CloudLinkUtils>(),
                      Implementation<UriFileConverter>(), Implementation<ItemSnapshotUtils>()}};
const AddIn kOnFrame{
    kFrameBoss,
    {Implementation<ImageProperties>(), Implementation<ImageStoredFormat>(), Implementation<FittedPicture>()}};

} // namespace
