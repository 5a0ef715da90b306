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
/// program runs, so the tree is walked once rather than for each look-up.
const std::vector<TyFile>& AllFiles()
{
    static const std::vector<TyFile> files = FileUtils::FindFiles(Resources::GetFolder(), "");
    return files;
}

} // namespace

std::vector<TyFile> Resources::FindAll(std::string_view suffix)
{
    std::vector<TyFile> found;
    for (const TyFile& file : AllFiles()) {
        if (file.GetPath().native().ends_with(suffix))
            found.push_back(file);
    }
    return found;
}
