/*
 * Goes through the roots in order and through each root's entries by name, and collects the
 * manifests that load. Load turns every refusal into an empty result, so one bad folder does not
 * stop the others. The set of ids spans all the roots, which is what makes an earlier root win
 * over a later one.
 */
#include "plugin/extensions/ExtensionScanner.h"

#include "plugin/extensions/ExtensionLog.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <system_error>

namespace ExtensionScanner {

namespace {

namespace fs = std::filesystem;

/// A manifest is a few lines; a larger file is no manifest.
constexpr std::uintmax_t kLargestManifest = 256 * 1024;

// Compares whole components, so /x/ext2 is not inside /x/ext. The root itself does not count as
// inside either, since something must be left of the path after it.
bool LiesInside(const fs::path& root, const fs::path& path)
{
    const auto [rootEnd, pathAt] = std::ranges::mismatch(root, path);
    return rootEnd == root.end() && pathAt != path.end();
}

std::vector<fs::path> FoldersOf(const fs::path& root)
{
    std::vector<fs::path> folders;
    std::error_code error;
    // Files are listed too, and Load drops them. An error ends the listing but keeps what was
    // found until then.
    for (fs::directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error))
        folders.push_back(entry->path());
    // The directory iterator gives no fixed order, and the order decides which of two folders with
    // the same id is kept.
    std::ranges::sort(folders);
    return folders;
}

std::optional<std::string> ReadManifest(const fs::path& file)
{
    std::error_code error;
    // The size is asked first, so an oversized file is never read into memory.
    const auto size = fs::file_size(file, error);
    if (error || size > kLargestManifest)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open leaves the stream failed but not at its end. An empty file passes
    // here and is refused later as not JSON.
    if (!in && !in.eof())
        return std::nullopt;
    return text;
}

/// The extension in one folder of a root, or nothing, after a line in the log.
std::optional<ExtensionManifest> Load(const fs::path& canonicalRoot, const fs::path& folder)
{
    const std::string who = "folder \"" + folder.filename().string() + "\"";
    std::error_code error;
    const auto real = fs::canonical(folder, error);
    if (error || !LiesInside(canonicalRoot, real)) {
        ExtensionLog::Problem(who, "skipped: it leads outside its extensions folder");
        return std::nullopt;
    }
    // A plain file lying in the root is no mistake, so it is passed over without a line in the
    // log.
    if (!fs::is_directory(real, error))
        return std::nullopt;
    const fs::path file = folder / kExtensionManifestFileName;
    if (!fs::exists(file, error)) {
        ExtensionLog::Problem(who, "skipped: it has no manifest.json");
        return std::nullopt;
    }
    const auto text = ReadManifest(file);
    if (!text) {
        ExtensionLog::Problem(who, "skipped: its manifest cannot be read");
        return std::nullopt;
    }
    auto parsed = ParseExtensionManifest(*text, folder);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        ExtensionLog::Problem(who, "skipped: " + *reason);
        return std::nullopt;
    }
    return std::get<ExtensionManifest>(std::move(parsed));
}

} // namespace

std::vector<ExtensionManifest> Scan(const std::vector<fs::path>& roots)
{
    std::vector<ExtensionManifest> found;
    std::set<std::string, std::less<>> ids;
    for (const fs::path& root : roots) {
        std::error_code error;
        const auto canonicalRoot = fs::canonical(root, error);
        // A root that does not exist is skipped silently.
        if (error || !fs::is_directory(canonicalRoot, error))
            continue;
        for (const fs::path& folder : FoldersOf(root)) {
            auto manifest = Load(canonicalRoot, folder);
            if (!manifest)
                continue;
            // An id is taken only once its manifest has loaded, so a damaged folder does not block
            // a good one with the same id.
            if (!ids.insert(manifest->id).second) {
                ExtensionLog::Problem(manifest->id, "skipped in folder \"" + folder.filename().string()
                                                        + "\": an extension of that id is loaded already");
                continue;
            }
            found.push_back(std::move(*manifest));
        }
    }
    return found;
}

} // namespace ExtensionScanner
