/*
 * Turns asset addresses into file paths and reads the files behind them. `Resolve` is the gate: it
 * takes an address apart, picks the rule for its scheme and returns a canonical path or nothing.
 * `List` passes every name it finds through that same gate, so it offers only what `Resolve`
 * accepts, and `Read` resolves before it opens anything. The folder is looked up anew on each
 * call, so a folder set for testing takes effect at once.
 */
#include "host/links/AssetFolder.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/Resources.h"
#include "hostlib/links/IAssetImport.h"
#include "platform/lumo/core/Unicode.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace AssetFolder {
namespace {

// Empty means that the supplied folder is used.
std::optional<std::filesystem::path>& FolderForTesting()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}

/// A name of one file in one folder: no separator, no parent, no control character.
bool IsPlainName(const std::u16string& name)
{
    // These names would lead to the folder itself or its parent instead of a file in it.
    if (name.empty() || name == u"." || name == u"..")
        return false;
    return std::ranges::none_of(name, [](char16_t c) { return c == u'/' || c == u'\\' || c < 0x20 || c == 0x7F; });
}

/// The cloud's copy that the path names, when it lies in the cloud's folder of downloads.
std::optional<std::filesystem::path> ResolveCloudCopy(const std::u16string& path)
{
    if (path.empty())
        return std::nullopt;
    std::error_code error;
    // Resolves links and ".." as far as the path exists, and allows the rest to be missing.
    const std::filesystem::path downloads = std::filesystem::weakly_canonical(
        FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Cloud")).GetPath() / "Downloads", error);
    if (error)
        return std::nullopt;
    const std::filesystem::path file(lumocore::ToUTF8(path));
    // A relative path would depend on the process's current directory.
    if (!file.is_absolute())
        return std::nullopt;
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
    if (error)
        return std::nullopt;
    // Compares whole path components, not characters: with downloads at C:\Cloud\Downloads, the
    // path C:\Cloud\Downloads2\a.png differs at the third name and is refused. Files in subfolders
    // pass; the downloads folder itself does not.
    const auto [folderEnd, at] = std::ranges::mismatch(downloads, target);
    if (folderEnd != downloads.end() || at == target.end())
        return std::nullopt;
    return target;
}

} // namespace

std::filesystem::path Folder()
{
    if (FolderForTesting())
        return *FolderForTesting();
    return Resources::GetFolder("host_assets").GetPath();
}

void SetFolderForTesting(std::optional<std::filesystem::path> folder)
{
    FolderForTesting() = std::move(folder);
}

std::optional<std::filesystem::path> Resolve(const URI& uri)
{
    if (!uri.GetComponent(URI::kAuthority).empty() || !uri.GetComponent(URI::kQuery).empty()
        || !uri.GetComponent(URI::kFragment).empty())
        return std::nullopt;
    if (uri.GetComponent(URI::kScheme) == kCloudScheme)
        return ResolveCloudCopy(uri.GetComponent(URI::kPath));
    if (uri.GetComponent(URI::kScheme) != kScheme)
        return std::nullopt;
    const std::u16string& name = uri.GetComponent(URI::kPath);
    if (!IsPlainName(name))
        return std::nullopt;

    std::error_code error;
    // The folder is made canonical as well, or the comparison below would fail whenever the folder
    // is itself reached through a link.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(Folder(), error);
    if (error)
        return std::nullopt;
    const std::filesystem::path file = folder / std::filesystem::path(lumocore::ToUTF8(name));
    // A link in the folder may lead anywhere: what it leads to must be in the folder too.
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
    if (error || target.parent_path() != folder)
        return std::nullopt;
    // The link's destination is returned, not the link, so readers open the path that was checked.
    return target;
}

std::vector<Asset> List()
{
    std::vector<Asset> assets;
    std::error_code error;
    // A folder that can't be opened gives an empty list.
    for (std::filesystem::directory_iterator entry(Folder(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(".") || !entry->is_regular_file(error))
            continue;
        if (!lumocore::IsValidUTF8(name) || !Resolve(AddressOf(name)))
            continue;
        assets.push_back({name, AddressOf(name).GetURI()});
    }
    std::ranges::sort(assets, {}, &Asset::name);
    return assets;
}

ErrorCode Read(const URI& uri, std::string& bytes)
{
    return ReadResolved(Resolve(uri), bytes);
}

ErrorCode ReadResolved(const std::optional<std::filesystem::path>& file, std::string& bytes)
{
    if (!file)
        return kImportAccessError;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*file, error))
        return kImportMissingError;
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    if (error)
        return kImportMissingError;
    // Checked before any byte is read; a file of exactly `kMostBytes` still passes.
    if (size > kMostBytes)
        return kImportUnsupportedError;
    std::ifstream input(*file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    // Catches a file that failed to open, and one whose length changed after it was measured.
    if ((!input.good() && !input.eof()) || bytes.size() != size)
        return kImportMissingError;
    return kSuccess;
}

// Doesn't check the name; `Resolve` does that.
URI AddressOf(const std::string& name)
{
    URI uri;
    uri.SetComponent(URI::kScheme, kScheme);
    uri.SetComponent(URI::kPath, lumocore::ToUTF16(name));
    return uri;
}

} // namespace AssetFolder
