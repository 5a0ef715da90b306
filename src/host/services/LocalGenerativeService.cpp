#include "host/services/LocalGenerativeService.h"

#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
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

/// Only counts what it is told: there is no service here to follow the features' use.
class LocalGenerativeFeatureUtils final : public CZqUnknown<IGenerativeFeatureUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void NoteContextBarHidden() override { ++LocalGenerativeService::Instance().contextBarHides; }
    void NoteEffectOffered() override { ++LocalGenerativeService::Instance().effectsOffered; }
};

const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<LocalGeneratedAssetUtils>(), Implementation<LocalGenerativeFeatureUtils>()}};
const AddIn kOnSession{kSessionBoss,
                       {Implementation<DataHolder<IGenFillFlag>>(), Implementation<DataHolder<IEffectRequestFlag>>()}};

} // namespace

LocalGenerativeService& LocalGenerativeService::Instance()
{
    static LocalGenerativeService service;
    return service;
}
