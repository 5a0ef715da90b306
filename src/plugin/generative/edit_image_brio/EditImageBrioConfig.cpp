#include "plugin/generative/edit_image_brio/EditImageBrioConfig.h"

#include "hostlib/base/CoreFileUtils.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/identity/ServicesConnectionManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace EditImageBrio {
namespace {

constexpr std::array<std::string_view, 3> kPictureExtensions{".PNG", ".JPG", ".JPEG"};

/// The path with links and ".." resolved as far as it exists; empty when it cannot be.
std::filesystem::path Resolved(const std::filesystem::path& path)
{
    if (path.empty())
        return {};
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path() : resolved;
}

bool IsBelow(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    if (file.empty() || folder.empty())
        return false;
    const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end() && file != folder;
}

} // namespace

bool IsPlainEditableExtension(std::string_view upperExtension)
{
    const auto matches = [&](std::string_view dotted) { return dotted.substr(1) == upperExtension; };
    return std::ranges::any_of(kPictureExtensions, matches) || std::ranges::any_of(kNativeExtensions, matches);
}

bool ContainsEditableExtension(std::string_view upperName)
{
    const auto within = [&](std::string_view dotted) { return upperName.find(dotted) != std::string_view::npos; };
    return std::ranges::any_of(kPictureExtensions, within) || std::ranges::any_of(kNativeExtensions, within);
}

bool ContainsNativeExtension(std::string_view upperName)
{
    return std::ranges::any_of(
        kNativeExtensions, [&](std::string_view dotted) { return upperName.find(dotted) != std::string_view::npos; });
}

bool IsExcludedLocale(std::string_view locale)
{
    return std::ranges::find(kExcludedLocales, locale) != kExcludedLocales.end();
}

bool IsApplicationLocaleExcluded()
{
    return IsExcludedLocale(::GetAppLocale());
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

TyFile EditTempFolderPath()
{
    TyFile folder = CoreFileUtils::GetTempDir();
    if (!folder.IsEmpty())
        FileUtils::AppendPath(&folder, ZqString::Literal(kTempFolderName));
    return folder;
}

TyFile GetEditTempFolder()
{
    const TyFile folder = EditTempFolderPath();
    if (!folder.IsEmpty() && !FileUtils::IsDirectory(folder))
        FileUtils::CreateFolderIfNeeded(folder);
    return folder;
}

bool IsDirectlyInEditTempFolder(const TyFile& file)
{
    const std::filesystem::path resolved = Resolved(file.GetPath());
    const std::filesystem::path folder = Resolved(EditTempFolderPath().GetPath());
    return !folder.empty() && !resolved.empty() && resolved.parent_path() == folder;
}

bool IsUnderHostTempFolder(const TyFile& file)
{
    return IsBelow(Resolved(file.GetPath()), Resolved(CoreFileUtils::GetTempDir().GetPath()));
}

bool IsSingleFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos
           && name.find("..") == std::string_view::npos;
}

} // namespace EditImageBrio
