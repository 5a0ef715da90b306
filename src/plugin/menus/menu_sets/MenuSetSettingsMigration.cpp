#include "hostlib/base/FileUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"
#include "plugin/workspaces/settings/api/CSettingsMigration.h"

namespace {

/// Brings the user's menu sets of an older version along. They are copied as they stand: the format has not
/// changed since.
class MenuSetSettingsMigration final : public CSettingsMigration {
public:
    using CSettingsMigration::CSettingsMigration;

    void SelectFolders(TyFile& oldFolder, TyFile& newFolder) override
    {
        const ZqString folder = ZqString::Key("kMenuSetFolderName").Translated();
        FileUtils::AppendPath(&oldFolder, folder);
        FileUtils::AppendPath(&newFolder, folder);
    }

    bool ProcessCopiedFile(TyFile& file) override
    {
        MarkFileForUploadToCloud(file);
        return true;
    }

    [[nodiscard]] bool IsFileValid(const TyFile& file) override
    {
        return FileUtils::GetExtension(file).IsEqual(ZqString::Literal(UICustomizationUtils::kMenuSetExtension), false)
               && CSettingsMigration::IsFileValid(file);
    }
};

constexpr ImplementationOf<ISettingsMigration> kMenuSetSettingsMigrationImpl{137262};

} // namespace

REGISTER_IMPLEMENTATION(MenuSetSettingsMigration, kMenuSetSettingsMigrationImpl);
const BossClass kMenuSetSettingsMigrationBoss{IdFromName<ClassID>("MenuSetSettingsMigrationBoss"),
                                              {kMenuSetSettingsMigrationImpl, Provides<kSettingsMigrationService>()}};
