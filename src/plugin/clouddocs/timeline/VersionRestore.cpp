// Going back to a saved version of a cloud document: the restore fetches the version's file with a progress bar,
// the revert records whether the user goes back to the version that is open.

#include "hostlib/base/StringUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/progress/RangeProgressBar.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/TimelineHostFunctions.h"
#include "plugin/clouddocs/timeline/CloudVersionAccess.h"

#include <sstream>

namespace TimelineHostBindings {
namespace {

namespace keys = cloudkeys::timeline;
using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

/// Set false once a restore has begun.
constexpr TessarySessionDataStoreKeyType kRestoreSessionKey{95};
constexpr std::int32_t kFirstRestorePosition = 10;

const JsonValue* Member(const JsonValue& object, const std::string& key)
{
    if (object.GetType() != JsonType::kMap)
        return nullptr;
    const auto& members = object.GetMap();
    const auto found = members.find(key);
    return found == members.end() ? nullptr : &found->second;
}

std::string TextMember(const JsonValue& object, const std::string& key)
{
    const JsonValue* member = Member(object, key);
    return member && member->GetType() == JsonType::kString ? member->GetString() : std::string();
}

bool BoolMember(const JsonValue& object, const std::string& key)
{
    const JsonValue* member = Member(object, key);
    return member && member->GetType() == JsonType::kBool && member->GetBool();
}

/// The urn of the version that the request names; none when it asks for no restore.
std::optional<std::string> RestoredUrn(const std::string& request)
{
    JsonValue root;
    std::istringstream stream(request);
    std::string error;
    try {
        if (!fenlab::serialize::JsonDecode(root, stream, error, 500, 0, false))
            return std::nullopt;
    } catch (...) {
        ASSERT_FAIL("TimelineHostBindings: the restore request is not JSON");
        return std::nullopt;
    }
    if (TextMember(root, keys::kType) != keys::kRestoreVersionMessage || !BoolMember(root, keys::kSuccess))
        return std::nullopt;
    const JsonValue* version = Member(root, keys::kVersion);
    if (!version || version->GetType() != JsonType::kMap || version->GetMap().empty())
        return std::nullopt;
    return TextMember(*version, keys::kUrn);
}

/// Whether the user goes back to the version of the modified document: Cancel is the default.
bool ConfirmRevertOfModified(const IDocument& document)
{
    enum : std::int32_t { kRevertButton = 1, kCancelButton = 2 };
    CAlert::Request request;
    request.message = ZqString("kVersionRevertForModifiedDoc").Translated();
    StringUtils::ReplaceStringParameters(&request.message, document.GetName());
    request.buttons = {ZqString("kRevert").Translated(), ZqString("kCancelRevert").Translated()};
    request.defaultButton = kCancelButton;
    request.cancelButton = kCancelButton;
    return CAlert::ModalAlert(request).button != kCancelButton;
}

} // namespace

void RestoreVersionOnMainThread(const std::string& request)
{
    const auto urn = RestoredUrn(request);
    if (!urn)
        return;
    const std::string path = timeline::HasManagerHandle() ? timeline::VersionLocalPath(*urn) : std::string();
    if (!timeline::HandOverVersionToRestore(path))
        return;

    auto bar =
        std::make_shared<RangeProgressBar>(ZqString("kDownlodProgressTitleString"), 0, 100, true, false, nullptr, 0);
    // The manager's hold on the callback is the bar's only one: the bar closes when the manager lets it go.
    timeline::RegisterDownloadProgress(
        [bar](std::int32_t percent, const ZqString& /*message*/) { bar->SetPosition(percent); });
    bar->SetTaskText(ZqString("kVersionRevertProgress"));
    bar->SetPosition(kFirstRestorePosition);
    TessarySessionDataManager::GetInstance().Insert(kRestoreSessionKey, std::int16_t{0});
}

void RevertToVersionOnMainThread(const std::string& urn, const std::shared_ptr<std::promise<std::string>>& answer)
{
    const auto reply = [&answer](bool reverted) { answer->set_value(reverted ? "true" : "false"); };
    if (urn.empty())
        return reply(false);
    ASSERT_MSG(timeline::HasManager(), "cloudDoc");
    const std::string path = timeline::HasManagerHandle() ? timeline::VersionLocalPath(urn) : std::string();
    IDocument* document = timeline::FindOpenDocument(path);
    if (!document)
        return reply(false);
    const InterfacePtr<ICloudRevertState> state = timeline::RevertStateOf(*document);
    if (!state)
        ASSERT_FAIL("cloudDocRevertState");
    const bool reverted = !document->IsModified() || ConfirmRevertOfModified(*document);
    if (state)
        state->SetRevertDecision(reverted);
    reply(reverted);
}

} // namespace TimelineHostBindings
