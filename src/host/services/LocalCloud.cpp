#include "host/services/LocalCloud.h"

#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"

namespace {

class LocalCloudDocumentSession final : public CZqUnknown<ICloudDocumentSession> {
public:
    using CZqUnknown::CZqUnknown;

    void OpenCloudDocument(const CloudDocumentOpenRequest& request) override
    {
        LocalCloud::Instance().opened.push_back(request);
    }
};

class LocalCloudConnection final : public CZqUnknown<CloudAssetManagerHolder> {
public:
    using CZqUnknown::CZqUnknown;

    CloudConnectionState GetCurrentState() const override
    {
        const bool connected = LocalCloud::Instance().connected;
        return {.hasAssetManager = connected, .hasCurrentRecord = connected};
    }
};

class LocalFeatureGate final : public CZqUnknown<FeatureGateUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsCloudDocumentsAvailable() const override { return LocalCloud::Instance().available; }
};

const AddIn kOnSession{kSessionBoss,
                       {Implementation<LocalCloudDocumentSession>(), Implementation<LocalCloudConnection>()}};
const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalFeatureGate>()}};

} // namespace

LocalCloud& LocalCloud::Instance()
{
    static LocalCloud cloud;
    return cloud;
}
