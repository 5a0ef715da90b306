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

std::vector<TyFile> Resources::FindAll(std::string_view suffix)
{
    return FileUtils::FindFiles(GetFolder(), suffix);
}
