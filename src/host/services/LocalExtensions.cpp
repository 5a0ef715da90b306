#include "host/services/LocalExtensions.h"

#include "hostlib/extensions/IZekController.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"

namespace {

class LocalExtensionController final : public CZqUnknown<IZekController> {
public:
    using CZqUnknown::CZqUnknown;

    void ExecuteCommand(std::string_view extension, std::string_view command,
                        const std::optional<std::string>& payload) override
    {
        LocalExtensions::Instance().commands.push_back({std::string(extension), std::string(command), payload});
    }
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<LocalExtensionController>()}};

} // namespace

LocalExtensions& LocalExtensions::Instance()
{
    static LocalExtensions extensions;
    return extensions;
}
