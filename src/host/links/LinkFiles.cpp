/*
 * Turns link addresses into files and bytes, and reads a picture's facts from its first bytes
 * without decoding pixels. Resolve and Read both branch on IsAssetAddress: asset addresses go to
 * AssetFolder, while local ones must first pass the checks in Resolve. Examine picks a parser by
 * signature, and hands the bottom layer of a layered document to the PNG parser.
 */
#include "host/links/LinkFiles.h"

#include "host/links/AssetFolder.h"
#include "host/links/LayeredPicture.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "platform/lumo/core/Unicode.h"

namespace LinkFiles {
namespace {

uint32_t BigEndian32(std::string_view bytes, std::size_t at)
{
    // Zero stands for a value that is not there, so a picture cut short yields unknown facts
    // instead of a read past the end.
    if (at + 4 > bytes.size())
        return 0;
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16)
           | (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

uint16_t BigEndian16(std::string_view bytes, std::size_t at)
{
    if (at + 2 > bytes.size())
        return 0;
    return uint16_t((uint8_t(bytes[at]) << 8) | uint8_t(bytes[at + 1]));
}

PictureFacts ExaminePNG(std::string_view bytes)
{
    PictureFacts facts{.format = PictureFacts::Format::kPNG};
    // The header chunk comes first: width, height, bit depth, colour type.
    facts.width = BigEndian32(bytes, 16);
    facts.height = BigEndian32(bytes, 20);
    // The colour type is byte 25: 8 of signature, 8 of chunk length and type, 4 of width, 4 of
    // height and 1 of bit depth come before it.
    if (bytes.size() > 25) {
        switch (uint8_t(bytes[25])) {
        case 0:
        case 4:
            facts.colorSpace = IImageColorUtils::kGray;
            break;
        case 3:
            facts.colorSpace = IImageColorUtils::kIndexed;
            break;
        default:
            facts.colorSpace = IImageColorUtils::kRGB;
            break;
        }
    }
    // The physical size chunk, in pixels to the metre, before the image data.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const uint32_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IDAT" || type == "IEND" || length > bytes.size())
            break;
        // The chunk's data starts at +8 with two 4-byte densities, and the unit byte follows at
        // +16; only unit 1, the metre, gives a resolution.
        if (type == "pHYs" && length >= 9 && at + 8 + 9 <= bytes.size() && bytes[at + 16] == 1) {
            // Only the horizontal density is used: 2835 to the metre times 0.0254 is about 72 to
            // the inch.
            const uint32_t perMetre = BigEndian32(bytes, at + 8);
            if (perMetre > 0)
                facts.resolution = perMetre * 0.0254;
            break;
        }
        // A chunk's length leaves out its length, type and checksum fields of 4 bytes each. The
        // header chunk at 8 holds 13 bytes, so the next starts at 33.
        at += std::size_t(length) + 12;
    }
    return facts;
}

PictureFacts ExamineJPEG(std::string_view bytes)
{
    PictureFacts facts{.format = PictureFacts::Format::kJPEG};
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (uint8_t(bytes[at]) != 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = uint8_t(bytes[at + 1]);
        // A marker may be preceded by fill bytes of 0xFF; one step at a time leaves the last of
        // them as the marker's prefix.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const uint16_t length = BigEndian16(bytes, at + 2);
        // The JFIF segment: density unit 1 is per inch, 2 per centimetre.
        if (marker == 0xE0 && bytes.substr(at + 4, 5) == std::string_view("JFIF\0", 5) && at + 16 <= bytes.size()) {
            const uint8_t unit = uint8_t(bytes[at + 11]);
            const uint16_t density = BigEndian16(bytes, at + 12);
            if (density > 0 && (unit == 1 || unit == 2))
                facts.resolution = unit == 1 ? double(density) : density * 2.54;
        }
        // These markers open a frame header; C4, C8 and CC lie in the same range but are none.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && at + 10 <= bytes.size()) {
            // After marker, length and a precision byte, height comes before width.
            facts.height = BigEndian16(bytes, at + 5);
            facts.width = BigEndian16(bytes, at + 7);
            const uint8_t components = uint8_t(bytes[at + 9]);
            facts.colorSpace = components == 1   ? IImageColorUtils::kGray
                               : components == 4 ? IImageColorUtils::kCMYK
                                                 : IImageColorUtils::kRGB;
            break;
        }
        // Compressed data follows the start of scan, so no segment can be stepped over after it. A
        // length counts its own two bytes, and one below 2 cannot be right.
        if (marker == 0xDA || length < 2)
            break;
        at += std::size_t(length) + 2;
    }
    return facts;
}

} // namespace

/// Addresses of the asset folder and of the cloud's downloaded copies, which the asset folder resolves.
bool IsAssetAddress(const URI& uri)
{
    const std::u16string& scheme = uri.GetComponent(URI::kScheme);
    return scheme == AssetFolder::kScheme || scheme == AssetFolder::kCloudScheme;
}

std::optional<std::filesystem::path> Resolve(const URI& uri)
{
    if (IsAssetAddress(uri))
        return AssetFolder::Resolve(uri);
    if (uri.GetComponent(URI::kScheme) != u"file" || !uri.GetComponent(URI::kAuthority).empty()
        || !uri.GetComponent(URI::kQuery).empty() || !uri.GetComponent(URI::kFragment).empty())
        return std::nullopt;
    const std::filesystem::path file(lumocore::ToUTF8(uri.GetComponent(URI::kPath)));
    if (!file.is_absolute() || !file.has_filename())
        return std::nullopt;
    // Folds "." and ".." by text alone, without asking the disk: /a/b/../c.png becomes /a/c.png.
    return file.lexically_normal();
}

URI FileURI(const std::filesystem::path& file)
{
    URI uri;
    uri.SetComponent(URI::kScheme, u"file");
    // Normalised as in Resolve, so /a/./c.png and /a/c.png give one URI; resources are looked up
    // by comparing URIs.
    uri.SetComponent(URI::kPath, lumocore::ToUTF16(file.lexically_normal().string()));
    return uri;
}

ErrorCode Read(const URI& uri, std::string& bytes)
{
    if (IsAssetAddress(uri))
        return AssetFolder::Read(uri, bytes);
    return AssetFolder::ReadResolved(Resolve(uri), bytes);
}

PictureFacts Examine(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return ExaminePNG(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return ExamineJPEG(bytes);
    if (LayeredPicture::IsLayered(bytes)) {
        PictureFacts facts = ExaminePNG(LayeredPicture::FirstLayer(bytes));
        // Set after the PNG parser, which marks its facts as PNG. A damaged document still gets
        // this format, but with no size or colour space.
        facts.format = PictureFacts::Format::kLayered;
        return facts;
    }
    return {};
}

} // namespace LinkFiles
