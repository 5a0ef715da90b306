#include "plugin/workspaces/settings/ProfileSettings.h"

namespace ProfileSettings {

std::vector<ZqString> Folders()
{
    // The workspace manager keeps them in "Workspaces"; the menu sets' folder has a translated name.
    return {ZqString::Literal("Workspaces"), ZqString("kMenuSetFolderName").Translated()};
}

bool IsSettingsFile(std::string_view relativeName)
{
    if (relativeName == kSuppressedUIFileName)
        return true;
    for (const ZqString& folder : Folders()) {
        const std::string prefix = folder.GetUTF8String() + '/';
        if (relativeName.starts_with(prefix) && relativeName.size() > prefix.size())
            return true;
    }
    return false;
}

} // namespace ProfileSettings
