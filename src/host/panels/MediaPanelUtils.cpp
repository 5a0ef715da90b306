// The media panel's messages: each goes to the media panel's extension as an event of the message's type, whose
// object carries the media's path and the message's data.
#include "hostlib/base/ZqString.h"
#include "hostlib/extensions/IMediaPanelUtils.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"

#include <nlohmann/json.hpp>

namespace {

class MediaPanelUtils final : public CZqUnknown<IMediaPanelUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void UpdateMediaPanel(const std::u16string& path, const std::string& type, const std::string& data) override
    {
        const auto controller = FromApplication<IZekController>();
        if (!controller || type.empty())
            return;
        const nlohmann::json payload{{"path", ZqString::Literal(path).GetUTF8String()}, {"data", data}};
        controller->DispatchExtensionEvent(kMediaPanelExtension, type,
                                           payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<MediaPanelUtils>()}};

} // namespace
