#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What an extension's folder says of it in its `manifest.json` (the format is in docs/extensions.md): who it is, the
/// script that runs it, the panels it shows and the commands it takes. Every path in it lies inside the folder.
struct ExtensionManifest {
    struct Panel {
        /// Unique within the extension; the script names the panel by it.
        std::string id;
        std::string title;
        /// The panel's icon, inside the folder; empty for none.
        std::filesystem::path icon;
        /// The size the panel opens at, in layout units.
        int width = 0;
        int height = 0;
    };

    std::string id;
    std::string name;
    std::string version;
    /// The folder as found, and the script inside it.
    std::filesystem::path folder;
    std::filesystem::path main;
    std::vector<Panel> panels;
    std::vector<std::string> commands;
};

/// The name of the file in each extension's folder.
inline constexpr std::string_view kExtensionManifestFileName = "manifest.json";

/// Reads a manifest's text; `folder` is where it was found, whose files the paths in it must name. A failure says why,
/// in words for the log.
[[nodiscard]] std::variant<ExtensionManifest, std::string> ParseExtensionManifest(std::string_view text,
                                                                                  const std::filesystem::path& folder);
