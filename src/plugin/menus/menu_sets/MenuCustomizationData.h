#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"

/// The menu set of the session workspace, saved and restored with it, the temporary sets that files are read into,
/// and the menu dialog's copy, which extends the interface. Every change that counts marks the set modified; the
/// modified flag's changes are announced on its subject.
template <class Interface>
class BasicMenuCustomizationData : public CZqUnknown<Interface> {
public:
    explicit BasicMenuCustomizationData(IZqUnknown* boss);

    [[nodiscard]] ZqString GetDefaultMenuSetName() const override { return defaultName_; }
    bool SetCurrentMenuSetInfo(const ZqString& name, bool modified, bool preset, bool loadFromFile) override;
    [[nodiscard]] ZqString GetCurrentMenuSetName() const override { return name_; }
    [[nodiscard]] bool IsModified() const override { return modified_; }
    [[nodiscard]] bool IsPreset() const override { return preset_; }

    void HideSubMenu(const ZqString& path) override;
    void ShowSubMenu(const ZqString& path) override;
    [[nodiscard]] bool IsSubMenuHidden(const ZqString& path) const override;
    [[nodiscard]] const std::vector<ZqString>& GetHiddenSubMenus() const override { return hiddenSubMenus_; }
    void SetHiddenSubMenus(const std::vector<ZqString>& paths) override;
    void ClearHiddenSubMenus() override;

    void HideMenuItem(ActionID action) override;
    void ShowMenuItem(ActionID action) override;
    [[nodiscard]] bool IsMenuItemHidden(ActionID action) const override;
    [[nodiscard]] const std::vector<ActionID>& GetHiddenMenuItems() const override { return hiddenItems_; }
    void SetHiddenMenuItems(const std::vector<ActionID>& actions) override;
    void ClearHiddenMenuItems() override;

    void SetSubMenuColor(const ZqString& path, std::uint32_t color) override;
    [[nodiscard]] std::uint32_t GetSubMenuColor(const ZqString& path) const override;
    [[nodiscard]] const std::vector<ColouredSubMenu>& GetSubMenuColors() const override { return colouredSubMenus_; }
    void SetSubMenuColors(const std::vector<ColouredSubMenu>& colors) override;
    void ClearSubMenuColors() override;

    void SetMenuActionColor(ActionID action, std::uint32_t color) override;
    [[nodiscard]] std::uint32_t GetMenuActionColor(ActionID action) const override;
    [[nodiscard]] const std::vector<ColouredMenuItem>& GetMenuActionColors() const override { return colouredItems_; }
    void SetMenuActionColors(const std::vector<ColouredMenuItem>& colors) override;
    void ClearMenuActionColors() override;

    [[nodiscard]] bool HasCustomizations() const override;
    void ClearAllCustomizations() override;

    bool WriteXMLMenuFile(XMLWriter& writer) const override;
    bool SaveCurrentMenuSetToFile(const ZqString& name) const override;
    ErrorCode ReadMenuSetFromStream(IZqStream& stream) override;

    void SetModified(bool modified) override;

    /// The workspace's form: name, preset, modified, the four counts, then the four lists.
    void ReadWrite(IZqStream& stream);

protected:
    /// Plain copies of another set's name, preset flag and lists, announcing nothing.
    void CopyNameAndListsOf(const IMenuCustomizationData& other);

private:
    /// Reads the set's file; on any failure the set is as it was.
    [[nodiscard]] bool LoadFromFile(const ZqString& name, bool preset);
    void TakeListsOf(const IMenuCustomizationData& other);
    void Announce() const;

    std::vector<ZqString> hiddenSubMenus_;
    std::vector<ActionID> hiddenItems_;
    std::vector<ColouredSubMenu> colouredSubMenus_;
    std::vector<ColouredMenuItem> colouredItems_;
    ZqString name_;
    bool modified_ = false;
    bool preset_ = true;
    ZqString defaultName_;
};

using MenuCustomizationData = BasicMenuCustomizationData<IMenuCustomizationData>;
