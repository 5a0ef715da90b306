#include "hostlib/commands/CmdUtils.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Trace.h"

#include <filesystem>

namespace {

/// What a home-screen panel opens: a document by its path. The host shows no home screen, so a preset's or
/// document's description has no one to make a document of it, and is only traced.
class ZekHomeScreenUtils final : public CZqUnknown<IZekHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void Open(std::int32_t kind, const std::string& text) override
    {
        if (kind == kDescription) {
            lumocore::debug::Trace(2, "zek", "a home-screen description was not opened: " + text);
            return;
        }
        if (kind != kFilePath || IsEnding())
            return;
        const auto command = CmdUtils::CreateCommand(kOpenDocumentCmdBoss);
        const InterfacePtr<IOpenDocumentCmdData> data(command.get());
        if (!data)
            return;
        data->Set(TyFile(std::filesystem::path(std::u8string(text.begin(), text.end()))));
        (void)CmdUtils::ProcessCommand(command.get());
    }

private:
    static bool IsEnding()
    {
        const auto application =
            FromSession<ISession>() ? FromSession<ISession>()->QueryApplication() : InterfacePtr<IHostApplication>{};
        const ApplicationState state = application ? application->GetState() : ApplicationState::kRunning;
        return state == ApplicationState::kQuitting || state == ApplicationState::kShuttingDown;
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<ZekHomeScreenUtils>()}};

} // namespace
