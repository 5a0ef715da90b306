#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/INewColourData.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"
#include "hostlib/selection/SelectionIds.h"

#include <map>

namespace {

/// One default concrete selection for each open database, and one for the session.
class GraphicDefaultsUtils final : public CZqUnknown<IGraphicDefaultsUtils> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IZqUnknown> QueryDefaultCSBBoss(IDataBase* dataBase) override
    {
        ForgetClosed();
        auto& boss = bosses_[dataBase];
        if (!boss)
            boss = CreateObject<IZqUnknown>(kDefaultCSBBoss);
        return boss;
    }

    IDataBase* GetDataBaseOf(const IZqUnknown* defaultCSB) const override
    {
        for (const auto& [dataBase, boss] : bosses_) {
            if (IsSameBoss(boss, defaultCSB) && DBUtils::IsOpen(dataBase))
                return const_cast<IDataBase*>(dataBase);
        }
        return nullptr;
    }

    InterfacePtr<ICommand> CreateColourCommand(ClassID commandClass, int32_t options) override
    {
        if (commandClass != kNewColourCmdBoss || options != 0)
            return {};
        return CmdUtils::CreateCommand(commandClass);
    }

private:
    /// A closed database's default selection goes with it, so that a new database at the same address gets its own.
    void ForgetClosed()
    {
        std::erase_if(bosses_, [](const auto& entry) { return entry.first && !DBUtils::IsOpen(entry.first); });
    }

    std::map<const IDataBase*, InterfacePtr<IZqUnknown>> bosses_;
};

const AddIn kDefaultsOnUtils{kUtilsBoss, {Implementation<GraphicDefaultsUtils>()}};

} // namespace
