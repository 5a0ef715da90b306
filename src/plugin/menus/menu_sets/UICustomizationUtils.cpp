/*
 * Turns menu-set names into files and back, checks a typed name and compares two sets.
 * GetMenuSetFile joins a name to the folder that GetMenuSetFolder picks and recognises the files
 * there through GetMenuSetName; CheckMenuSetName relies on it for both validity and existence. No
 * state is kept, so each call looks at the folder anew.
 */
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"

#include "hostlib/base/FileUtils.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"

#include <algorithm>

namespace UICustomizationUtils {

TyFile GetMenuSetFolder(bool preset)
{
    const ZqString folder = ZqString::Key("kMenuSetFolderName").Translated();
    return preset ? FileUtils::GetPresetsFolder(folder, WLocaleSetting::GetLocale())
                  : FileUtils::GetAppRoamingDataFolder(folder);
}

TyFile GetMenuSetFile(const ZqString& setName, bool preset)
{
    const ZqString fileName = setName + ZqString::Literal(".") + ZqString::Literal(kMenuSetExtension);
    // The bare name is tested too, because the extension would hide an empty one: it would become
    // ".tyms".
    if (!FileUtils::IsValidFileName(setName) || !FileUtils::IsValidFileName(fileName))
        return {};
    const TyFile folder = GetMenuSetFolder(preset);
    TyFile file = FileUtils::Join(folder, fileName);
    if (file.Exists())
        return file;
    // A set is listed whatever the case of its extension, and files here tell cases apart: the listed one is the one
    // to read and replace.
    for (const TyFile& listed : FileUtils::ListFolder(folder)) {
        // Only the extension may differ in case here: "Mine.TYMS" is found for "Mine".
        if (GetMenuSetName(listed) == setName)
            return listed;
    }
    // No such file yet: this is the path under which a new set would be stored.
    return file;
}

ZqString GetMenuSetName(const TyFile& file)
{
    if (!FileUtils::GetExtension(file).IsEqual(ZqString::Literal(kMenuSetExtension), false))
        return {};
    return FileUtils::GetBaseFileName(file);
}

MenuSetNameCheck CheckMenuSetName(ZqString& name, const ZqString& defaultName)
{
    name.Trim();
    const TyFile file = GetMenuSetFile(name, false);
    if (file.IsEmpty())
        return MenuSetNameCheck::kInvalidFileName;
    // Tested before existence, so the default name is refused as such even when the user's folder
    // has a file of that name.
    if (name.IsEqual(defaultName, false))
        return MenuSetNameCheck::kDefaultName;
    return file.Exists() ? MenuSetNameCheck::kFileExists : MenuSetNameCheck::kUsable;
}

bool IsMenuSetDifferent(const IMenuCustomizationData& a, const IMenuCustomizationData& b)
{
    if (a.GetCurrentMenuSetName() != b.GetCurrentMenuSetName() || a.IsPreset() != b.IsPreset())
        return true;
    if (a.GetHiddenSubMenus().size() != b.GetHiddenSubMenus().size()
        || a.GetHiddenMenuItems().size() != b.GetHiddenMenuItems().size()
        || a.GetSubMenuColors().size() != b.GetSubMenuColors().size()
        || a.GetMenuActionColors().size() != b.GetMenuActionColors().size())
        return true;
    const auto hiddenInB = [&](const ZqString& path) { return b.IsSubMenuHidden(path); };
    const auto itemHiddenInB = [&](ActionID action) { return b.IsMenuItemHidden(action); };
    const auto sameSubMenuColor = [&](const ColouredSubMenu& entry) {
        return b.GetSubMenuColor(entry.path) == entry.color;
    };
    const auto sameItemColor = [&](const ColouredMenuItem& entry) {
        return b.GetMenuActionColor(entry.action) == entry.color;
    };
    // The sizes are equal by now, so finding each entry of `a` in `b` is enough, provided no list
    // holds an entry twice.
    return !std::ranges::all_of(a.GetHiddenSubMenus(), hiddenInB)
           || !std::ranges::all_of(a.GetHiddenMenuItems(), itemHiddenInB)
           || !std::ranges::all_of(a.GetSubMenuColors(), sameSubMenuColor)
           || !std::ranges::all_of(a.GetMenuActionColors(), sameItemColor);
}

} // namespace UICustomizationUtils
