// The AI assistant's host side as this machine knows it: there is no assistant here, so opening it hands the
// assistant's extension the command to open next to the anchor, which the extension controller only records. Its usage
// events, and the feedback that the user gives on it, are kept with the generative service's.
#include "host/services/LocalGenerativeService.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/identity/IContactAddressUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"

#include <algorithm>
#include <cctype>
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
        opened_ = true;
    }

    [[nodiscard]] bool WasAssistantOpened() const override { return opened_; }

    void LogAssistantEvent(const TySDMEvent& event) override
    {
        LocalGenerativeService::Instance().assistantEvents.push_back(event);
    }

private:
    bool opened_ = false;
};

/// The address as the feedback service files it: without the spaces around it, and its domain, which is not case
/// sensitive, in lower case.
class LocalContactAddressUtils final : public CZqUnknown<IContactAddressUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::string ReportedAddress(const std::string& address) const override
    {
        const auto first = address.find_first_not_of(" \t\r\n");
        if (first == std::string::npos)
            return {};
        std::string reported = address.substr(first, address.find_last_not_of(" \t\r\n") - first + 1);
        if (const auto at = reported.rfind('@'); at != std::string::npos)
            std::transform(reported.begin() + std::ptrdiff_t(at), reported.end(), reported.begin() + std::ptrdiff_t(at),
                           [](unsigned char c) { return char(std::tolower(c)); });
        return reported;
    }
};

const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<LocalAssistantHostUtils>(), Implementation<LocalContactAddressUtils>()}};

} // namespace
