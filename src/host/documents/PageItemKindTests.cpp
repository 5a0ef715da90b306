#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"

namespace {

class PageItemKindTests final : public CZqUnknown<IPageItemKindTests> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsExcluded(const UIDRef& item) const override
    {
        IDataBase* dataBase = item.GetDataBase();
        if (!dataBase || !dataBase->IsValidUID(item.GetUID()))
            return true;
        const InterfacePtr<IPageItemHierarchy> hierarchy(item);
        return !hierarchy || hierarchy->GetLayerUID() == kInvalidUID;
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<PageItemKindTests>()}};

} // namespace
