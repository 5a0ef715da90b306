#include "host/services/LocalCloud.h"

#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/document/IDocument.h"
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

/// There is no one to invite here: asking for the share sheet is only recorded.
class LocalShareSheet final : public CZqUnknown<IShareSheetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void ShowShareSheet(const IDocument* document) override
    {
        LocalCloud::Instance().shared.push_back(document ? document->GetName().GetUTF8String() : std::string());
    }
};

const AddIn kOnSession{kSessionBoss,
                       {Implementation<LocalCloudDocumentSession>(), Implementation<LocalCloudConnection>()}};
const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalFeatureGate>(), Implementation<LocalShareSheet>()}};

} // namespace

LocalCloud& LocalCloud::Instance()
{
    static LocalCloud cloud;
    return cloud;
}
