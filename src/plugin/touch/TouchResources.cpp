#include "plugin/touch/TouchResources.h"

#include "hostlib/base/Resources.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/streams/FileDescriptor.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/Assertions.h"

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <string_view>

namespace {

struct SuffixType {
    std::u16string_view suffix;
    std::uint32_t type;
};

// Tested in this order, as substrings: the first that the name contains decides.
constexpr std::array kSuffixTypes{
    SuffixType{u"_N.png", kTouchPNGNormal},     SuffixType{u"_R.png", kTouchPNGRollover},
    SuffixType{u"_N_D.png", kTouchPNGDisabled}, SuffixType{u"_R_D.png", kTouchPNGRolloverDisabled},
    SuffixType{u".png", kTouchPNGNormal},       SuffixType{u".svg", kTouchSVG},
    SuffixType{u".plim", kTouchLayoutType},     SuffixType{u".trv", kTouchSheetType},
};

struct TypeFile {
    std::uint32_t type;
    std::string_view folder;
    std::string_view suffix;
};

constexpr std::array kTypeFiles{
    TypeFile{kTouchPNGNormal, "icons/", ".png"},     TypeFile{kTouchPNGRollover, "icons/", "_R.png"},
    TypeFile{kTouchPNGDisabled, "icons/", "_D.png"}, TypeFile{kTouchPNGRolloverDisabled, "icons/", "_R_D.png"},
    TypeFile{kTouchSVG, "icons/", ".svg"},           TypeFile{kTouchLayoutType, "", ".plim"},
    TypeFile{kTouchSheetType, "", ".trv"},
};

/// The owners of the resources, by plug-in: the touch views' own, and the application's.
std::optional<std::string_view> OwnerOf(std::uint32_t pluginID)
{
    if (pluginID == kFrontisTouchPluginID)
        return "touch";
    if (pluginID == kHostApplicationPluginID)
        return "host_app";
    return std::nullopt;
}

/// Cuts the name at the scale mark and ends it in ".png"; answers whether it had the mark.
bool CutScaleMark(std::u16string& name, std::u16string_view mark)
{
    const auto at = name.find(mark);
    if (at == std::u16string::npos)
        return false;
    name = name.substr(0, at) + u".png";
    return true;
}

std::uint32_t UILocaleWord()
{
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    return std::uint32_t(locale.featureSet) << 16 | std::uint16_t(locale.language);
}

} // namespace

bool IsTouchImageType(std::uint32_t type)
{
    return type == kTouchPNGNormal || type == kTouchPNGRollover || type == kTouchPNGDisabled
           || type == kTouchPNGRolloverDisabled || type == kTouchSVG;
}

TouchResourceSpec ResourceSpecFromName(const ZqString& name)
{
    std::u16string text = name.GetWideString();
    const bool doubled = CutScaleMark(text, u"@2x.png") || CutScaleMark(text, u"_hidpi.png");
    const bool threeToTwo = CutScaleMark(text, u"@3to2x.png");

    std::uint32_t type = 0;
    for (const SuffixType& entry : kSuffixTypes) {
        if (text.find(entry.suffix) != std::u16string::npos) {
            type = entry.type;
            break;
        }
    }
    if (type == 0) {
        ASSERT_FAIL("Can't compute resource type from resource name \"" + name.GetUTF8String() + "\"");
        return {.locale = 0x10000, .pluginID = 0, .type = kTouchUnknownType, .id = 0, .final = true};
    }

    // The string table may give a name its number; a name that is a number already stands for itself, up to its
    // first marker or extension.
    ZqString translated = ZqString::Key(text);
    translated.Translate();
    std::u16string digits = translated.GetWideString();
    digits = digits.substr(0, digits.find_first_of(u"._@"));
    const auto number = digits.empty() ? std::nullopt : ZqString::Key(digits).GetAsNumber();
    if (!number)
        ASSERT_FAIL("Bad resource id");
    std::int32_t id = number.value_or(0);
    if (IsTouchImageType(type) && id != 200 && (id < kFirstTouchImageID || id > kLastTouchImageID)) {
        char message[96];
        std::snprintf(message, sizeof message, "Id out of range, expected in range %d to %d, but got %d",
                      kFirstTouchImageID, kLastTouchImageID, id);
        ASSERT_FAIL(message);
    }
    if (doubled)
        id += 6000;
    else if (threeToTwo)
        id += 12000;
    return {.locale = UILocaleWord(),
            .pluginID = id == 200 ? kHostApplicationPluginID : kFrontisTouchPluginID,
            .type = type,
            .id = id,
            .final = true};
}

