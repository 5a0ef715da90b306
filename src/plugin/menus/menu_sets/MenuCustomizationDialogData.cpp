#include "hostlib/commands/CmdUtils.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "plugin/menus/menu_sets/MenuCustomizationData.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationDialogData.h"
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"

namespace {

/// The dialog's copy. Its stream form is only the category: the set itself always comes from the workspace.
class MenuCustomizationDialogData final : public BasicMenuCustomizationData<IMenuCustomizationDialogData> {
public:
    using BasicMenuCustomizationData::BasicMenuCustomizationData;

    void CopyFromWorkspace() override
    {
        const auto workspace = FromWorkspace<IMenuCustomizationData>();
        if (!workspace)
            return;
        CopyNameAndListsOf(*workspace);
        SetModified(workspace->IsModified());
    }

    void ApplyToWorkspace() override
    {
        const auto workspace = FromWorkspace<IMenuCustomizationData>();
        if (!workspace || !UICustomizationUtils::IsMenuSetDifferent(*this, *workspace))
            return;
        const auto command = CmdUtils::CreateCommand(kSetMenuCustomizationPrefsCmdBoss);
        const InterfacePtr<IMenuCustomizationData> data(command);
        if (!data)
            return;
        data->SetCurrentMenuSetInfo(GetCurrentMenuSetName(), IsModified(), IsPreset(), false);
        data->SetHiddenSubMenus(GetHiddenSubMenus());
        data->SetHiddenMenuItems(GetHiddenMenuItems());
        data->SetSubMenuColors(GetSubMenuColors());
        data->SetMenuActionColors(GetMenuActionColors());
        CmdUtils::ProcessCommand(command);
    }

    [[nodiscard]] std::uint32_t GetCategory() const override { return category_; }

    void SetCategory(std::uint32_t category) override
    {
        PreDirty();
        category_ = category;
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(category_); }

private:
    std::uint32_t category_ = kApplicationMenus;
};

} // namespace

REGISTER_IMPLEMENTATION(MenuCustomizationDialogData, kMenuCustomizationDialogDataImpl);
