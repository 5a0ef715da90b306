#include "host/services/LocalCloud.h"
#include "host/services/LocalReview.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IApplicationMessenger.h"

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
};

class LocalFeatureGate final : public CZqUnknown<FeatureGateUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsCloudDocumentsAvailable() const override { return LocalCloud::Instance().available; }
    // The local services count every close.
    bool IsDocumentCloseTracked() const override { return true; }
};

std::string TitleOfDocument(const IDocument* document)
{
    return document ? document->GetName().GetUTF8String() : std::string();
}

/// There is no one to invite here and no cloud to save to: asking for either sheet is only recorded.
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
    }
    void ShowSaveToCloudSheet(const IDocument* document) override
    {
        LocalCloud::Instance().savedToShare.push_back(TitleOfDocument(document));
    }
    ZqString GetReviewDocumentId(const IDocument* document) const override
    {
        if (!document)
            return {};
        return ZqString::Literal(LocalReview::Instance().DocumentOf(TitleOfDocument(document)).reviewDocumentId);
    }
    void SetHasUnreadComments(bool unread) override { LocalReview::Instance().hasUnreadComments = unread; }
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
    return CollaboratorsOf(title).empty() ? std::string() : std::string(kCloudPrefix) + title;
}

std::string LocalCloud::TitleOf(const std::string& id)
{
    for (const std::string_view prefix : {kCollaborationPrefix, kCloudPrefix})
        if (std::string_view(id).starts_with(prefix))
            return id.substr(prefix.size());
    return {};
}
