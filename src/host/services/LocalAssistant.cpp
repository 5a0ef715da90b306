// The AI assistant's host side as this machine knows it: there is no assistant here, so opening it hands the
// assistant's extension the command to open next to the anchor, which the extension controller only records.
#include "hostlib/extensions/IZekController.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"

#include <cmath>
#include <string>

namespace {

std::string Number(ZqReal value)
{
    return std::to_string(std::lround(value));
}

class LocalAssistantHostUtils final : public CZqUnknown<IAssistantHostUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void PrepareAssistant() override { }

    void OpenAssistant(Source source, const ZqRect& anchor) override
    {
        const auto controller = FromApplication<IZekController>();
        if (!controller)
            return;
        const std::string payload = "{\"source\":" + std::to_string(static_cast<std::int32_t>(source)) + ",\"anchor\":["
                                    + Number(anchor.left) + "," + Number(anchor.top) + "," + Number(anchor.right) + ","
                                    + Number(anchor.bottom) + "]}";
        controller->ExecuteCommand(kCreativeAssistantExtension, "openAssistant", payload);
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalAssistantHostUtils>()}};

} // namespace
