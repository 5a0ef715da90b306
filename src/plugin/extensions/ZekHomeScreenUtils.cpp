#include "hostlib/commands/CmdUtils.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "platform/lumo/core/Trace.h"

#include <filesystem>
#include <mutex>

namespace {

/// What a home-screen panel opens: a document by its path, or what a description names, which the host's start
/// screen opens or makes a document of. What is not opened is only traced.
class ZekHomeScreenUtils final : public CZqUnknown<IZekHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void Open(std::int32_t kind, const std::string& text) override
    {
        if (kind == kDescription) {
            // The description is the start screen's to read, as it is.
            std::string opened;
            const Utils<IHomeScreenUtils> home;
            if (!home || !home->OpenDescribedDocument(text, opened))
                lumocore::debug::Trace(2, "zek", "a home-screen description was not opened: " + text);
            else if (!opened.empty())
                Remember(opened);
            return;
        }
        if (kind != kFilePath || IsEnding())
            return;
        const auto command = CmdUtils::CreateCommand(kOpenDocumentCmdBoss);
        const InterfacePtr<IOpenDocumentCmdData> data(command.get());
        if (!data)
            return;
        data->Set(TyFile(std::filesystem::path(std::u8string(text.begin(), text.end()))));
        if (CmdUtils::ProcessCommand(command.get()) == kSuccess)
            Remember(text);
    }

    void GetOpenText(std::string& text) const override
    {
        const std::lock_guard lock(mutex_);
        text = opened_;
    }

private:
    void Remember(const std::string& path)
    {
        const std::lock_guard lock(mutex_);
        opened_ = path;
    }

    static bool IsEnding()
    {
        const auto application =
            FromSession<ISession>() ? FromSession<ISession>()->QueryApplication() : InterfacePtr<IHostApplication>{};
        const ApplicationState state = application ? application->GetState() : ApplicationState::kRunning;
        return state == ApplicationState::kQuitting || state == ApplicationState::kShuttingDown;
    }

    mutable std::mutex mutex_;
    std::string opened_;
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<ZekHomeScreenUtils>()}};

} // namespace