std::optional<std::string> TouchResourceFileName(const TouchResourceSpec& spec)
{
    if (!OwnerOf(spec.pluginID))
        return std::nullopt;
    for (const TypeFile& file : kTypeFiles)
        if (file.type == spec.type)
            return std::string(file.folder) + std::to_string(spec.id) + std::string(file.suffix);
    return std::nullopt;
}

std::unique_ptr<IZqStream> OpenTouchResource(const TouchResourceSpec& spec)
{
    const auto owner = OwnerOf(spec.pluginID);
    const auto file = TouchResourceFileName(spec);
    return owner && file ? StreamUtil::CreateResourceStreamRead(*owner, *file) : nullptr;
}

namespace {

/// The two folders where the owner's resources may be, the interface language's own first, each ended by a "/".
/// They are made again only when the language changes: the touch views read a resource for each icon they show.
struct OwnerFolders {
    std::string_view owner;
    ZqLocaleId locale;
    std::string localized;
    std::string plain;
};

const OwnerFolders& FoldersOf(std::string_view owner)
{
    static std::array<OwnerFolders, 2> folders{OwnerFolders{.owner = "touch"}, OwnerFolders{.owner = "host_app"}};
    OwnerFolders& entry = owner == folders[0].owner ? folders[0] : folders[1];
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    if (entry.plain.empty() || entry.locale.featureSet != locale.featureSet
        || entry.locale.language != locale.language) {
        entry.locale = locale;
        entry.plain = Resources::GetFolder(owner).GetPath().native() + "/";
        entry.localized = entry.plain + LocaleIDConversionUtils::GetFullEnumString(locale) + "/";
    }
    return entry;
}

/// Opens the resource's file, in the language's folder or else in the owner's; false when neither has it.
bool OpenResourceFile(FileDescriptor& descriptor, std::string_view owner, std::string_view fileName)
{
    static std::string path;
    const OwnerFolders& folders = FoldersOf(owner);
    for (const std::string* folder : {&folders.localized, &folders.plain}) {
        path.assign(*folder).append(fileName);
        if (descriptor.Open(path.c_str(), O_RDONLY))
            return true;
    }
    return false;
}

/// Appends the whole resource to `bytes`, read from its file straight into them: the one allocation is theirs, sized
/// by the file's length.
template <class Bytes>
void ReadWhole(Bytes& bytes, const std::string& name)
{
    const TouchResourceSpec spec = ResourceSpecFromName(ZqString::Key(std::string_view(name)));
    const auto owner = OwnerOf(spec.pluginID);
    const auto fileName = TouchResourceFileName(spec);
    FileDescriptor descriptor;
    if (!owner || !fileName || !OpenResourceFile(descriptor, *owner, *fileName)) {
        ASSERT_FAIL("Could not create a stream for a file with name \"" + name + "\"");
        return;
    }
    if (!IsTouchImageType(spec.type) && spec.type != kTouchLayoutType && spec.type != kTouchSheetType) {
        ASSERT_FAIL("Need to implement read for this new type of resource?");
        return;
    }
    // A folder, a pipe or a device in the resource's place is read as nothing.
    const auto size = descriptor.RegularFileSize();
    if (!size)
        return;
    const std::size_t start = bytes.size();
    bytes.resize(start + *size);
    const auto read = descriptor.ReadUpTo(reinterpret_cast<char*>(bytes.data() + start), *size);
    // A file that could not be read gives nothing; one cut short while it was read gives what it still held.
    bytes.resize(start + (read ? *read : 0));
}

} // namespace

void ReadTouchResource(std::vector<std::uint8_t>& bytes, const std::string& name)
{
    ReadWhole(bytes, name);
}

void ReadTouchResource(std::string& text, const std::string& name)
{
    ReadWhole(text, name);
}

bool HasTouchResource(const std::string& name)
{
    const TouchResourceSpec spec = ResourceSpecFromName(ZqString::Key(std::string_view(name)));
    const auto owner = OwnerOf(spec.pluginID);
    const auto fileName = TouchResourceFileName(spec);
    FileDescriptor descriptor;
    return owner && fileName && OpenResourceFile(descriptor, *owner, *fileName);
}
