#include "hostlib/base/Resources.h"

#include "hostlib/base/FileUtils.h"

TyFile Resources::GetFolder(std::string_view owner)
{
    static const TyFile root = FileUtils::GetAppInstallationFolder("resources");
    return FileUtils::Join(root, ZqString::Literal(owner));
}

std::optional<TyFile> Resources::Find(std::string_view owner, std::string_view name)
{
    const std::filesystem::path folder = GetFolder(owner).GetPath();
    const std::string language = LocaleIDConversionUtils::GetFullEnumString(WLocaleSetting::GetLocale());
    for (const TyFile& file : {TyFile(folder / language / name), TyFile(folder / name)}) {
        if (file.Exists())
            return file;
    }
    return std::nullopt;
}

namespace {

/// Every file below the resources' folder, sorted by path. The installation's resources do not change while the
/// program runs, so the tree is walked once rather than for each look-up. The paths are kept as plain text: a path
/// object keeps each of its parts besides, several times the room.
const std::vector<std::string>& AllFiles()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        for (const TyFile& file : FileUtils::FindFiles(Resources::GetFolder(), ""))
            names.push_back(file.GetPath().native());
        return names;
    }();
    return files;
}

} // namespace

std::vector<TyFile> Resources::FindAll(std::string_view suffix)
{
    std::vector<TyFile> found;
    for (const std::string& name : AllFiles()) {
        if (name.ends_with(suffix))
            found.emplace_back(std::filesystem::path(name));
    }
    return found;
}
