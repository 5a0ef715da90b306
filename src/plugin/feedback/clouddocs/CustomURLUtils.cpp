#include "hostlib/clouddocs/ICustomURLUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "plugin/feedback/clouddocs/TyUrlSchemeEvent.h"

namespace {

/// Where the host and the frame hand the application's URLs.
class CustomURLUtils final : public CZqUnknown<ICustomURLUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void HandleCustomURL(std::string_view url) override { ::HandleCustomURL(url); }
};

const AddIn kUtilsCustomURL{kUtilsBoss, {Implementation<CustomURLUtils>()}};

} // namespace
