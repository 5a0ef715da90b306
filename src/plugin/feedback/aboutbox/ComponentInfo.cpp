/*
 * Builds the version texts of the component information: a sorted list gathered from the service's
 * providers, and the application's own number. The providers may come in any order, as the joining
 * sorts them.
 */
#include "plugin/feedback/aboutbox/ComponentInfo.h"

#include "hostlib/session/services/IServiceRegistry.h"
#include "plugin/feedback/aboutbox/api/IComponentVersion.h"
#include "plugin/shell/application/api/ProductSettings.h"

#include <algorithm>

std::string JoinComponentEntries(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (const auto& [name, version] : entries)
        lines.emplace_back(name).append(": ").append(version);
    // Whole lines are sorted, not names, so the ": " after a name takes part in the comparison,
    // and capitals come before small letters.
    std::ranges::sort(lines);
    std::string list;
    for (const std::string& line : lines) {
        // Each line holds at least ": ", so the list is empty only before the first line.
        if (!list.empty())
            list += ",\n";
        list += line;
    }
    return list;
}

ZqString ComponentListOfServices()
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& component : QueryServices<IComponentVersion>(kComponentVersionService))
        entries.emplace_back(component->GetComponentName().GetUTF8String(),
                             component->GetComponentVersion().GetUTF8String());
    return ZqString::Literal(JoinComponentEntries(entries));
}

ZqString ApplicationVersionText()
{
    return ZqString::Literal(
        std::to_string(ProductSettings::kMajorVersion) + "." + std::to_string(ProductSettings::kMinorVersion) + "."
        + std::to_string(ProductSettings::kPatchVersion) + "." + std::to_string(ProductSettings::kBuildNumber));
}
