#include "host/services/LocalGenerativeService.h"

#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"

namespace {

class LocalGeneratedAssetUtils final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] uint32_t GetTextToCopyState() const override
    {
        return LocalGenerativeService::Instance().textToCopyState;
    }
    void LogAnalyticsEvent(TySDMEvent event) override
    {
        LocalGenerativeService::Instance().events.push_back(std::move(event));
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalGeneratedAssetUtils>()}};
const AddIn kOnSession{kSessionBoss,
                       {Implementation<DataHolder<IGenFillFlag>>(), Implementation<DataHolder<IEffectRequestFlag>>()}};

} // namespace

LocalGenerativeService& LocalGenerativeService::Instance()
{
    static LocalGenerativeService service;
    return service;
}
