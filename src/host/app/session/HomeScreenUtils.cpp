#include "host/app/session/HomeScreenUtils.h"

#include "host/app/menus/DocumentMenus.h"

#include "hostlib/base/Resources.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

const char kStartExperienceWorkspaceName[] = "Start";

namespace {

/// The samples that the start screen's offers open, by the names that panels give them, and their supplied files.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kSamples{{
    {"SampleAiAssistantFile", "brochure.tysd"},
    {"TryGenEffect", "brochure.tysd"},
}};

std::filesystem::path FromUtf8(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace

std::filesystem::path DescribedDocumentPath(const std::string& description)
{
    for (const auto& [sample, file] : kSamples)
        if (sample == description)
            return Resources::GetFolder("samples").GetPath() / file;
    const nlohmann::json value = nlohmann::json::parse(description, nullptr, false);
    if (!value.is_object())
        return {};
    const auto url = value.find("url");
    if (url == value.end() || !url->is_string())
        return {};
    return FromUtf8(url->get<std::string>());
}

namespace {

constexpr auto kStartupWorkspaceNameIID = IdFromName<ZqIID>("IHomeScreenStartupWorkspaceName");

constexpr std::int32_t kMostPresetPages = 100;

/// The "pages" of a preset, when it is a whole number within bounds.
std::optional<std::int32_t> PagesOfPreset(const std::string& preset)
{
    const nlohmann::json value = nlohmann::json::parse(preset, nullptr, false);
    if (!value.is_object())
        return std::nullopt;
    const auto pages = value.find("pages");
    if (pages == value.end() || !pages->is_number_integer())
        return std::nullopt;
    const auto count = pages->get<std::int64_t>();
    if (count < 1 || count > kMostPresetPages)
        return std::nullopt;
    return static_cast<std::int32_t>(count);
}

class HostHomeScreenUtils final : public CZqUnknown<IHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetStartExperienceWorkspaceName() const override
    {
        return ZqString::Literal(kStartExperienceWorkspaceName);
    }

    /// Kept as given: a key names the start-up workspace in the language of each start.
    void SetStartupWorkspaceName(const ZqString& name) override
    {
        (void)SetData<IStringValue>(FromWorkspace<IStringValue>(kStartupWorkspaceNameIID).get(), name,
                                    kStartupWorkspaceNameIID);
    }

    [[nodiscard]] ZqString GetStartupWorkspaceName() const override
    {
        return GetData<IStringValue>(FromWorkspace<IStringValue>(kStartupWorkspaceNameIID).get(),
                                     kStartupWorkspaceNameIID);
    }

    [[nodiscard]] bool IsSpecialWorkspaceName(const ZqString& name) const override
    {
        return name.IsEqual(GetStartExperienceWorkspaceName(), false);
    }

    [[nodiscard]] bool IsHomeScreenShown() const override { return shown_; }
    void ShowHomeScreen(bool show) override { shown_ = show; }

    bool OpenDescribedDocument(const std::string& description, std::string& opened) override
    {
        opened.clear();
        const std::filesystem::path path = DescribedDocumentPath(description);
        if (path.empty())
            return CreateDocumentFromPreset(description);
        if (!Open(path))
            return false;
        const std::u8string text = path.u8string();
        opened.assign(text.begin(), text.end());
        return true;
    }

    void NoteHomeScreenView(const std::string& view) override { view_ = view; }
    [[nodiscard]] std::string GetHomeScreenView() const override { return view_; }

    void ChooseStartupWorkspace(const std::string& name) override
    {
        const ZqString workspace = ZqString::Literal(name);
        if (workspace.IsEmpty() || IsSpecialWorkspaceName(workspace)) {
            RefuseHomeScreenText();
            return;
        }
        SetStartupWorkspaceName(workspace);
    }

    void OpenDocumentFromHomeScreen(const std::string& path) override
    {
        if (path.empty() || !Open(FromUtf8(path)))
            RefuseHomeScreenText();
    }

    /// As the new-document dialog makes one, in front, and the start screen makes way for it.
    bool CreateDocumentFromPreset(const std::string& preset) override
    {
        const std::optional<std::int32_t> pages = PagesOfPreset(preset);
        DocumentMenus* menus = DocumentMenus::Current();
        if (!pages || !menus || !menus->NewDocument(*pages))
            return false;
        shown_ = false;
        return true;
    }

private:
    /// Through the open-document command, as File > Open does; the start screen makes way for what opened.
    bool Open(const std::filesystem::path& path)
    {
        const auto command = CmdUtils::CreateCommand(kOpenDocumentCmdBoss);
        const InterfacePtr<IOpenDocumentCmdData> data(command.get());
        if (!data)
            return false;
        data->Set(TyFile(path));
        if (CmdUtils::ProcessCommand(command.get()) != kSuccess)
            return false;
        shown_ = false;
        return true;
    }

    std::string view_;
    // The session starts on the start screen, until a panel of it, or one that it opens, puts it away.
    bool shown_ = true;
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<HostHomeScreenUtils>()}};
const AddIn kStartupWorkspaceNameOnWorkspace{kSessionWorkspaceBoss, {kStringValueImpl.As(kStartupWorkspaceNameIID)}};

} // namespace
