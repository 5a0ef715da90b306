#include "host/services/LocalCloud.h"
#include "host/services/LocalReview.h"
#include "host/services/LocalSharing.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/clouddocs/REVODivuvaz.h"
#include "hostlib/clouddocs/ShareSheetLauncher.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IApplicationMessenger.h"
#include "platform/lumo/core/MainThread.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>

namespace {

class LocalCloudDocumentSession final : public CZqUnknown<ICloudDocumentSession> {
public:
    using CZqUnknown::CZqUnknown;

    void OpenCloudDocument(const CloudDocumentOpenRequest& request) override
    {
        LocalCloud::Instance().opened.push_back(request);
    }
};

std::string TitleOfDocument(const IZqUnknown* document)
{
    const InterfacePtr<IDocument> doc(document);
    return doc ? doc->GetName().GetUTF8String() : std::string();
}

/// The cloud's assets as LocalCloud holds them. Each fetch answers at once, on the caller's thread.
class LocalAssetManager final : public lumoclouddoc::REVODivuvaz {
public:
    std::string LookUp(const std::string& cloudKey, bool fileName) const override
    {
        const LocalCloud::Asset* asset = Find(cloudKey);
        if (!asset)
            return {};
        return fileName ? asset->fileName : asset->id;
    }

    void FetchAsset(const std::string& cloudKey,
                    std::function<void(std::shared_ptr<const lumoclouddoc::CloudAsset>)> done) override
    {
        const LocalCloud::Asset* asset = Find(cloudKey);
        if (!done)
            return;
        if (!asset || asset->id.empty())
            return done(nullptr);
        done(std::make_shared<const lumoclouddoc::CloudAsset>(lumoclouddoc::CloudAsset{
            .id = asset->id, .fileName = asset->fileName, .offersShareForReview = asset->offersShareForReview}));
    }

    void FetchTeam(const lumoclouddoc::CloudAsset& asset,
                   std::function<void(std::shared_ptr<const lumoclouddoc::CloudTeamResult>)> done) override
    {
        if (!done)
            return;
        auto result = std::make_shared<lumoclouddoc::CloudTeamResult>();
        for (const auto& [title, held] : LocalCloud::Instance().assets)
            if (held.id == asset.id && !held.teamName.empty())
                result->team = std::make_shared<const lumoclouddoc::CloudTeam>(
                    lumoclouddoc::CloudTeam{.assetId = held.teamId, .name = held.teamName});
        done(std::move(result));
    }

    void Refresh(const std::string& cloudKey, std::function<void(bool)> done) override
    {
        ++LocalCloud::Instance().assetRefreshes;
        if (done)
            done(Find(cloudKey) != nullptr);
    }

private:
    static const LocalCloud::Asset* Find(const std::string& cloudKey)
    {
        const auto& assets = LocalCloud::Instance().assets;
        const auto found = assets.find(LocalCloud::TitleOf(cloudKey));
        return found == assets.end() ? nullptr : &found->second;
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

    std::string GetCollaborationID(const std::string& cloudID) const override
    {
        const std::string title = LocalCloud::TitleOf(cloudID);
        return LocalCloud::Instance().CloudIDOf(title).empty() ? std::string() : "collab:" + title;
    }

    std::string GetCloudKey(const IZqUnknown* document) const override
    {
        return LocalCloud::Instance().CloudIDOf(TitleOfDocument(document));
    }

    std::shared_ptr<lumoclouddoc::REVODivuvaz> GetAssetManager() const override
    {
        if (!LocalCloud::Instance().connected)
            return nullptr;
        static const auto manager = std::make_shared<LocalAssetManager>();
        return manager;
    }
};

class LocalFeatureGate final : public CZqUnknown<FeatureGateUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsCloudDocumentsAvailable() const override { return LocalCloud::Instance().available; }
    // The local services count every close.
    bool IsDocumentCloseTracked() const override { return true; }
};

/// The share sheet is the supplied extension's panel; it opens in the mode "share" for a document in the cloud and
/// for one that must be saved there first. What is asked is also recorded.
class LocalShareSheet final : public CZqUnknown<IShareSheetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsCloudDocument(const IDocument* document) const override
    {
        return document && !LocalCloud::Instance().CloudIDOf(TitleOfDocument(document)).empty();
    }
    void ShowShareSheet(const IDocument* document) override
    {
        LocalCloud::Instance().shared.push_back(TitleOfDocument(document));
        OpenSheetToShare();
    }
    void ShowSaveToCloudSheet(const IDocument* document) override
    {
        LocalCloud::Instance().savedToShare.push_back(TitleOfDocument(document));
        OpenSheetToShare();
    }
    bool ShouldWarnAboutInteractiveElements() const override
    {
        return LocalSharing::Instance().warnAboutInteractiveElements;
    }
    void HandleShareText(const std::string& text, std::int32_t mode) override
    {
        LocalSharing::Instance().texts.emplace_back(text, mode);
    }
    void HandleShareTextAlternate(const std::string& text, std::int32_t mode) override
    {
        LocalSharing::Instance().texts.emplace_back(text, mode);
    }
    void InvokeShareAction() override { LocalSharing::Instance().steps.push_back("share-action"); }
    void OpenSharePanel() override
    {
        if (const auto launcher = FromSession<ShareSheetLauncher>())
            launcher->ShowShareSheet();
    }

