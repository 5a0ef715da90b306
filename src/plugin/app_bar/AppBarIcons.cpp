/*
 * Turns a file name from a layout into the bytes of a numbered resource. The name's ending picks a
 * type from the first table and the string table supplies the number; the second table turns type
 * and number into a path, which is opened as a stream. GetBinary runs that whole chain for the
 * layout engine. A failed step is reported and then answered with a fallback value or an empty
 * result, so the later steps must cope with a spec that names no file.
 */
#include "plugin/app_bar/AppBarIcons.h"

#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/Assertions.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kResourceOwner = "app_bar";

struct SuffixType {
    std::u16string_view suffix;
    std::uint32_t type;
};

// Tested in this order: the first suffix that the name contains decides.
constexpr std::array kSuffixTypes{
    SuffixType{u"_N.png", AppBarResourceType("PNGA")},
    SuffixType{u"_R.png", AppBarResourceType("PNGR")},
    SuffixType{u"_N_D.png", AppBarResourceType("PNGD")},
    SuffixType{u"_R_D.png", AppBarResourceType("PNGK")},
    SuffixType{u".png", AppBarResourceType("PNGA")},
    SuffixType{u"_N@2x.svg", AppBarResourceType("SVGA")},
    SuffixType{u"_R@2x.svg", AppBarResourceType("SVGR")},
    SuffixType{u"_N_D@2x.svg", AppBarResourceType("SVGD")},
    SuffixType{u"_R_D@2x.svg", AppBarResourceType("SVGK")},
    SuffixType{u".svg", AppBarResourceType("SVGA")},
    SuffixType{u".plm", kLayoutResourceType},
    SuffixType{u".trv", kSheetResourceType},
};

// How the files of each type are named after their number.
struct TypeFile {
    std::uint32_t type;
    // An empty folder also marks the type as no image: IsAppBarImageType goes by this field once
    // the type matches.
    std::string_view folder;
    std::string_view suffix;
};

constexpr std::array kTypeFiles{
    TypeFile{AppBarResourceType("PNGA"), "icons/", ".png"},
    TypeFile{AppBarResourceType("PNGR"), "icons/", "_R.png"},
    TypeFile{AppBarResourceType("PNGD"), "icons/", "_D.png"},
    TypeFile{AppBarResourceType("PNGK"), "icons/", "_R_D.png"},
    TypeFile{AppBarResourceType("SVGA"), "icons/", ".svg"},
    TypeFile{AppBarResourceType("SVGR"), "icons/", "_R.svg"},
    TypeFile{AppBarResourceType("SVGD"), "icons/", "_D.svg"},
    TypeFile{AppBarResourceType("SVGK"), "icons/", "_R_D.svg"},
    TypeFile{kLayoutResourceType, "", ".plm"},
    TypeFile{kSheetResourceType, "", ".trv"},
};

constexpr std::uint32_t kDefaultLocale = 0x00010000;

/// Replaces the scale mark `mark` by ".png"; answers whether the name had it.
bool DropScaleMark(std::u16string& name, std::u16string_view mark)
{
    const auto at = name.find(mark);
    if (at == std::u16string::npos)
        return false;
    name = name.substr(0, at) + u".png";
    return true;
}

void Report(const std::string& text)
{
    ASSERT_FAIL(text);
}

} // namespace

bool IsAppBarImageType(std::uint32_t type)
{
    for (const TypeFile& file : kTypeFiles)
        if (file.type == type)
            return !file.folder.empty();
    return false;
}

AppBarResourceSpec MakeAppBarIconResourceSpec(const ZqString& name)
{
    std::u16string text = name.GetWideString();
    const bool doubled = DropScaleMark(text, u"@2x.png");
    const bool threeToTwo = DropScaleMark(text, u"@3to2x.png");

    // Zero stands for "no suffix matched"; no entry of the table has that type.
    std::uint32_t type = 0;
    for (const SuffixType& entry : kSuffixTypes) {
        if (text.find(entry.suffix) != std::u16string::npos) {
            type = entry.type;
            break;
        }
    }
    if (type == 0) {
        Report("Can't compute resource type from resource name \"" + name.GetUTF8String() + "\"");
        // With the plug-in id 0, AppBarResourceFileName answers none for this spec, so no stream
        // is opened for it.
        return {.locale = kDefaultLocale, .pluginID = 0, .type = kUnknownResourceType, .id = 0, .flag = 1};
    }

    // The string table's text for a file name is its resource number.
    ZqString translated = ZqString::Key(text);
    translated.Translate();
    const auto number = translated.GetAsNumber();
    if (!number)
        Report("Bad resource id");
    // A text that is no number goes on as 0, which for an image then fails the range check below
    // as well.
    std::int32_t id = number.value_or(0);
    // The range holds for the number before the scale offset is added, so this test has to come
    // first. A number outside it is reported but still used.
    if (IsAppBarImageType(type) && (id < kFirstAppBarImageID || id > kLastAppBarImageID)) {
        char message[128];
        std::snprintf(message, sizeof message, "Id out of range, expected in range %d to %d, but got %d",
                      kFirstAppBarImageID, kLastAppBarImageID, id);
        Report(message);
    }
    if (doubled)
        id += 6000;
    else if (threeToTwo)
        id += 12000;
    return {.locale = kDefaultLocale, .pluginID = kFrontisPluginID, .type = type, .id = id, .flag = 1};
}

std::optional<std::string> AppBarResourceFileName(const AppBarResourceSpec& spec)
{
    if (spec.pluginID != kFrontisPluginID)
        return std::nullopt;
    for (const TypeFile& file : kTypeFiles)
        if (file.type == spec.type)
            return std::string(file.folder) + std::to_string(spec.id) + std::string(file.suffix);
    return std::nullopt;
}

std::unique_ptr<IZqStream> OpenAppBarResource(const AppBarResourceSpec& spec)
{
    const auto file = AppBarResourceFileName(spec);
    return file ? StreamUtil::CreateResourceStreamRead(kResourceOwner, *file) : nullptr;
}

CAppBarIconsProvider& CAppBarIconsProvider::Get()
{
    static CAppBarIconsProvider provider;
    return provider;
}

void CAppBarIconsProvider::GetBinary(const std::u16string& name, const std::u16string& type,
                                     std::vector<std::uint8_t>& bytes)
{
    // The engine passes name and type apart; joining them restores the ending that the suffix and
    // scale tests need. Another type leaves the name as it is.
    std::u16string file = name;
    if (type == u"png")
        file += u".png";
    else if (type == u"svg")
        file += u".svg";
    const AppBarResourceSpec spec = MakeAppBarIconResourceSpec(ZqString::Key(file));
    const auto stream = OpenAppBarResource(spec);
    // On failure `bytes` stays as the caller passed it.
    if (!stream) {
        Report("Could not create a stream for a file with name \"" + ZqString::Key(name).GetUTF8String() + "\"");
        return;
    }
    if (!IsAppBarImageType(spec.type))
        Report("CAppBarIconsProvider::GetBinary: not a PNG or SVG resource");
    stream->Seek(0);
    const std::string_view read = stream->ReadBytes(stream->GetSize());
    // Appends, so what the vector already held stays in front.
    bytes.insert(bytes.end(), read.begin(), read.end());
}

bool CAppBarIconsProvider::HandlesResourceType(const std::u16string& type) const
{
    return type == u"png" || type == u"svg";
}
