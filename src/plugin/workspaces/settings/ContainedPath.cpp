/*
 * Checks that names and files stay below a folder, once by their text and once by where they lead
 * on disk. Resolve does both: it vets each component, then asks IsInside about the joined path.
 * RelativeName compares the path texts alone.
 */
#include "plugin/workspaces/settings/ContainedPath.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

bool IsPlainComponent(std::string_view component)
{
    // The length 2 is given because the literal contains a NUL, at which a plain C string would
    // end.
    return !component.empty() && component != "." && component != ".."
           && component.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos;
}

fs::path Followed(const fs::path& path)
{
    std::error_code error;
    // Resolves the part that exists and normalizes the rest, so a file that is yet to be created
    // can be checked too.
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path() : resolved;
}

} // namespace

namespace ContainedPath {

std::optional<TyFile> Resolve(const TyFile& folder, std::string_view relative)
{
    if (relative.empty() || relative.front() == '/')
        return std::nullopt;
    fs::path path = folder.GetPath();
    // The bound includes the size so that a trailing slash is caught: for "a/" the second round
    // starts at 2, yields an empty component and is refused.
    for (std::size_t start = 0; start <= relative.size();) {
        const std::size_t slash = std::min(relative.find('/', start), relative.size());
        const std::string_view name = relative.substr(start, slash - start);
        if (!IsPlainComponent(name))
            return std::nullopt;
        path /= name;
        start = slash + 1;
    }
    const TyFile file(path);
    if (!IsInside(folder, file))
        return std::nullopt;
    return file;
}

bool IsInside(const TyFile& folder, const TyFile& file)
{
    const fs::path base = Followed(folder.GetPath());
    const fs::path target = Followed(file.GetPath());
    if (base.empty() || target.empty())
        return false;
    // Whole components are compared, so "/p/ab" is not inside "/p/a". The folder itself does not
    // count as inside.
    const auto [end, unused] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return end == base.end() && target != base;
}

std::optional<std::string> RelativeName(const TyFile& folder, const TyFile& file)
{
    const fs::path relative = file.GetPath().lexically_relative(folder.GetPath());
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return relative.generic_string();
}

} // namespace ContainedPath
