/*
 * Turns a manifest's text into an ExtensionManifest, or into the reason it was refused. The text
 * is parsed first, then Read walks the document and its helpers throw Broken at the first thing
 * they cannot accept. ParseExtensionManifest catches that and returns the reason, so a half-filled
 * manifest never leaves here. Parsing also touches the disk, because the script and the icons must
 * exist when the manifest is read.
 */
#include "plugin/extensions/ExtensionManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <system_error>

namespace {

using nlohmann::json;

/// The panels' sizes keep within what a palette can show.
constexpr int kSmallestPanelSide = 80;
constexpr int kLargestPanelSide = 2000;
constexpr int kDefaultPanelWidth = 260;
constexpr int kDefaultPanelHeight = 320;
/// Ids are reverse domain names; nothing in them may reach into a path, a menu or a log line.
constexpr std::size_t kLongestId = 128;

// The reason is a phrase that follows "skipped: " in the log, so it begins in lower case and calls
// the extension "it".
struct Broken {
    std::string reason;
};

// A missing optional key gives empty text, but a key that is present must hold text: null or a
// number is refused even where the key is optional.
std::string TextOf(const json& object, std::string_view key, bool required)
{
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required)
            throw Broken{"it has no \"" + std::string(key) + "\""};
        return {};
    }
    if (!found->is_string())
        throw Broken{"its \"" + std::string(key) + "\" is not text"};
    return found->get<std::string>();
}

bool IsSafeId(std::string_view id)
{
    // The bytes of accented or other non-ASCII letters fall in none of the ranges, so "a.b-1"
    // passes while "a/b" and "é" fail.
    return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
               || c == '_';
    });
}

/// A path that the manifest names, as a file inside the folder, links followed; none that leaves it.
std::filesystem::path FileInside(const std::filesystem::path& folder, const std::string& relative,
                                 std::string_view what)
{
    const std::filesystem::path path(relative);
    // The root name is tested apart from is_absolute because on Windows "C:run.js" has a drive yet
    // is not absolute, and joining it to the folder could replace the folder.
    if (relative.empty() || path.is_absolute() || path.has_root_name())
        throw Broken{"its " + std::string(what) + " \"" + relative + "\" is not a path inside its folder"};
    std::error_code error;
    const auto root = std::filesystem::canonical(folder, error);
    if (error)
        throw Broken{"its folder cannot be read"};
    // Resolves links and ".." and fails for a missing file, so the comparison below works on real
    // locations and not on spelling.
    const auto file = std::filesystem::canonical(folder / path, error);
    if (error || !std::filesystem::is_regular_file(file, error))
        throw Broken{"its " + std::string(what) + " \"" + relative + "\" is missing"};
    // Compares whole path components: with the root /x/ab, the file /x/ab/run.js uses up the root
    // and passes, while /x/abc/run.js differs at "abc" and is refused.
    const auto [rootEnd, fileAt] = std::ranges::mismatch(root, file);
    if (rootEnd != root.end())
        throw Broken{"its " + std::string(what) + " \"" + relative + "\" lies outside its folder"};
    return folder / path;
}

int SideOf(const json& size, std::size_t index, int fallback)
{
    if (!size.is_array() || size.size() != 2 || !size[index].is_number())
        return fallback;
    // Clamped while still a double, so a huge number cannot overflow the conversion to int. 5000
    // becomes 2000, 10 becomes 80 and 300.9 is cut to 300.
    const double side = size[index].get<double>();
    return int(std::clamp(side, double(kSmallestPanelSide), double(kLargestPanelSide)));
}

ExtensionManifest::Panel PanelOf(const json& entry, const std::filesystem::path& folder, const std::string& name)
{
    if (!entry.is_object())
        throw Broken{"a panel is not an object"};
    ExtensionManifest::Panel panel;
    panel.id = TextOf(entry, "id", true);
    if (!IsSafeId(panel.id))
        throw Broken{"a panel's \"id\" is not a name of letters, digits, dots, hyphens and underscores"};
    panel.title = TextOf(entry, "title", false);
    if (panel.title.empty())
        panel.title = name;
    if (const std::string icon = TextOf(entry, "icon", false); !icon.empty())
        panel.icon = FileInside(folder, icon, "icon");
    // A missing size and an explicit null both end as null here and take the default sides; any
    // other wrong shape is refused rather than replaced.
    const json size = entry.value("size", json());
    if (!size.is_null() && (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()))
        throw Broken{"the \"size\" of panel \"" + panel.id + "\" is not [width, height]"};
    panel.width = SideOf(size, 0, kDefaultPanelWidth);
    panel.height = SideOf(size, 1, kDefaultPanelHeight);
    return panel;
}

ExtensionManifest Read(const json& document, const std::filesystem::path& folder)
{
    if (!document.is_object())
        throw Broken{"it is not a JSON object"};
    ExtensionManifest manifest;
    manifest.folder = folder;
    manifest.id = TextOf(document, "id", true);
    if (!IsSafeId(manifest.id))
        throw Broken{"its \"id\" is not a name of letters, digits, dots, hyphens and underscores"};
    manifest.name = TextOf(document, "name", false);
    // The id stands in for the name, and the name in turn for a panel without a title, so neither
    // is ever shown empty.
    if (manifest.name.empty())
        manifest.name = manifest.id;
    manifest.version = TextOf(document, "version", true);
    manifest.main = FileInside(folder, TextOf(document, "main", true), "script");

    // Without the key the list is empty, but an explicit null is not a list and is refused. The
    // same holds for the commands.
    const json panels = document.value("panels", json::array());
    if (!panels.is_array())
        throw Broken{"its \"panels\" is not a list"};
    std::set<std::string, std::less<>> panelIds;
    for (const json& entry : panels) {
        auto panel = PanelOf(entry, folder, manifest.name);
        if (!panelIds.insert(panel.id).second)
            throw Broken{"it names the panel \"" + panel.id + "\" twice"};
        manifest.panels.push_back(std::move(panel));
    }

    const json commands = document.value("commands", json::array());
    // All entries are checked before any is copied, so the loop below meets nothing but text.
    if (!commands.is_array() || !std::ranges::all_of(commands, [](const json& c) { return c.is_string(); }))
        throw Broken{"its \"commands\" is not a list of names"};
    for (const json& command : commands)
        manifest.commands.push_back(command.get<std::string>());
    return manifest;
}

} // namespace

std::variant<ExtensionManifest, std::string> ParseExtensionManifest(std::string_view text,
                                                                    const std::filesystem::path& folder)
{
    // The last argument makes bad JSON come back as a discarded value instead of an exception.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded())
        return std::string("its manifest is not JSON");
    try {
        return Read(document, folder);
    } catch (const Broken& broken) {
        return broken.reason;
    } catch (const json::exception&) {
        return std::string("its manifest holds a value of the wrong kind");
    }
}