    ZqString GetReviewDocumentId(const IDocument* document) const override
    {
        if (!document)
            return {};
        return ZqString::Literal(LocalReview::Instance().DocumentOf(TitleOfDocument(document)).reviewDocumentId);
    }
    void SetHasUnreadComments(bool unread) override { LocalReview::Instance().hasUnreadComments = unread; }

private:
    static void OpenSheetToShare()
    {
        if (const auto launcher = FromSession<ShareSheetLauncher>()) {
            launcher->SetShareMode("share");
            launcher->ShowShareSheet();
        }
    }
};

/// There is no desktop application here to hear a message: it is only recorded.
class LocalApplicationMessenger final : public CZqUnknown<IApplicationMessenger> {
public:
    using CZqUnknown::CZqUnknown;

    void SendApplicationMessage(std::string_view type, std::string_view payload, std::string_view target) override
    {
        LocalCloud::Instance().messages.push_back({std::string(type), std::string(payload), std::string(target)});
    }
};

const AddIn kOnSession{kSessionBoss,
                       {Implementation<LocalCloudDocumentSession>(), Implementation<LocalCloudConnection>(),
                        Implementation<LocalApplicationMessenger>()}};
const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalFeatureGate>(), Implementation<LocalShareSheet>()}};

} // namespace

LocalCloud& LocalCloud::Instance()
{
    static LocalCloud cloud;
    return cloud;
}

namespace {

constexpr std::string_view kCloudPrefix = "cloud:";
constexpr std::string_view kCollaborationPrefix = "collab:";

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

/// "#RRGGBB", opaque; none for anything else.
std::optional<std::uint32_t> ParseColour(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return 0xFF000000u | rgb;
}

void ReadCollaborators(std::map<std::string, std::list<PresenceProfile>>& collaborators)
{
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Collaborators.txt")).GetPath());
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> fields = SplitTabs(line);
        // A line that is not one collaborator, as a comment, is passed over.
        if (fields.size() < 3 || fields[0].empty() || fields[1].empty())
            continue;
        const auto colour = ParseColour(fields[2]);
        if (!colour)
            continue;
        collaborators[fields[0]].push_back({.displayName = fields[1],
                                            .picture = ZqString::Literal(fields.size() > 3 ? fields[3] : ""),
                                            .colour = *colour});
    }
}

} // namespace

void LocalCloud::SaveToCloud(const std::string& title)
{
    if (title.empty())
        return;
    Asset& asset = assets[title];
    if (asset.id.empty())
        asset.id = "urn:aaid:sc:local:" + std::to_string(assets.size());
    if (asset.fileName.empty())
        asset.fileName = title.find('.') == std::string::npos ? title + ".tysd" : title;
    savedToCloud.push_back(title);
    // The save ends after the request that started it, as a save to the cloud does.
    lumocore::threads::AsyncCallFromMainThread([] {
        auto completion = std::move(LocalSharing::Instance().saveCompletion);
        LocalSharing::Instance().saveCompletion = nullptr;
        if (completion)
            completion(0);
    });
}

const std::list<PresenceProfile>& LocalCloud::CollaboratorsOf(const std::string& title)
{
    static const std::list<PresenceProfile> none;
    if (!collaboratorsRead) {
        collaboratorsRead = true;
        if (collaborators.empty())
            ReadCollaborators(collaborators);
    }
    const auto found = collaborators.find(title);
    return found == collaborators.end() ? none : found->second;
}

std::string LocalCloud::CloudIDOf(const std::string& title)
{
    if (title.empty() || (CollaboratorsOf(title).empty() && !assets.contains(title)))
        return {};
    return std::string(kCloudPrefix) + title;
}

std::string LocalCloud::TitleOf(const std::string& id)
{
    for (const std::string_view prefix : {kCollaborationPrefix, kCloudPrefix})
        if (std::string_view(id).starts_with(prefix))
            return id.substr(prefix.size());
    return {};
}
