#include "hostlib/base/Resources.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/core/Trace.h"

#include <array>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <utility>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

/// The samples that the start screen's offers open, by the names that panels give them, and their supplied files.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kSamples{{
    {"SampleAiAssistantFile", "brochure.tysd"},
    {"TryGenEffect", "brochure.tysd"},
}};

std::filesystem::path SamplePath(const std::string& name)
{
    for (const auto& [sample, file] : kSamples)
        if (sample == name)
            return Resources::GetFolder("samples").GetPath() / file;
    return {};
}

/// The path that a description's "url" gives; empty when it is no JSON object with a text there.
std::filesystem::path DescribedPath(const std::string& text)
{
    JsonValue value;
    std::string error;
    std::istringstream stream(text);
    if (!fenlab::serialize::JsonDecode(value, stream, error, 500, 0, false) || value.GetType() != JsonType::kMap)
        return {};
    const auto& members = value.GetMap();
    const auto url = members.find("url");
    if (url == members.end() || url->second.GetType() != JsonType::kString)
        return {};
    const std::string& path = url->second.GetString();
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

/// What a home-screen panel opens: a document by its path, a supplied sample by its name, or a document that a
/// description names by its "url"; any other description is a preset that the host's start screen makes a new
/// document of. What none of them opens is only traced.
class ZekHomeScreenUtils final : public CZqUnknown<IZekHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void Open(std::int32_t kind, const std::string& text) override
    {
        if ((kind != kDescription && kind != kFilePath) || IsEnding())
            return;
        std::filesystem::path path;
        if (kind == kFilePath)
            path = std::filesystem::path(std::u8string(text.begin(), text.end()));
        else if (path = SamplePath(text); path.empty())
            path = DescribedPath(text);
        if (path.empty()) {
            // Neither a sample nor a document: the start screen makes a new document of what it describes.
            const Utils<IHomeScreenUtils> home;
            if (kind == kDescription && home && home->CreateDocumentFromPreset(text))
                return;
            lumocore::debug::Trace(2, "zek", "a home-screen description was not opened: " + text);
            return;
        }
        const auto command = CmdUtils::CreateCommand(kOpenDocumentCmdBoss);
        const InterfacePtr<IOpenDocumentCmdData> data(command.get());
        if (!data)
            return;
        data->Set(TyFile(path));
        if (CmdUtils::ProcessCommand(command.get()) != kSuccess)
            return;
        const auto opened = path.u8string();
        const std::lock_guard lock(mutex_);
        opened_.assign(opened.begin(), opened.end());
    }

    void GetOpenText(std::string& text) const override
    {
        const std::lock_guard lock(mutex_);
        text = opened_;
    }

private:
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
