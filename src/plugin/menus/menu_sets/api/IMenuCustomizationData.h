#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "plugin/menus/menu_sets/api/MenuSetIds.h"

#include <vector>

class IZqStream;
class XMLWriter;

/// A menu set: the sub-menus (by path, "Main:&Edit") and menu items (by action) that are hidden or drawn in a menu
/// colour, with the set's name. The session workspace carries the current one; the host's menus apply it.
class IMenuCustomizationData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{53776};

    [[nodiscard]] virtual ZqString GetDefaultMenuSetName() const = 0;
    /// Takes the name and flags. With `loadFromFile` the set is first read from its file; when that fails nothing
    /// changes and the answer is false.
    virtual bool SetCurrentMenuSetInfo(const ZqString& name, bool modified, bool preset, bool loadFromFile) = 0;
    [[nodiscard]] virtual ZqString GetCurrentMenuSetName() const = 0;
    [[nodiscard]] virtual bool IsModified() const = 0;
    /// The default set or one installed with the application, rather than one the user saved.
    [[nodiscard]] virtual bool IsPreset() const = 0;

    virtual void HideSubMenu(const ZqString& path) = 0;
    virtual void ShowSubMenu(const ZqString& path) = 0;
    [[nodiscard]] virtual bool IsSubMenuHidden(const ZqString& path) const = 0;
    [[nodiscard]] virtual const std::vector<ZqString>& GetHiddenSubMenus() const = 0;
    virtual void SetHiddenSubMenus(const std::vector<ZqString>& paths) = 0;
    virtual void ClearHiddenSubMenus() = 0;

    virtual void HideMenuItem(ActionID action) = 0;
    virtual void ShowMenuItem(ActionID action) = 0;
    [[nodiscard]] virtual bool IsMenuItemHidden(ActionID action) const = 0;
    [[nodiscard]] virtual const std::vector<ActionID>& GetHiddenMenuItems() const = 0;
    virtual void SetHiddenMenuItems(const std::vector<ActionID>& actions) = 0;
    virtual void ClearHiddenMenuItems() = 0;

    /// `kNoMenuColor` removes the colour.
    virtual void SetSubMenuColor(const ZqString& path, std::uint32_t color) = 0;
    [[nodiscard]] virtual std::uint32_t GetSubMenuColor(const ZqString& path) const = 0;
    [[nodiscard]] virtual const std::vector<ColouredSubMenu>& GetSubMenuColors() const = 0;
    virtual void SetSubMenuColors(const std::vector<ColouredSubMenu>& colors) = 0;
    virtual void ClearSubMenuColors() = 0;

    virtual void SetMenuActionColor(ActionID action, std::uint32_t color) = 0;
    [[nodiscard]] virtual std::uint32_t GetMenuActionColor(ActionID action) const = 0;
    [[nodiscard]] virtual const std::vector<ColouredMenuItem>& GetMenuActionColors() const = 0;
    virtual void SetMenuActionColors(const std::vector<ColouredMenuItem>& colors) = 0;
    virtual void ClearMenuActionColors() = 0;

    [[nodiscard]] virtual bool HasCustomizations() const = 0;
    /// Empties the four lists; the name and flags stay.
    virtual void ClearAllCustomizations() = 0;

    /// The `menu-set` element, as a set file or a workspace file holds it.
    virtual bool WriteXMLMenuFile(XMLWriter& writer) const = 0;
    /// Writes the set's file in the user's folder; false, and nothing written, for the default set's name, for a name
    /// that would leave the folder, and when the file cannot be written whole.
    virtual bool SaveCurrentMenuSetToFile(const ZqString& name) const = 0;
    /// Replaces the lists, name and preset flag by those of the `menu-set` that the stream holds, and clears the
    /// modified flag. A file that cannot be parsed (`kMenuSetParseError`) or is of another version (the global error
    /// `kMenuSetVersionError`) changes nothing.
    virtual ErrorCode ReadMenuSetFromStream(IZqStream& stream) = 0;

    virtual void SetModified(bool modified) = 0;
};
